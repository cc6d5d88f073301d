#pragma once

#include <QStringList>

#include "base/json.h"

// A remote JSON object, read once, whose members are found by a path of names.
class ConfigObject {
public:
    explicit ConfigObject(const QString& parameterName);

    // The int or QString at the path. One that is missing or cannot be read is logged and gives the default.
    template <typename T>
    T GetParam(const T& defaultValue, const QStringList& paramPath) const;

private:
    Json _params;
};
