/*
 * Collects the rewards of a win and sends them to their places. Each Add method creates an item
 * from its own template and appends it to _rewards; Animate then hands out places in the order of
 * addition.
 */
#include "events/view/popups/seasonal_event_win_popup_slide.h"

#include "base/format.h"
#include "engine/templates.h"
#include "log/d.h"
#include "ui/widgets/time_span_text.h"

void SeasonalEventWinPopupSlide::AddHintsCount(int hints) {
    AddEventReward(_hintsTemplate, {{"text", Format("+{0}", hints)}});
}

void SeasonalEventWinPopupSlide::AddPicture(const QString& pic, const QString& frame) {
    AddEventReward(_pictureTemplate, {{"picture", pic}, {"frame", frame}});
}

void SeasonalEventWinPopupSlide::AddUnlimitedHints(int minutes) {
    AddEventReward(_unlimitedHintsTemplate, {{"text", TimeSpanToString(TimeSpan::FromMinutes(minutes), true)}});
}

void SeasonalEventWinPopupSlide::AddMedal(const QString& pic) {
    AddEventReward(_medalTemplate, {{"picture", pic}});
}

void SeasonalEventWinPopupSlide::AddEventReward(QQmlComponent* kind, const QVariantMap& content) {
    // A kind without a template is left out and takes up no place.
    if (kind) _rewards.push_back(Templates::Create<SeasonalEventReward>(kind, this, content));
}

void SeasonalEventWinPopupSlide::Animate() {
    const int count = static_cast<int>(_rewards.size());
    // The sets for 1, 2, 3 and more rewards follow one another, so the set for three starts after
    // 1 + 2 = 3 entries and uses indexes 3 to 5.
    const int row = count * (count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        SeasonalEventReward& reward = *_rewards[i];
        // With 6 places, four rewards would start at index 6, so all four are hidden and logged.
        if (row + i >= _places.size()) {
            reward.setVisible(false);
            D::LogError(Format("Too much rewards to show ({0})", i));
            continue;
        }
        const auto place = _places[row + i].value<QVector3D>();
        reward.SetAnchoredPosition(place.toPointF());
        reward.setScale(place.z());
        reward.Animate(_boxPos);
    }
}
