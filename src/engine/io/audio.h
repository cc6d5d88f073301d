#pragma once

#include <map>
#include <memory>

#include <QString>

#include "base/signal.h"
#include "base/singleton.h"

class QSoundEffect;

// Plays the clips in share/pelmora/sounds. With no sound device the game runs silently.
class Audio : public Singleton<Audio> {
public:
    explicit Audio(bool useDevice);
    ~Audio();

    // `clip` is the file's name without ".wav".
    void Play(const QString& clip);

    Signal<const QString&> Played;

private:
    bool _useDevice;
    std::map<QString, std::unique_ptr<QSoundEffect>> _clips;
};
