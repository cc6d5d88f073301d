// The text files under content/ as numbered lines, and the error that points at one of them.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace packer {

struct Place {
    std::string file;
    int line = 1;

    std::string ToString() const { return file + ":" + std::to_string(line); }
};

// A mistake in the content. Its text reads like a compiler's, so editors can jump to it.
class ContentError : public std::runtime_error {
public:
    ContentError(const Place& place, const std::string& message)
        : std::runtime_error(place.ToString() + ": error: " + message) {}
};

struct SourceLine {
    Place place;
    std::string text;

    std::vector<std::string> Words() const;
};

// The trimmed lines of a file, without blank lines and lines that start with '#'.
std::vector<SourceLine> ReadLines(const std::filesystem::path& file);

// Texts by key, each with the place that defines it.
using Definitions = std::map<std::string, SourceLine>;

// Adds the `key = text` lines of a file. A key may be repeated only with the same text.
void ReadDefinitions(const std::filesystem::path& file, Definitions& definitions);

// The .txt files in a folder and below it, in a fixed order; none when the folder is missing.
std::vector<std::filesystem::path> TextFilesIn(const std::filesystem::path& folder);

// Replaces a file in one step, so that an interrupted build leaves no half-written output.
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

} // namespace packer
