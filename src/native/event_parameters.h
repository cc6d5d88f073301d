#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QString>

// The parameters of an analytics event: texts by name, in the order in which they were first set.
class EventParameters {
public:
    using Entry = std::pair<QString, QString>;

    EventParameters() = default;
    EventParameters(std::initializer_list<Entry> entries);

    // Adds an empty parameter when there is none of that name.
    QString& operator[](const QString& name);
    bool Contains(const QString& name) const;
    // Removes the parameter and returns its text.
    std::optional<QString> Take(const QString& name);

    bool IsEmpty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const EventParameters&) const = default;

private:
    std::vector<Entry> _entries;
};
