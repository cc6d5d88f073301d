/*
 * Keeps the levels of one event as a JSON object in Prefs, with one member for each saved
 * coordinate. Readers go through Find to Levels, which loads the object once and then serves the
 * copy in memory. SaveLevelProgress changes that copy, and Store writes it back whole.
 */
#include "events/model/pelmora_savegames.h"

#include <fmt/core.h>

#include "store/prefs.h"

namespace {

constexpr char LevelsMember[] = "startedLevels";

// Gives the member name in the stored object, such as "(2, 5)". Another format, even without the
// space, would no longer find progress saved earlier.
std::string CoordinateText(QPoint coord) {
    return fmt::format("({}, {})", coord.x(), coord.y());
}

} // namespace

bool PelmoraSavegames::IsStored() const {
    return _startedLevels || Prefs::Instance().HasKey(_key);
}

float PelmoraSavegames::GetLevelProgress(QPoint coord) const {
    const Json* level = Find(coord);
    return level ? JsonMember<float>(*level, "progress") : NeverOpened;
}

QString PelmoraSavegames::GetLevelSaveGame(QPoint coord) const {
    const Json* level = Find(coord);
    return level ? JsonMember<QString>(*level, "savedData") : QString();
}

void PelmoraSavegames::SaveLevelProgress(QPoint coord, const QString& saveData, float progress) {
    const Json board = progress < 1 && !saveData.isEmpty() ? Json(saveData) : Json();
    // The misspelt member is part of the stored format.
    Levels()[CoordinateText(coord)] = {{"progress", progress}, {"attepmts", 0}, {"savedData", board}};
    Store();
}

Json& PelmoraSavegames::Levels() const {
    if (_startedLevels) return *_startedLevels;

    Prefs& prefs = Prefs::Instance();
    const Json stored = prefs.GetJson(_key).value_or(Json::object());
    _startedLevels = JsonMember(stored, LevelsMember, Json::object());
    // Find and SaveLevelProgress need an object here, so anything else is set aside and the player
    // starts from an empty one.
    if (!stored.is_object() || !_startedLevels->is_object()) {
        prefs.SetAside(_key);
        _startedLevels = Json::object();
    }
    if (!prefs.HasKey(_key)) Store();
    return *_startedLevels;
}

const Json* PelmoraSavegames::Find(QPoint coord) const {
    const Json& levels = Levels();
    const auto level = levels.find(CoordinateText(coord));
    return level == levels.end() ? nullptr : &*level;
}

void PelmoraSavegames::Store() const {
    Prefs::Instance().SetJson(_key, {{LevelsMember, *_startedLevels}});
    Prefs::Instance().SaveSoon();
}
