#pragma once

#include <functional>
#include <map>
#include <set>

#include <QImage>
#include <QObject>

namespace Corvane::DailyChallenge {

// Loads the cups and the tutorial's pictures from the packaged files, in the background, and keeps them until it is
// told to let go. A picture that cannot be loaded arrives as a null image, and is tried again at the next request.
class TextureProvider {
public:
    using OnComplete = std::function<void(const QImage&)>;

    // `index` is the month's, from 0. A picture that is at hand arrives within the call.
    void GetCupSprite(int index, bool completed, OnComplete onComplete);
    void GetTutuorSprite(const QString& path, OnComplete onComplete = {});

    void UnloadCupSpritesBesides(const std::set<int>& months);
    void UnloadTutorSprites() { _tutorSprites.clear(); }

private:
    using Cache = std::map<QString, QImage>;

    void Get(Cache& cache, const QString& file, OnComplete onComplete);

    Cache _cups;
    Cache _tutorSprites;
    QObject _lifetime;
};

} // namespace Corvane::DailyChallenge
