/*
 * Keeps the parameters in a list that is searched by name, so each name occurs once.
 */
#include "native/event_parameters.h"

#include <algorithm>

EventParameters::EventParameters(std::initializer_list<Entry> entries) {
    // A repeated name keeps its first place and takes the last text.
    for (const auto& [name, text] : entries) (*this)[name] = text;
}

QString& EventParameters::operator[](const QString& name) {
    const auto found = std::ranges::find(_entries, name, &Entry::first);
    // The reference holds only until a parameter is added or taken out.
    return found != _entries.end() ? found->second : _entries.emplace_back(name, QString()).second;
}

bool EventParameters::Contains(const QString& name) const {
    return std::ranges::find(_entries, name, &Entry::first) != _entries.end();
}

std::optional<QString> EventParameters::Take(const QString& name) {
    const auto found = std::ranges::find(_entries, name, &Entry::first);
    if (found == _entries.end()) return std::nullopt;
    QString text = std::move(found->second);
    _entries.erase(found);
    return text;
}
