#pragma once

#include <memory>

#include <QString>

#include "events/model/pelmora_savegames.h"

// The root of the event descriptions. An event is a row of containers, which are cards or medals; each one that the
// player solves becomes an award. Pictures are named as drawings are, by their path under assets/ without ".svg".
class BaseSeasonalEventPassport {
public:
    virtual ~BaseSeasonalEventPassport() = default;
    BaseSeasonalEventPassport(const BaseSeasonalEventPassport&) = delete;
    BaseSeasonalEventPassport& operator=(const BaseSeasonalEventPassport&) = delete;

    // A passport of another kind for the same event: it has the source's id and prefix and shares its progress. `rest`
    // is what that kind is made from besides the id and the prefix.
    template <class Kind, class... Rest>
    static std::unique_ptr<Kind> CopyBase(const BaseSeasonalEventPassport& source, Rest&&... rest) {
        auto copy = std::make_unique<Kind>(source._eventId, source._localizationPrefix, std::forward<Rest>(rest)...);
        copy->_progressKey = source._progressKey;
        copy->_progress = source._progress;
        return copy;
    }

    const QString& EventId() const { return _eventId; }
    // Names everything that is stored for this event.
    const QString& ProgressKey() const { return _progressKey; }
    // The event's name in the awards gallery.
    virtual QString TitleKeyAw() const { return "liveops_awards_events_" + _localizationPrefix; }

    virtual int GetLevelContainersCount() const = 0;
    virtual int GetLevelsCountInContainer(int num) const = 0;
    virtual QString GetFinalImage(int index) const = 0;
    // The path of a GIF file; empty when the container has none.
    virtual QString GetGifAnimation(int index) const = 0;

    PelmoraSavegames& Progress() { return *_progress; }
    const PelmoraSavegames& Progress() const { return *_progress; }
    bool GetContainerIsSolved(int index) const {
        // Hundreds of events are asked this at every start; those never played must not each leave a record behind.
        return _progress->IsStored() && _progress->GetLevelProgress(PelmoraSavegames::ContainerRecord(index)) >= 1;
    }

protected:
    BaseSeasonalEventPassport(QString eventId, QString progressKey, QString localizationPrefix)
        : _eventId(std::move(eventId)),
          _progressKey(std::move(progressKey)),
          _localizationPrefix(std::move(localizationPrefix)) {}

    const QString& LocalizationPrefix() const { return _localizationPrefix; }

private:
    QString _eventId;
    QString _progressKey;
    QString _localizationPrefix;
    std::shared_ptr<PelmoraSavegames> _progress = std::make_shared<PelmoraSavegames>(_progressKey);
};
