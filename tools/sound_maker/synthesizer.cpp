/*
 * Reads a table line by line, where a [name] line selects a sound and each note line is mixed into
 * it as samples between -1 and 1. A note is a sum of three decaying sine waves whose pitch may
 * glide. EncodeWav then turns the finished samples into the bytes of a file, relying on the range
 * that AddNote enforces.
 */
#include "synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace sound_maker {
namespace {

// Used both to place samples and in the WAV header; if the two differed, pitch and length would
// change on playback.
constexpr int SampleRate = 44100;

// The ratio multiplies the note's own frequency, and the level is the strength before decay sets
// in.
struct Overtone {
    double ratio;
    double level;
};

// The order of the fields matters: Voices fills them by position and AddNote unpacks them by
// position.
struct Voice {
    double attack; // seconds
    double decay;  // the note has fallen to e^-decay at its end
    std::array<Overtone, 3> overtones;
};

const std::map<std::string, Voice> Voices = {
    {"wood", {0.002, 5, {{{1, 1}, {4, 0.12}, {9.2, 0.02}}}}},
    {"bell", {0.004, 4, {{{1, 1}, {2, 0.25}, {3, 0.08}}}}},
    {"soft", {0.015, 3, {{{1, 1}, {2, 0.18}, {3, 0.06}}}}},
};

double Frequency(const std::string& pitch) {
    // The position in the string is the number of semitones above C, with spaces for the black
    // keys: E is 4, F is 5, A is 9.
    const size_t semitone = pitch.size() == 2 ? std::string_view("C D EF G A B").find(pitch[0]) : std::string::npos;
    if (semitone == std::string::npos || pitch[1] < '1' || pitch[1] > '7')
        throw std::runtime_error("\"" + pitch + "\" is not a note of C major");
    // A4 gives 0 and so 440 Hz; C4 gives 0 + 0 - 9 = -9, about 261.6 Hz.
    const int fromA4 = (pitch[1] - '4') * 12 + static_cast<int>(semitone) - 9;
    return 440 * std::exp2(fromA4 / 12.0);
}

void AddNote(const std::string& line, Samples& sound) {
    double start = 0, length = 0, volume = 0;
    std::string pitch, voiceName;
    if (!(std::istringstream(line) >> start >> pitch >> length >> volume >> voiceName) || start < 0 || length <= 0)
        throw std::runtime_error("expected start, pitch, length, volume and voice");
    const auto voice = Voices.find(voiceName);
    if (voice == Voices.end()) throw std::runtime_error("there is no voice \"" + voiceName + "\"");
    const auto& [attack, decay, overtones] = voice->second;
    // A pitch such as A4>A5 glides from the first note to the second; a plain one stays where it
    // is.
    const size_t glide = pitch.find('>');
    const double from = Frequency(pitch.substr(0, glide));
    const double to = glide == std::string::npos ? from : Frequency(pitch.substr(glide + 1));

    const auto first = static_cast<size_t>(start * SampleRate);
    const auto count = static_cast<size_t>(length * SampleRate);
    // Only ever grows, with zeros, so notes may overlap or come in any order. A start of 0.5 and
    // length of 0.25 need 22050 + 11025 = 33075 samples.
    sound.resize(std::max(sound.size(), first + count));
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        // Phase is summed step by step because the frequency moves, which keeps the wave unbroken.
        // The glide is even in semitones and ends halfway: A4>A5 is at about 622 Hz after a
        // quarter of the note and at 880 Hz from the middle on.
        phase += 2 * std::numbers::pi * from * std::pow(to / from, std::min(1.0, 2 * progress)) / SampleRate;
        // High overtones die first, as in a struck bar.
        double value = 0;
        for (const auto& [ratio, level] : overtones)
            value += level * std::sin(phase * ratio) * std::exp(-decay * progress * std::sqrt(ratio));
        // Both ends reach silence, or the speaker would click.
        const double fade = std::min({1.0, progress * length / attack, (1 - progress) * 5});
        sound[first + i] += volume * fade * value;
        // Tests the mix so far, as overlapping notes add up. EncodeWav needs this limit to fit 16
        // bits.
        if (std::abs(sound[first + i]) > 1) throw std::runtime_error("the sound is too loud");
    }
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    // Lowest byte first: 44100 is AC44 in hex and becomes 44 AC 00 00 for a size of 4.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

std::map<std::string, Samples> Synthesize(std::istream& table) {
    std::map<std::string, Samples> sounds;
    // Stays valid as sounds are added, since std::map does not move its elements. A repeated
    // [name] adds to the same sound.
    Samples* current = nullptr;
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the table.
    for (int number = 1; std::getline(table, line); ++number) {
        if (line.empty() || line.front() == '#') continue;
        try {
            if (line.front() == '[' && line.back() == ']')
                current = &sounds[line.substr(1, line.size() - 2)];
            else if (current)
                AddNote(line, *current);
            else
                throw std::runtime_error("a note before the first [name]");
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return sounds;
}

std::string EncodeWav(const Samples& samples) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // The 36 bytes are those between this field and the samples: 4 for WAVE, 8 + 16 for the format
    // block and 8 for the data header.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4); // size of the format block
    AppendLittleEndian(bytes, 1, 2);  // uncompressed
    AppendLittleEndian(bytes, 1, 2);  // channels
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * 2, 4); // bytes a second
    AppendLittleEndian(bytes, 2, 2);              // bytes a sample
    AppendLittleEndian(bytes, 16, 2);             // bits a sample
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    // Negative samples wrap to two's complement: -0.5 rounds to -16384, whose low two bytes are 00
    // C0.
    for (double sample : samples) AppendLittleEndian(bytes, static_cast<std::uint32_t>(std::lround(sample * 32767)), 2);
    return bytes;
}

} // namespace sound_maker
