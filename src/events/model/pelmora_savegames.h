#pragma once

#include <optional>

#include <QPoint>
#include <QString>

#include "base/json.h"

// The player's progress through one event: how far each started level is solved, the saved board of each unfinished
// one, and a record for each card or medal. A coordinate is (container, level); level -1 is the container's own record.
class PelmoraSavegames {
public:
    static constexpr float NeverOpened = -1;

    explicit PelmoraSavegames(const QString& savegameId) : _key("SG_PROGRES_" + savegameId) {}

    static QPoint ContainerRecord(int container) { return {container, -1}; }

    // Whether anything was ever stored. Unlike the readers below, this writes nothing.
    bool IsStored() const;
    bool HasProgress() const { return !Levels().empty(); }
    // From 0 to 1, or NeverOpened.
    float GetLevelProgress(QPoint coord) const;
    QString GetLevelSaveGame(QPoint coord) const;
    // A solved level keeps no board.
    void SaveLevelProgress(QPoint coord, const QString& saveData, float progress);

private:
    Json& Levels() const;
    const Json* Find(QPoint coord) const;
    void Store() const;

    QString _key;
    mutable std::optional<Json> _startedLevels; // read on first use
};
