// Collects named resources and lays them out as a ".cvr" package. Equal resources share their bytes.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "rules/puzzle.h"
#include "source/source_file.h"

namespace packer {

template <typename T>
std::string BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string LevelRecord(const Puzzle& puzzle);
std::string TextureRecord(const Puzzle& puzzle);

class PackageWriter {
public:
    // Only a name's hash is stored, so two names with one hash are an error, reported at `origin`.
    void Add(const std::string& name, const std::string& bytes, const Place& origin);
    void AddCategory(const std::string& name, size_t count);

    std::string Bytes() const;

private:
    struct Resource {
        std::string name;
        uint32_t offset;
        uint32_t length;
    };

    std::map<uint32_t, uint16_t> _categories;
    std::map<uint32_t, Resource> _resources;
    std::map<std::string, uint32_t> _offsets; // By the bytes stored there.
    std::string _data;
};

} // namespace packer
