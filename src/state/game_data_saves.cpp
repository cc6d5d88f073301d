// GameData: the saved-game slots, one for each difficulty and one for the multicolour practice levels.

#include "base/format.h"
#include "log/d.h"
#include "state/game_data.h"

namespace {

constexpr auto LastGameKey = "startedgamelast";
constexpr int SaveFormatVersion = 13;

} // namespace

QString GameData::GetStartedGameKey(Difficulty difficulty, bool multicolorBasic) {
    return "startedgame_" + DifficultyInfo(difficulty).SavegameSuffix() + (multicolorBasic ? "_multicolor_basic" : "");
}

QString GameData::StartedGameData(Difficulty difficulty) {
    return customParams.GetText(GetStartedGameKey(difficulty, IsMulticolorBasic));
}

void GameData::SetStartedGame(const QString& text, Difficulty difficulty, bool forceMulticolorBasic) {
    if (difficulty == Difficulty::current) difficulty = CurrentDifficulty;
    const DifficultyData& entry = DifficultyInfo(difficulty);
    D::Log(D::Tag::Gameplay, Format("SAVE GAME <b>{0}</b>", entry.Name()));

    // While practice and the real sequence stand at the same level they are one game, kept in both slots.
    const bool isPractice = forceMulticolorBasic || IsMulticolorBasic;
    const bool isSameLevel = entry.Progress() == MulticolorBasicProgress();
    if (!isPractice || isSameLevel) {
        WriteSlot(GetStartedGameKey(difficulty, false), text);
        if (difficulty != Difficulty::basic) customParams.SetValue(LastGameKey, static_cast<int>(difficulty));
    }
    if (isPractice || (isSameLevel && entry.Multicolor())) WriteSlot(GetStartedGameKey(difficulty, true), text);
}

void GameData::WriteSlot(const QString& key, const QString& text) {
    customParams.SetValue(key + "_v", SaveFormatVersion);
    customParams.SetText(key, text);
}

void GameData::SaveGameProgress(const QString& text, float progress) {
    if (const auto level = HostedLevel()) {
        level->SetSavedGame(text, progress);
    } else {
        SetStartedGame(text, Difficulty::current);
    }
}

// Read before the table of difficulties is built, an old save still names the hard game as it does after.
Difficulty GameData::GameToContinue() const {
    const auto last = static_cast<Difficulty>(customParams.GetValue(LastGameKey));
    return last == Difficulty::hard_old ? Difficulty::hard : last;
}

// Early versions had a hard difficulty of their own, whose games are now those of `hard`.
void GameData::TransferGameToContinueIfNeed() {
    if (customParams.GetValue(LastGameKey) == static_cast<int>(Difficulty::hard_old))
        customParams.SetValue(LastGameKey, static_cast<int>(Difficulty::hard));
}

bool GameData::CanContinueGame() {
    return CurrentDifficulty == GameToContinue() && HasStartedGame(CurrentDifficulty);
}

bool GameData::ShouldResumeBasic() {
    return (IsBasic() || IsMulticolorBasic) && HasStartedGame(CurrentDifficulty);
}

void GameData::SetGameDifficulty(Difficulty difficulty) {
    CurrentDifficulty = difficulty;
    if (CanContinueGame()) SetStartedGame({}, Difficulty::current);
}
