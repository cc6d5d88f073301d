#pragma once

#include <any>
#include <map>

#include <QString>

#include "base/singleton.h"
#include "log/d.h"

// Remembers values that are costly to obtain, by key, for this run only.
class CachedInfo : public Singleton<CachedInfo> {
public:
    // The remembered value; `obtain` is asked when there is none of type T. If it throws, nothing is remembered.
    template <class T>
    static T Get(const QString& key, auto&& obtain) {
        auto& values = Instance()._values;
        if (const auto found = values.find(key); found != values.end()) {
            if (const T* value = std::any_cast<T>(&found->second)) return *value;
            D::LogError(D::Tag::Modules, "Type mismatch. Get info once more");
            values.erase(found);
        }
        T value = obtain();
        values[key] = value;
        return value;
    }

    // Forgets every key that begins with `prefix`.
    static void ClearAll(const QString& prefix) {
        std::erase_if(Instance()._values, [&](const auto& entry) { return entry.first.startsWith(prefix); });
    }

private:
    std::map<QString, std::any> _values;
};
