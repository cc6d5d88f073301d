/*
 * Answers picture requests from two caches keyed by file name, and loads what they lack. The
 * callback runs within the call on a hit and is otherwise handed to the loader. Unloading forgets
 * pictures, so the next request loads them again.
 */
#include "daily_challenge/view/parts/texture_provider.h"

#include "base/format.h"
#include "engine/io/paths.h"
#include "ui/pictures/async_loading_manager.h"

namespace Corvane::DailyChallenge {

namespace {

constexpr int CupCount = 12;

QString CupFile(int index, bool completed) {
    return Format("cup_{0}_{1}.png", completed ? "completed" : "locked", index);
}

} // namespace

void TextureProvider::GetCupSprite(int index, bool completed, OnComplete onComplete) {
    // Indices 0 to 11 have files; 12 and above get a null image. The callback must not be empty
    // here.
    if (index >= CupCount) return onComplete({});
    Get(_cups, CupFile(index, completed), std::move(onComplete));
}

void TextureProvider::GetTutuorSprite(const QString& path, OnComplete onComplete) {
    Get(_tutorSprites, path, std::move(onComplete));
}

void TextureProvider::UnloadCupSpritesBesides(const std::set<int>& months) {
    for (int index = 0; index < CupCount; ++index) {
        if (months.contains(index)) continue;
        _cups.erase(CupFile(index, true));
        _cups.erase(CupFile(index, false));
    }
}

void TextureProvider::Get(Cache& cache, const QString& file, OnComplete onComplete) {
    if (const auto found = cache.find(file); found != cache.end()) {
        // An empty callback is allowed, so a picture can be fetched ahead just to fill the cache.
        if (onComplete) onComplete(found->second);
        return;
    }
    // Nothing marks a file as being loaded: a second request before the first ends starts another
    // load, and a load that ends after an unload fills the cache again.
    AsyncLoadingManager::Instance().LoadTexture(
        &_lifetime, Paths::Share(file),
        [&cache, file, onComplete = std::move(onComplete)](bool loaded, const QImage& image) {
            if (loaded) cache[file] = image;
            if (onComplete) onComplete(image);
        });
}

} // namespace Corvane::DailyChallenge
