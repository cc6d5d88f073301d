#include "ui/pictures/animated_gif_image.h"

#include <QBuffer>

#include "base/format.h"
#include "engine/frame/timers.h"
#include "engine/game_window.h"
#include "engine/io/files.h"
#include "log/engine_log.h"
#include "ui/pictures/image_limits.h"

namespace {

// Bounds the time for which a GIF of tiny frames can keep the other players waiting.
constexpr qint64 MaxFrames = 1000;
// The frames of the game over which a frame of the GIF is decoded, while the one before it shows.
constexpr qint64 DecodingFrames = 3;

} // namespace

AnimatedGifImage::AnimatedGifImage(QQuickItem* parent) : RawImage(parent) {
    setSmooth(true);
    Timers::EveryFrame(this, [this] { Update(); });
}

void AnimatedGifImage::componentComplete() {
    RawImage::componentComplete();
    if (!_gifFile.isEmpty()) SetGifAsset(Files::Read(_gifFile).value_or(QByteArray()), _loadOnStart);
}

void AnimatedGifImage::SetGifAsset(const QByteArray& asset, bool andLoad) {
    if (std::exchange(_gifBytes, asset) != asset && (_nowState != State::None || _decoding.IsActive())) Clear();
    if (andLoad) LoadAssetIfNeed();
}

bool AnimatedGifImage::LoadAssetIfNeed() {
    if (HasData() && _nowState == State::None) {
        if (!_decoding.IsActive()) SetGifFromAsset(_gifBytes, true);
        return true;
    }
    if (_nowState == State::Ready) Play();
    if (_nowState == State::Pause) Resume();
    return _nowState != State::None;
}

void AnimatedGifImage::SetGifFromAsset(const QByteArray& asset, bool autoPlay) {
    if (asset.isEmpty()) return EngineLog::Error("URL is nothing.");
    if (_decoding.IsActive()) return EngineLog::Warning("Already loading.");
    if (_nowState != State::None) Clear();
    _decoding = StartRoutine(this, SetGifFromAssetRoutine(asset, autoPlay));
}

// Asked of the players themselves, so that one destroyed while it loads holds nobody up.
bool AnimatedGifImage::IsAnyPlayerLoading() const {
    return std::ranges::any_of(GameWindow::Instance().Stage()->findChildren<AnimatedGifImage*>(),
                               [](const AnimatedGifImage* player) { return player->_nowState == State::Loading; });
}

Routine AnimatedGifImage::SetGifFromAssetRoutine(QByteArray asset, bool autoPlay) {
    while (IsAnyPlayerLoading()) co_await WaitSeconds(0.3);
    SetState(State::Loading);

    QBuffer buffer(&asset);
    QImageReader reader(&buffer, "gif");
    const qint64 frameBytes = DecodedFrameBytes(reader);
    const qint64 count = frameBytes > 0 ? reader.imageCount() : 0;
    const qint64 bytesAFrame = count > 0 ? asset.size() / (count * DecodingFrames) + 1 : 0;
    // Every frame is decoded once to know that the file plays to its end, a part in each frame of the game.
    MeteredBytes metered(asset);
    QImageReader checker(&metered, "gif");
    qint64 decoded = 0;
    QSize size;
    if (count <= MaxFrames && count * frameBytes <= MaxDecodedBytes) {
        while (decoded < count) {
            co_await NextFrame();
            metered.Allow(bytesAFrame);
            QImage texture;
            if (checker.read(&texture)) {
                if (decoded++ == 0) size = texture.size();
            } else if (metered.AllAllowed()) {
                break;
            }
        }
    }
    if (_rotateOnLoading) setRotation(0);
    if (decoded == 0 || decoded < count) {
        EngineLog::Error("Gif texture get error.");
        SetState(State::None);
        co_return;
    }
    _playingBytes = asset;
    _frameCount = count;
    _bytesAFrame = bytesAFrame;
    // The reader says -1 for endless, and 0 for a GIF that names no count.
    _loopCount = reader.loopCount() < 0 ? 0 : std::max(reader.loopCount(), 1);
    setImplicitSize(size.width(), size.height());
    if (_outputDebugLog)
        EngineLog::Info(
            Format("GIF of {0}x{1}: {2} frames, {3} loops", size.width(), size.height(), count, _loopCount));
    SetState(State::Ready);
    if (autoPlay) Play();
}

