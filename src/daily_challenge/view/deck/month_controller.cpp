#include "daily_challenge/view/deck/month_controller.h"

namespace Corvane::DailyChallenge {

void MonthController::Init(const MonthData& month, double pageWidth, TextureProvider& textures) {
    const bool sameCup = _monthData && _monthData->CupIndex() == month.CupIndex() && _collected == month.IsComplete();
    _monthData = month;
    _collected = month.IsComplete();
    setWidth(pageWidth);
    emit statusChanged();
    if (sameCup && !_imgTrophy->Texture().isNull()) return;

    _imgTrophy->SetTexture({});
    textures.GetCupSprite(month.CupIndex(), _collected,
                          [this, index = month.CupIndex(), won = _collected](const QImage& cup) {
                              // The page may have gone on to another month while this one was loading.
                              if (index == Month().CupIndex() && won == _collected) _imgTrophy->SetTexture(cup);
                          });
}

} // namespace Corvane::DailyChallenge
