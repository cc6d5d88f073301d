/*
 * Turns a game in progress into JSON and back, together with the picture it is played on. One
 * visitor lists the stored members for both directions, so reading and writing cannot drift apart.
 * A loaded record has data but no picture until RestorePicture decodes it. Play time runs as a
 * start moment on the game clock, and the stored whole seconds are refreshed only when the record
 * is written.
 */
#include "picture/picture_progress_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QBuffer>

#include "base/format.h"
#include "base/json.h"
#include "engine/frame/clock.h"
#include "localization/localization_manager.h"
#include "log/d.h"

namespace {

// Serves the members that convert to JSON by themselves. For a size or flags the plain overloads
// below are preferred over this template.
Json Written(const auto& member) {
    return member;
}
Json Written(QSize size) {
    return {{"x", size.width()}, {"y", size.height()}};
}
Json Written(Utils::BitData flags) {
    return {{"_data", flags.Value()}};
}

void Read(const Json& object, const char* name, QString& member) {
    member = JsonMember<QString>(object, name);
}
void Read(const Json& object, const char* name, int& member) {
    using Limits = std::numeric_limits<int>;
    // Read as a double and clamped first, because casting a number outside int's range is
    // undefined: 3000000000 becomes 2147483647. A fraction is cut off.
    member = static_cast<int>(std::clamp<double>(JsonMember<double>(object, name), Limits::min(), Limits::max()));
}
void Read(const Json& object, const char* name, QSize& member) {
    const Json size = JsonMember<Json>(object, name);
    // The references from rwidth() and rheight() let the int overload write straight into the
    // size.
    Read(size, "x", member.rwidth());
    Read(size, "y", member.rheight());
}
void Read(const Json& object, const char* name, Utils::BitData& member) {
    int flags = 0;
    Read(JsonMember<Json>(object, name), "_data", flags);
    member = flags;
}

QString EncodeImage(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    image.save(&buffer, "png");
    return QString::fromLatin1(png.toBase64());
}

} // namespace

// The picture must not be null. The shared pointer is moved last, since the members before it
// still read from it.
PictureProgressData::PictureProgressData(std::shared_ptr<PictureData> picture)
    : id(picture->Id()),
      nameLocalized(LocalizationManager::GetTranslationForContent(id)),
      size(picture->size),
      colorsData(EncodeImage(picture->texFrom)),
      alphaData(picture->textureData.ToString()),
      _isMulticolor(picture->Multicolor),
      _picture(std::move(picture)) {
    // A translation equal to the id means that none was found. The picture's own name, kept from
    // an earlier save, is then taken.
    if (nameLocalized == id) nameLocalized = _picture->NameLocalized;
    SetLevelDuration(0);
}

// The names are the save format: after a rename, the value in an existing save would read as
// missing. It is not const because FromJson writes through the same references.
void PictureProgressData::VisitStoredMembers(auto visit) {
    visit("id", id);
    visit("nameLocalized", nameLocalized);
    visit("size", size);
    visit("statesMap", statesMap);
    visit("colorsData", colorsData);
    visit("alphaData", alphaData);
    visit("liveBalance", liveBalance);
    visit("hintBalance", hintBalance);
    visit("gameMode", gameMode);
    visit("gameBonusLives", gameBonusLives);
    visit("livesRestored", livesRestored);
    visit("hintsUsed", hintsUsed);
    visit("bonusLivesUsed", bonusLivesUsed);
    visit("Stats", Stats);
    visit("_markedByCursor", _markedByCursor);
    visit("levelDuration", levelDuration);
    visit("_isMulticolor", _isMulticolor);
}

std::optional<PictureProgressData> PictureProgressData::FromJson(const QString& text) {
    const std::optional<Json> object = ParseJson(text);
    if (!object || !object->is_object()) {
        D::LogError(D::Tag::Gameplay, "The saved game is not a JSON record");
        return std::nullopt;
    }
    PictureProgressData record;
    record.VisitStoredMembers([&](const char* name, auto& member) { Read(*object, name, member); });
    // Starts the clock from the stored seconds; otherwise LevelDuration would count from the zero
    // of the game clock.
    record.SetLevelDuration(record.levelDuration);
    return record;
}