void AnimatedGifImage::SetState(State state) {
    _nowState = state;
    OnStateChanged.Emit(state);
}

void AnimatedGifImage::Play() {
    if (_nowState != State::Ready) return EngineLog::Warning("State is not READY.");
    _nowLoopCount = 0;
    Rewind();
    SetState(State::Playing);
}

void AnimatedGifImage::Stop() {
    if (_nowState != State::Playing && _nowState != State::Pause)
        return EngineLog::Warning("State is not Playing and Pause.");
    SetState(State::Ready);
}

void AnimatedGifImage::Pause() {
    if (_nowState != State::Playing) return EngineLog::Warning("State is not Playing.");
    SetState(State::Pause);
}

void AnimatedGifImage::Resume() {
    if (_nowState != State::Pause) return EngineLog::Warning("State is not Pause.");
    SetState(State::Playing);
}

void AnimatedGifImage::Clear() {
    _decoding.Cancel();
    _reader.reset();
    _playing.reset();
    _playingBytes.clear();
    _upcoming = {};
    SetTexture({});
    SetState(State::None);
}

void AnimatedGifImage::Rewind() {
    RestartReader();
    _readerInNextLoop = false;
    _upcoming = {};
    _framesShown = 0;
    ShowNextFrame();
}

void AnimatedGifImage::RestartReader() {
    _reader.reset();
    _playing.emplace(_playingBytes);
    _reader.emplace(&*_playing, "gif");
}

AnimatedGifImage::Picture AnimatedGifImage::Decode(qint64 moreBytes) {
    // The first frame of the next loop is decoded while the last of this one shows. The reader starts again for it
    // whatever it has read, as a frame that failed leaves it anywhere.
    if (_framesShown == _frameCount && !_readerInNextLoop) {
        RestartReader();
        _readerInNextLoop = true;
    }
    _playing->Allow(moreBytes);
    QImage image;
    if (!_reader->read(&image)) return {};
    return {image.convertToFormat(QImage::Format_ARGB32_Premultiplied), _reader->nextImageDelay() / 1000.0};
}

AnimatedGifImage::Picture AnimatedGifImage::DecodeWhole() {
    Picture picture = Decode(_bytesAFrame);
    while (picture.image.isNull() && !_playing->AllAllowed()) picture = Decode(_bytesAFrame);
    return picture;
}

void AnimatedGifImage::ShowNextFrame() {
    const Picture picture = _upcoming.image.isNull() ? DecodeWhole() : std::exchange(_upcoming, {});
    SetTexture(picture.image);
    ++_framesShown;
    _nextFrameTime = Time::Game() + picture.seconds;
}

bool AnimatedGifImage::PlaysOnAfterThisLoop() const {
    return _loopCount == 0 || _nowLoopCount + 1 < _loopCount;
}

void AnimatedGifImage::Update() {
    if (_nowState == State::Loading && _rotateOnLoading) setRotation(rotation() + 30 * Time::Delta());
    if (_nowState != State::Playing || !isVisible()) return;
    if (!HasReached(TimeScale::Game, _nextFrameTime)) {
        // Decoded in the frames between two changes of picture, so that no frame both decodes much and draws; the
        // last frame of a loop shows while the first of the next is decoded.
        if (_upcoming.image.isNull() && (_framesShown < _frameCount || PlaysOnAfterThisLoop()))
            _upcoming = Decode(_bytesAFrame);
        return;
    }
    if (_framesShown < _frameCount) {
        ShowNextFrame();
    } else if (!PlaysOnAfterThisLoop()) {
        Stop();
    } else {
        if (_loopCount > 0) ++_nowLoopCount;
        if (!std::exchange(_readerInNextLoop, false)) RestartReader();
        _framesShown = 0;
        ShowNextFrame();
    }
}
