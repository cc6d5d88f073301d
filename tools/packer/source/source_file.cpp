/*
 * Reads the content's text files as trimmed, numbered lines and writes output files.
 * ReadDefinitions builds on ReadLines and carries each line's place along, so that an error can
 * name it. A file that cannot be opened, a malformed definition and a failed write all throw.
 */
#include "source/source_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include <QSaveFile>
#include <fmt/format.h>

namespace packer {
namespace fs = std::filesystem;
namespace {

std::string Trimmed(const std::string& text) {
    // The '\r' makes files with Windows line ends read like the others.
    constexpr const char* Blanks = " \t\r";
    const size_t first = text.find_first_not_of(Blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

} // namespace

std::vector<std::string> SourceLine::Words() const {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<SourceLine> ReadLines(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw ContentError({file}, "cannot read this file");
    std::vector<SourceLine> lines;
    std::string text;
    // Skipped lines count too, so the number matches what an editor shows.
    for (int number = 1; std::getline(stream, text); ++number) {
        text = Trimmed(text);
        if (!text.empty() && text[0] != '#') lines.push_back({{file, number}, text});
    }
    return lines;
}

void ReadDefinitions(const fs::path& file, Definitions& definitions) {
    for (const auto& [place, line] : ReadLines(file)) {
        // Only the first '=' splits: `a = b = c` gives the key `a` and the text `b = c`.
        const size_t equals = line.find('=');
        const std::string key = Trimmed(line.substr(0, equals));
        const std::string text = equals == std::string::npos ? "" : Trimmed(line.substr(equals + 1));
        if (key.empty() || text.empty()) throw ContentError(place, "expected `key = text`");
        // try_emplace keeps the first definition, whose place the error cites. Keys that the map
        // already holds from other files are checked as well.
        const SourceLine& known = definitions.try_emplace(key, SourceLine{place, text}).first->second;
        if (known.text != text) {
            throw ContentError(place, fmt::format("'{}' has another text at {}", key, known.place.ToString()));
        }
    }
}

std::vector<fs::path> TextFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    // A bare file name has an empty parent_path; the absolute path always names a folder.
    fs::create_directories(fs::absolute(file).parent_path());
    QSaveFile output(QString::fromStdString(file));
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes.data(), std::ssize(bytes)) < 0 || !output.commit()) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), output.errorString().toStdString()));
    }
}

} // namespace packer
