#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QUrl>

#include "base/singleton.h"

class QNetworkAccessManager;

struct HttpResult {
    QByteArray body;
    QString error; // Empty exactly when the whole body came with a status of success.
    int status = 0;

    bool Succeeded() const { return error.isEmpty(); }
};

struct HttpLimits {
    double seconds = 60; // Of unscaled time, for the whole download.
    qsizetype bytes = 64 << 20;
};

// Downloads over http and https. The network is not touched until the first request.
class Http : public Singleton<Http> {
public:
    Http();
    ~Http();

    // `done` runs once, in a later frame, unless the owner is gone by then.
    void Get(const QObject* owner, const QUrl& url, std::function<void(const HttpResult&)> done,
             HttpLimits limits = {});

private:
    std::unique_ptr<QNetworkAccessManager> _network;
};
