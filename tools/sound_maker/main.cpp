// sound_maker TABLE FOLDER: writes one WAV file for every sound of the table.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "synthesizer.h"

// Returns 2 for wrong usage, 1 for any failure and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: sound_maker TABLE FOLDER\n";
        return 2;
    }
    try {
        std::ifstream table(argv[1]);
        if (!table) throw std::runtime_error("cannot be read");
        const std::filesystem::path folder = argv[2];
        std::filesystem::create_directories(folder);
        // The whole table is synthesized before the first file is opened, so a bad line leaves no
        // sound half written.
        for (const auto& [name, samples] : sound_maker::Synthesize(table)) {
            const std::filesystem::path path = folder / (name + ".wav");
            // Flushing before the test brings out write errors that would otherwise pass unnoticed
            // when the temporary stream closes.
            if (!(std::ofstream(path, std::ios::binary) << sound_maker::EncodeWav(samples) << std::flush))
                throw std::runtime_error("cannot write " + path.string());
        }
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
