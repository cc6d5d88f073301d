#pragma once

#include <QObject>

#include "base/signal.h"
#include "host/answer_target.h"
#include "host/host_config.h"
#include "host/method_table.h"

// The remote configuration, in three layers of which the later wins: the files in assets/remote, the object at the
// configured address, and "remote" in config.json. The address is asked in the background, at launch and whenever
// `refresh` is raised; until it answers well, its last good answer stands.
class RemoteValues {
public:
    RemoteValues(MethodTable& methods, const HostConfig& config, Signal<>& refresh);

private:
    void Fetch();
    void Merge(const Json& fetched);
    // A text stands for itself, any other value is given as JSON, and an unknown name gives nothing.
    NativeValue TextOf(const QString& name) const;

    const HostConfig& _config;
    QString _cachePath;
    Json _values;
    AnswerTarget _game;
    QObject _lifetime;
};
