/*
 * Fetches a URL through one shared network manager, gathers the body in an HttpResult and hands
 * that to the caller through the main thread dispatcher. A refused address, a timeout, an
 * oversized body and a network error all end in the same answer, so the caller handles them in one
 * place.
 */
#include "engine/io/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "base/format.h"
#include "engine/frame/main_thread_dispatcher.h"
#include "engine/frame/timers.h"

Http::Http() = default;
Http::~Http() = default;

void Http::Get(const QObject* owner, const QUrl& url, std::function<void(const HttpResult&)> done, HttpLimits limits) {
    const auto answer = [owner = QPointer(owner), done = std::move(done)](const HttpResult& result) {
        MainThreadDispatcher::Instance().Enqueue(owner, [done, result] { done(result); });
    };
    if (url.scheme() != "http" && url.scheme() != "https") return answer({{}, "Not a web address: " + url.toString()});

    if (!_network) _network = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply = _network->get(QNetworkRequest(url));
    const auto result = std::make_shared<HttpResult>();
    const auto giveUp = [reply, result](const QString& reason) {
        // Must be stored before the abort, which emits finished and so runs the handler below.
        result->error = reason;
        reply->abort();
    };
    Timers::After(
        reply, limits.seconds, [giveUp] { giveUp("The download took too long"); }, TimeScale::Unscaled);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [=] {
        result->body += reply->readAll();
        if (result->body.size() > limits.bytes) giveUp(Format("The download is larger than {0} bytes", limits.bytes));
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [=] {
        Timers::CancelAll(reply);
        result->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The first reason stays. After giveUp the reply also reports a cancelled operation, which
        // would otherwise hide the timeout or the size limit.
        if (result->Succeeded() && reply->error() != QNetworkReply::NoError) result->error = reply->errorString();
        // 204 / 100 is 2 and passes; 304 / 100 is 3 and becomes an error.
        if (result->Succeeded() && result->status / 100 != 2) result->error = Format("Status {0}", result->status);
        if (!result->Succeeded()) result->body.clear();
        answer(*result);
        reply->deleteLater();
    });
}
