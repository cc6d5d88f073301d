#pragma once

#include <QString>

#include "content/hash_value.h"

// What a resource or a category is looked up by. A name converts to it, and so does a ready hash.
struct ResourceKey {
    ResourceKey(std::uint32_t nameHash) : hash(nameHash) {}
    ResourceKey(const QString& name) : hash(HashValue::Hash(name)) {}
    ResourceKey(const char* name) : ResourceKey(QString::fromUtf8(name)) {}

    std::uint32_t hash;
};
