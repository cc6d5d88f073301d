/*
 * Fills one page of the deck with a month and loads its cup, at once or after a delay, keeping the
 * present picture when the cup and its state are the same.
 */
#include "daily_challenge/view/deck/month_controller.h"

#include "engine/frame/timers.h"

namespace Corvane::DailyChallenge {

void MonthController::Init(const MonthData& month, double pageWidth, TextureProvider& textures, double delay) {
    // Compared before the fields below are overwritten. A page that moves on to a month with the
    // same cup needs no reload.
    const bool sameCup = _monthData && _monthData->CupIndex() == month.CupIndex() && _collected == month.IsComplete();
    _monthData = month;
    _collected = month.IsComplete();
    setWidth(pageWidth);
    emit statusChanged();
    // An empty texture means that an earlier load has not delivered yet, so the cup is requested
    // again.
    if (sameCup && !_imgTrophy->Texture().isNull()) return;

    _imgTrophy->SetTexture({});
    if (delay <= 0) return LoadCup(textures);
    Timers::After(this, delay, [this, &textures] { LoadCup(textures); });
}

void MonthController::LoadCup(TextureProvider& textures) {
    const int index = Month().CupIndex();
    textures.GetCupSprite(index, _collected, [this, index, won = _collected](const QImage& cup) {
        // The page may have gone on to another month while this one was loading.
        if (index == Month().CupIndex() && won == _collected) _imgTrophy->SetTexture(cup);
    });
}

} // namespace Corvane::DailyChallenge
