/*
 * Feeds short text tables to the synthesizer and checks the pitch, length and silent edges of the
 * samples, and the message for a line it rejects.
 */
#include "sound_maker/synthesizer.h"

#include <sstream>

namespace {

auto Synthesize(const std::string& text) {
    std::istringstream table(text);
    return sound_maker::Synthesize(table);
}

TEST(SoundMaker, ANoteHasItsPitchAndEndsInSilence) {
    const sound_maker::Samples samples = Synthesize("[a]\n0 A4 1 0.5 soft\n").at("a");
    int cycles = 0;
    // A cycle rises through zero once, so one second of A4, at 440 Hz, gives about 440.
    for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
    EXPECT_NEAR(samples.front(), 0, 1e-3);
    EXPECT_NEAR(samples.back(), 0, 1e-3);
    // A 44-byte header, then one second of 44100 two-byte samples.
    EXPECT_EQ(sound_maker::EncodeWav(samples).size(), 44u + 2 * 44100);
}

TEST(SoundMaker, ABadLineIsNamed) {
    for (const char* line :
         {"0 H4 1 0.5 soft", "0 A4>C 1 0.5 soft", "0 A4 1 0.5 kazoo", "0 A4 -1 0.5 soft", "0 A4", "0 A4 1 3 soft"}) {
        EXPECT_THAT([&] { Synthesize(std::string("[a]\n") + line); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 2: ")))
            << line;
    }
}

} // namespace
