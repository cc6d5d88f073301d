/*
 * Fixes at Init where a game's bonus lives come from, then reads and spends them there: the game's
 * record, the player's stored lives, or an endless supply. The number on show is a snapshot that
 * changes only in UpdateLivesCount, so spending a life does not refresh it.
 */
#include "economy/happy_hours/bonus_hearts_controller.h"

#include "economy/happy_hours/happy_hours.h"
#include "picture/picture_progress_data.h"
#include "state/game_data.h"

BonusHeartsController::BonusHeartsController(QQuickItem* parent) : QQuickItem(parent) {
    setVisible(false);
}

void BonusHeartsController::Init(PictureProgressData& data) {
    const IHhController& happyHours = HappyHours::Controller();
    _data = &data;
    _heartsMode = happyHours.HeartsModeForGame();
    // Init may run several times in a game, so the old handler goes first; otherwise handlers
    // would pile up.
    _unlimTimer->OnTimerFinished.Disconnect(this);
    if (IsUnlimited()) {
        _unlimTimer->OnTimerFinished.Connect(this, [this] { FinishUnlimitedMode(); });
        _unlimTimer->UpdateManualTime(happyHours.HhLastRoundFinishDate());
    }
    UpdateLivesCount();
}

int BonusHeartsController::BonusLives() const {
    // Any positive number would do: it keeps HasBonusLives true while the round lasts.
    if (IsUnlimited()) return 1;
    return _heartsMode == HhMode::Bonus ? _data->gameBonusLives : GameData::Instance().BonusLives();
}

void BonusHeartsController::UseBonusLive() {
    // Uses are counted in unlimited mode too, though nothing is deducted there.
    if (_data) ++_data->bonusLivesUsed;
    if (IsUnlimited() || !HasBonusLives()) return;
    if (_heartsMode == HhMode::Bonus) {
        --_data->gameBonusLives;
    } else {
        GameData::Instance().SetBonusLives(BonusLives() - 1);
    }
}

void BonusHeartsController::EnableBonusLives(bool enabled) {
    _enabled = enabled;
    setVisible(enabled && HasBonusLives());
}

void BonusHeartsController::UpdateLivesCount() {
    _shownCount = BonusLives();
    emit livesChanged();
}

// When the round ends in mid-game, the player's stored lives take over, and the group hides if
// there are none.
void BonusHeartsController::FinishUnlimitedMode() {
    _heartsMode = HhMode::Default;
    UpdateLivesCount();
    EnableBonusLives(_enabled);
}
