#pragma once

#include <QImageReader>

#include "base/signal.h"
#include "engine/frame/routine.h"
#include "ui/pictures/metered_bytes.h"
#include "ui/pictures/raw_image.h"

// Plays a GIF. Players decode one at a time, a part of a frame of the GIF in each frame of the game. A broken or huge
// GIF leaves the player empty, and an operation that does not suit the state changes nothing. Once decoded, the GIF
// gives the item its implicit size. Only the frame on show and the one after it are kept: playing decodes each one
// again, a part in each frame of the game while the one before is on show.
class AnimatedGifImage : public RawImage {
    Q_OBJECT
    QML_ELEMENT
    // The path of a GIF file, for a template that knows what it plays.
    Q_PROPERTY(QString gifFile MEMBER _gifFile)
    Q_PROPERTY(bool loadOnStart MEMBER _loadOnStart)
    Q_PROPERTY(bool outputDebugLog MEMBER _outputDebugLog)
    Q_PROPERTY(bool rotateOnLoading MEMBER _rotateOnLoading)

public:
    enum class State { None, Loading, Ready, Playing, Pause };

    explicit AnimatedGifImage(QQuickItem* parent = nullptr);

    Signal<State> OnStateChanged;

    // `asset` is the bytes of a GIF file.
    void SetGifAsset(const QByteArray& asset, bool andLoad);
    // Starts decoding and then playing, or plays again. Says whether there is anything to show or wait for.
    bool LoadAssetIfNeed();
    // Decodes `asset` in the frames to come, in place of what the player holds.
    void SetGifFromAsset(const QByteArray& asset, bool autoPlay);
    void Play();
    void Stop();
    void Pause();
    void Resume();
    void Clear();

    bool HasData() const { return !_gifBytes.isEmpty(); }
    State NowState() const { return _nowState; }
    // 0 is endless.
    int LoopCount() const { return _loopCount; }

protected:
    void componentComplete() override;

private:
    Routine SetGifFromAssetRoutine(QByteArray asset, bool autoPlay);
    bool IsAnyPlayerLoading() const;
    void SetState(State state);
    // A frame of the GIF, and how long it stays.
    struct Picture {
        QImage image;
        double seconds = 0;
    };

    void Rewind();
    void RestartReader();
    bool PlaysOnAfterThisLoop() const;
    // Null until the frame is complete.
    Picture Decode(qint64 moreBytes);
    Picture DecodeWhole();
    void ShowNextFrame();
    void Update();

    QByteArray _gifBytes;
    QString _gifFile;
    bool _loadOnStart = false;
    bool _outputDebugLog = false;
    bool _rotateOnLoading = false;
    State _nowState = State::None;
    JobHandle _decoding;
    QByteArray _playingBytes;
    std::optional<MeteredBytes> _playing;
    std::optional<QImageReader> _reader;
    qint64 _bytesAFrame = 0;
    Picture _upcoming;
    qint64 _frameCount = 0;
    qint64 _framesShown = 0;
    // Whether the reader has started again for the loop after the one on show.
    bool _readerInNextLoop = false;
    double _nextFrameTime = 0;
    int _loopCount = 0;
    int _nowLoopCount = 0;
};
