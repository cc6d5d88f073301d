/*
 * Keeps the hearts and bonus lives of the running game and plays out each mistake. OnMistake takes
 * a bonus life if one can be used, else a heart; both ways lead to ShowError, which blocks
 * drawing, shows the effect and then puts the cell right. The count itself is liveBalance in the
 * game's record, and the hearts row only displays it. SetLives caps it at the active hearts, which
 * OnActivate refreshes.
 */
#include "puzzle/lives_controller.h"

#include "engine/frame/timers.h"
#include "engine/items/canvas.h"
#include "experiments/feature.h"
#include "marketing/marketing.h"
#include "puzzle/game_controller.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

namespace {

// The heart that flies in from the out-of-lives popup has landed by then.
constexpr double RestoredHeartDelay = 1.25;

} // namespace

void LivesController::OnActivate() {
    _activeHeartsCount = GameData::Instance().CountHeartsForNewGame();
    // More may have come from the shop meanwhile.
    ShowBonusLives();
}

void LivesController::OnNewGame() {
    // A correction that is still due belongs to the previous board.
    Timers::CancelAll(this);
    // Run through SetLives for its cap: a loaded balance of 5 with 3 active hearts becomes 3.
    SetLives(_game.Data().liveBalance);
    if (_bonusHearts) _bonusHearts->Init(_game.Data());
    ShowBonusLives();
}

void LivesController::ShowBonusLives() {
    if (!_bonusHearts) return;
    _bonusHearts->UpdateLivesCount();
    _bonusHearts->EnableBonusLives(true);
}

void LivesController::SetLives(int count) {
    _game.Data().liveBalance = std::min(count, _activeHeartsCount);
    if (_hearts) _hearts->Show(_activeHeartsCount, _game.Data().liveBalance);
}

void LivesController::RestoreLives(int count) {
    _game.Data().livesRestored += count;
    // The record changes at once, while the row waits for the flying heart. The delayed call reads
    // the balance again, so a heart lost meanwhile is not given back.
    _game.Data().liveBalance = count;
    Timers::After(
        this, RestoredHeartDelay, [this] { SetLives(_game.Data().liveBalance); }, TimeScale::Unscaled);
}

void LivesController::OnMistake(QPoint at) {
    // Ends the stroke at the wrong cell. ShowError still reads the stroke's rule afterwards, so
    // cancelling must leave it in place.
    _game.Touches().Stroke().Cancel();
    if (!_game.IsTutorial()) _game.Fire("g_gamescreen_mistake");
    CanUseBonusLives() ? LoseBonusLife(at) : LoseHeart(at);
}

bool LivesController::CanUseBonusLives() const {
    return _bonusHearts && !_game.IsHeartlessMode() && _bonusHearts->HasBonusLives();
}

void LivesController::LoseBonusLife(QPoint at) {
    _bonusHearts->UseBonusLive();
    // The count is refreshed only when the bump has ended.
    HeartsRow::Bump(_bonusHearts).OnComplete([this] { ShowBonusLives(); });
    ShowError(at, MistakeEffect::Kind::BonusLife);
}

void LivesController::LoseHeart(QPoint at) {
    const int lives = _game.Data().liveBalance = std::max(_game.Data().liveBalance - 1, 0);
    if (lives < _activeHeartsCount) CacheRewarded();
    if (_hearts) _hearts->Lose(lives);

    MenuController::Instance().PlaySound(_game.Mode() ? SoundCode::SetDot : SoundCode::SetCross);
    // The move's own sound plays first, and the mistake follows once the refusal has been shown.
    Timers::After(this, MistakeEffect::RefusedTime, [] { MenuController::Instance().PlaySound(SoundCode::Mistake); });
    ShowError(at, MistakeEffect::Kind::HeartLoss);
    if (lives == 0) OnLivesFinished(at);
}

void LivesController::ShowError(QPoint at, MistakeEffect::Kind kind) {
    const CrossCell& cell = _game.Model().GetCell(at);
    const StrokeRule& move = _game.Touches().Stroke().Rule();
    // Holds both looks, the move that was tried and the cell's right state, before the correction
    // changes the board.
    const MistakeEffect effect{kind, at, CellLook::Of(move.DragMode(), move.color, _game.IsMulticolor()),
                               CellLook::Of(cell.RightState(), cell.cellColor, _game.IsMulticolor())};
    _game.IsDisabledDrawing = true;
    _game.Grid().AnimateMistake(effect);
    // The player must not leave, or open another screen, under a win that is on its way.
    const bool holdsScreen = CorrectionWins(at) && !_game.IsTutorial();
    if (holdsScreen) Canvas::Of(&_game)->SetInputEnabled(false);
    Timers::After(this, effect.Duration(), [this, at, holdsScreen] {
        // Another screen may have come on top meanwhile, so input returns only if this one is
        // still uppermost.
        if (holdsScreen) Canvas::Of(&_game)->SetInputEnabled(_game.Screen().IsTopScreen());
        _game.IsDisabledDrawing = false;
        _game.Grid().EndMistake();
        // Puts the cell right without a cell sound. Drawing is allowed again before this, so a win
        // that it brings can block the board anew.
        _game.WithCellSounds(0, [&] { _game.Grid().ApplyColor(at); });
    });
}

bool LivesController::CorrectionWins(QPoint at) const {
    // True when the cell is the last solid one to be marked: with 40 solids and 39 marked,
    // correcting a solid cell completes the picture, while correcting an empty one does not.
    return _game.Model().GetCell(at).isSolid && _game.SolidsTotal() - _game.GetAmountOf(CellState::Marked) == 1;
}

void LivesController::OnLivesFinished(QPoint at) {
    // A mistake on the last solid cell still wins, even at zero lives, so the popup must not open
    // over that win.
    if (CorrectionWins(at)) return;
    _game.Fire("g_outoflives");
    MenuController::Instance().OpenMenu("No Lives");
}

void LivesController::HideForEntrance() {
    if (_hearts) _hearts->HideForEntrance();
    if (_bonusHearts) HeartsRow::Lift(_bonusHearts);
}

void LivesController::AnimateEntrance() {
    if (!_hearts) return;
    const Tween entrance = _hearts->AnimateEntrance();
    // Added to the tween of the hearts row, so both belong to one entrance.
    if (_bonusHearts) HeartsRow::AppendDrop(entrance, _bonusHearts);
}

void LivesController::CacheRewarded() {
    Marketing::CacheRewarded(FeatureExtensions::Enabled(Feature::InApps));
}
