/*
 * Runs the mode without lives on top of the game controller. The controller asks RefusesMark
 * before a cell changes, then calls AddCancellableAction, and calls RefreshClassicModeData once
 * the cell has changed. The refresh recounts the marks and decides whether the player must be told
 * that some are wrong.
 */
#include "puzzle/classic_mode.h"

#include "engine/tween/tweens.h"
#include "localization/localization_manager.h"
#include "marketing/marketing.h"
#include "puzzle/game_controller.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"
#include "ui/menu_popup.h"

namespace {

void RestartWithLives() {
    GameData& data = GameData::Instance();
    data.SetIsHeartlessMode(false);
    if (const auto level = data.HostedLevel()) level->ResetCurrentProgress();
    MenuController::Instance().ParamToOpenScreen = "Restart";
    Marketing::Instance().FireAutoEvent("g_gamemode_standard");
}

} // namespace

void ClassicMode::SetActive(bool active) {
    _active = active;
    _overflow = false;
    _history.Clear();
    _game.Data().gameMode = active ? 1 : 0;
    _game.Grid().EditSilently([&](Board& board) { board.SetHeartlessMode(active); });
    // Passing true keeps a board that is loaded already overflowing from opening the "No Solution"
    // screen.
    RefreshClassicModeData(true);
    // The refresh returns early when the mode is off, so this signal is what tells the view about
    // that.
    emit changed();
}

bool ClassicMode::RefusesMark(QPoint at) {
    // Only a new mark can be refused. Cross mode passes, and so does a cell that is already
    // marked.
    if (!_active || !_game.Mode() || _game.Model().GetCell(at).IsMarked() || _game.GetSolvedPercent(true) < 1)
        return false;
    ShowBetter();
    MenuController::Instance().PlaySound(SoundCode::DotsFilled);
    return true;
}

void ClassicMode::RefreshClassicModeData(bool isNotUser) {
    if (!_active) return;
    const int marks = _game.GetAmountOf(CellState::Marked);
    _dotsCounter = Format("{0}/{1}", marks, _game.SolidsTotal());
    // With 40 solid cells, 39 marks do not overflow whatever is wrong; 40 do if the count of wrong
    // cells is above 0.
    _overflow = marks >= _game.SolidsTotal() && _game.GetAmountOfWrong() > 0;
    emit changed();

    auto& stats = _game.Data().Stats;
    // Clearing the flag here lets the screen open again the next time the marks run out.
    if (!_overflow) return stats.Set(LevelState::IsNoSolutionShown, false);
    // The flag limits the screen to one showing for each overflow.
    if (isNotUser || stats[LevelState::IsNoSolutionShown]) return;
    stats.Set(LevelState::IsNoSolutionShown);
    ShowBetter();
    ShowNoSolutionScreen(_game.GetAmountOfWrong());
}

void ClassicMode::ShowBetter() {
    Tweens::Kill(_overflowIndicator, true);
    Tweens::PunchScale(_overflowIndicator, 0.4, 0.9, 6, 0.8).SetDelay(0.1);
}

void ClassicMode::ShowNoSolutionScreen(int mistakes) {
    auto* popup = MenuController::Instance().OpenGetMenu<MenuPoPup>("No Solution");
    _game.Fire("g_solutionnotfound");
    if (!popup) return;
    popup->textOnIcon->SetText(
        Format("{0} {1}", LocalizationManager::GetTranslation("game_mistakes").trimmed(), mistakes));
    popup->onAction.Connect(this, RestartWithLives);
    Tweens::DelayedCall(popup, popup->delayToAppear,
                        [] { MenuController::Instance().PlaySound(SoundCode::NoLivesScreen); });
}

void ClassicMode::AddCancellableAction(QPoint at) {
    if (_active) _history.Remember(_game.Model(), at);
}

bool ClassicMode::IsUndoAllowed() const {
    return !(_game.IsMulticolor() && MenuController::IsIPad());
}

void ClassicMode::OnClickUndo() {
    if (_game.IsDisabledDrawing || _game.IsResult || _history.IsEmpty()) return;
    _game.Grid().EditSilently([this](Board& board) { _history.Undo(board); });
    // An undo that leaves the board overflowing must not open the screen, hence true.
    RefreshClassicModeData(true);
}