QString PictureProgressData::ToJson() {
    // nearbyint rounds halves to the even neighbour.
    const double seconds = std::clamp<double>(LevelDuration(), 0, std::numeric_limits<int>::max());
    // The clamp above keeps this cast within int. 30.5 seconds are stored as 30, and 31.5 as 32.
    levelDuration = static_cast<int>(std::nearbyint(seconds));
    Json object;
    VisitStoredMembers([&](const char* name, const auto& member) { object[name] = Written(member); });
    return ToJsonText(object);
}

bool PictureProgressData::RestorePicture() {
    // A picture already present is kept, and blank image data gives false without an attempt to
    // decode.
    if (!_picture && !colorsData.trimmed().isEmpty()) {
        try {
            _picture = std::make_shared<PictureData>(*this);
        } catch (const std::runtime_error& error) {
            D::LogError(D::Tag::Gameplay, error.what());
        }
    }
    // Time between loading and this call does not count as play. On a running record, this falls
    // back to the seconds last stored.
    SetLevelDuration(levelDuration);
    return _picture != nullptr;
}

// The values of `fresh` are copied unchecked, so it must be a properly set up game. With
// liveBalance at 0, below its lowest of 1, the hearts of `fresh` are taken; a gameMode of 2 is
// replaced likewise.
void PictureProgressData::ReplaceImpossibleCounts(const PictureProgressData& fresh) {
    struct Count {
        const char* name;
        int PictureProgressData::*member;
        int lowest;
        int highest = std::numeric_limits<int>::max();
    };
    static constexpr Count Counts[] = {
        {"liveBalance", &PictureProgressData::liveBalance, 1},
        {"hintBalance", &PictureProgressData::hintBalance, 0},
        {"gameMode", &PictureProgressData::gameMode, 0, 1},
        {"gameBonusLives", &PictureProgressData::gameBonusLives, 0},
        {"livesRestored", &PictureProgressData::livesRestored, 0},
        {"hintsUsed", &PictureProgressData::hintsUsed, 0},
        {"bonusLivesUsed", &PictureProgressData::bonusLivesUsed, 0},
        {"levelDuration", &PictureProgressData::levelDuration, 0},
    };
    for (const auto& [name, member, lowest, highest] : Counts) {
        int& count = this->*member;
        if (lowest <= count && count <= highest) continue;
        D::LogError(D::Tag::Gameplay,
                    Format("The saved game '{0}' has the impossible {1} {2}; a new game's {3} is taken", id, name,
                           count, fresh.*member));
        count = fresh.*member;
        // The clock was started from the bad value, and the next ToJson would write that back
        // unless it is restarted too.
        if (member == &PictureProgressData::levelDuration) SetLevelDuration(levelDuration);
    }
}

float PictureProgressData::LevelDuration() const {
    return static_cast<float>(Time::Game() - _levelStartTimestamp);
}

void PictureProgressData::SetLevelDuration(float seconds) {
    // At game time 100, resuming with 30 seconds puts the start at 70, so at 110 the duration is
    // 40. The start may be negative.
    _levelStartTimestamp = Time::Game() - seconds;
}

void PictureProgressData::SetCursorMark(QPoint position, bool value) {
    if (!QRect({0, 0}, size).contains(position)) return;
    const qsizetype cellCount = qsizetype{size.width()} * size.height();
    // A new game has no marks yet, and a string too short for the grid is reset to '0' throughout.
    if (_markedByCursor.size() < cellCount) _markedByCursor.fill(u'0', cellCount);
    // Unlike the cells of PictureData, these run down the columns: on a board 5 wide and 10 high,
    // (2, 3) is at 3 + 2 * 10 = 23.
    _markedByCursor[position.y() + position.x() * size.height()] = value ? u'1' : u'0';
}

int PictureProgressData::MarkedByCursorCount() const {
    // Counts cells, not uses of the cursor: a cell marked twice counts once, and a cleared one not
    // at all.
    return static_cast<int>(_markedByCursor.count(u'1'));
}
