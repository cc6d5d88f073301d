#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include "base/json.h"

// A new, empty set of player's folders in an English environment, for as long as it lives. Make it before the game.
class Profile {
public:
    Profile();
    // Makes it the current one again, after another has been made.
    void Activate() const;

    void WriteConfig(const Json& config) const;
    // The parameters of each logged analytics event of this name, in order.
    std::vector<Json> Events(const QString& name) const;
    // The names of all logged analytics events, in order.
    QStringList EventNames() const;

private:
    QTemporaryDir _root;
};
