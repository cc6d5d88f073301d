/*
 * Announces every requested clip through Played, heard or not, then plays it with an effect that
 * is loaded on the first request and kept.
 */
#include "engine/io/audio.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>

#include "engine/io/paths.h"
#include "log/engine_log.h"

Audio::Audio(bool useDevice) : _useDevice(useDevice) {}
Audio::~Audio() = default;

void Audio::Play(const QString& clip) {
    Played.Emit(clip);
    if (!_clips.contains(clip)) {
        // The entry stays null when the file or an output device is missing, so the warning comes
        // once and later requests stay silent.
        auto& effect = _clips[clip];
        const QString path = Paths::Share("sounds/" + clip + ".wav");
        if (!QFileInfo::exists(path)) return EngineLog::Warning("The sound " + path + " is missing");
        _useDevice = _useDevice && !QMediaDevices::defaultAudioOutput().isNull();
        if (!_useDevice) return;
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    if (const auto& effect = _clips[clip]) effect->play();
}
