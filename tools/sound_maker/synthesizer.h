#pragma once
// Turns a table of notes into sound files. The table's format is described at the top of sounds.txt.

#include <istream>
#include <map>
#include <string>
#include <vector>

namespace sound_maker {

using Samples = std::vector<double>;

// Every sound of the table by name. Throws std::runtime_error, naming the line, for a table that cannot be read or
// a sound that would clip.
std::map<std::string, Samples> Synthesize(std::istream& table);

// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const Samples& samples);

} // namespace sound_maker
