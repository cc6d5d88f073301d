#include "ui/pictures/async_loading_manager.h"

#include "engine/frame/timers.h"
#include "engine/io/files.h"
#include "engine/io/http.h"

namespace {

// Decoding a picture of the screen's size takes about as long as a frame has, so it runs beside the game, which takes
// the picture in the first frame that finds it done. After so many frames, a frame waits for it.
constexpr int MostDecodingFrames = 30;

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
    return PictureDecoder::DecodeHere(Files::Read(path).value_or(QByteArray()));
}

void AsyncLoadingManager::StartLoad() {
    const size_t inFlight = _requests.size() - _texturesToLoad.size();
    if (_texturesToLoad.empty() || inFlight >= MaxLoading) return;
    const QString path = _texturesToLoad.front();
    _texturesToLoad.pop_front();
    const QUrl url(path);
    if (url.scheme().startsWith("http")) {
        Http::Instance().Get(&_lifetime, url, [this, path](const HttpResult& result) {
            CompleteLoading(path, result.Succeeded() ? PictureDecoder::DecodeHere(result.body) : QImage());
        });
    } else {
        const QString file = url.isLocalFile() ? url.toLocalFile() : path;
        StartRoutine(&_lifetime, DecodeBeside(path, Files::Read(file).value_or(QByteArray())));
    }
}

Routine AsyncLoadingManager::DecodeBeside(QString path, QByteArray bytes) {
    PictureDecoder::Decoding decoding = _decoder.Start(std::move(bytes));
    // A file that fails at once is answered in a later frame all the same, as a listener that asks again on a failure
    // would otherwise ask within its own request, and again, without end.
    int frame = 0;
    do {
        co_await NextFrame();
    } while (++frame < MostDecodingFrames && !decoding.IsDone());
    CompleteLoading(path, decoding.Take());
}

void AsyncLoadingManager::CompleteLoading(const QString& path, const QImage& texture) {
    // Taken out first, so that a listener who asks again starts a new fetch.
    const auto request = _requests.extract(path);
    StartLoad();
    request.mapped().Emit(!texture.isNull(), texture);
}
