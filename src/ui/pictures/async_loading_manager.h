#pragma once

#include <deque>
#include <map>

#include <QImage>

#include "base/signal.h"
#include "base/singleton.h"
#include "engine/frame/routine.h"
#include "ui/pictures/picture_decoder.h"

// Fetches images from files and from the web. Requests for one path share one fetch.
class AsyncLoadingManager : public Singleton<AsyncLoadingManager> {
public:
    static constexpr int MaxLoading = 100;

    // `path` is a file's path or a file, http or https address. The answer comes in a later frame, unless the owner is
    // gone by then; a broken or huge image is a failure.
    void LoadTexture(const QObject* owner, const QString& path,
                     std::function<void(bool success, const QImage&)> onComplete);
    // A null image when the file is missing, broken or huge.
    static QImage LoadSync(const QString& path);

private:
    void StartLoad();
    Routine DecodeBeside(QString path, QByteArray bytes);
    void CompleteLoading(const QString& path, const QImage& texture);

    std::map<QString, Signal<bool, const QImage&>> _requests;
    std::deque<QString> _texturesToLoad;
    PictureDecoder _decoder;
    QObject _lifetime;
};
