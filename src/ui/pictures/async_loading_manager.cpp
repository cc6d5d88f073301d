#include "ui/pictures/async_loading_manager.h"

#include <QBuffer>

#include "engine/frame/timers.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "ui/pictures/image_limits.h"

namespace {

QImage Decode(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    return DecodedFrameBytes(reader) > 0 ? reader.read() : QImage();
}

} // namespace

void AsyncLoadingManager::LoadTexture(const QObject* owner, const QString& path,
                                      std::function<void(bool, const QImage&)> onComplete) {
    const auto [request, isNew] = _requests.try_emplace(path);
    request->second.Connect(owner, std::move(onComplete));
    if (!isNew) return;
    _texturesToLoad.push_back(path);
    StartLoad();
}

QImage AsyncLoadingManager::LoadSync(const QString& path) {
    return Decode(Files::Read(path).value_or(QByteArray()));
}

void AsyncLoadingManager::StartLoad() {
    const size_t inFlight = _requests.size() - _texturesToLoad.size();
    if (_texturesToLoad.empty() || inFlight >= MaxLoading) return;
    const QString path = _texturesToLoad.front();
    _texturesToLoad.pop_front();
    const QUrl url(path);
    if (url.scheme().startsWith("http")) {
        Http::Instance().Get(&_lifetime, url, [this, path](const HttpResult& result) {
            CompleteLoading(path, result.Succeeded() ? Decode(result.body) : QImage());
        });
    } else {
        const QString file = url.isLocalFile() ? url.toLocalFile() : path;
        Timers::After(&_lifetime, 0, [this, path, file] { CompleteLoading(path, LoadSync(file)); });
    }
}

void AsyncLoadingManager::CompleteLoading(const QString& path, const QImage& texture) {
    // Taken out first, so that a listener who asks again starts a new fetch.
    const auto request = _requests.extract(path);
    StartLoad();
    request.mapped().Emit(!texture.isNull(), texture);
}
