#pragma once

#include <QHash>
#include <QUrl>

#include "base/json.h"

// Which advertisements the host has ready.
enum class AdsMode { None, Rewarded, All };

// The player's optional config.json. With the defaults the game sends nothing anywhere.
struct HostConfig {
    QUrl contentServer;
    QUrl remoteConfigUrl;
    Json remote = Json::object();
    QHash<QString, QString> abGroups;
    AdsMode ads = AdsMode::Rewarded;
    bool online = true;
    QHash<QString, QUrl> pages;

    // A missing file gives the defaults. So does a malformed one, after one message that names its line.
    // Addresses must be http or https.
    static HostConfig Load(const QString& path);
};
