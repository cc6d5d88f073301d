/*
 * Shows an event on a banner and opens its screen on a click. Init binds the passport and settles
 * the face; OnBannerClick goes by that stored face and does nothing before Init.
 */
#include "events/view/seasonal_event_banner.h"

#include "events/model/seasonal_event_manager.h"
#include "events/view/popups/event_popups.h"
#include "ui/menu_controller.h"

SeasonalEventBanner::SeasonalEventBanner(QQuickItem* parent) : BannerView(parent) {
    Clicked.Connect(this, [this] { OnBannerClick(); });
}

void SeasonalEventBanner::Init(LiveSeasonalEventPassport& passport) {
    _passport = &passport;
    // Coming soon takes precedence over completion. The face is worked out here alone, so a change
    // in the event's state shows after another Init.
    _face = passport.State() == LiveSeasonalEventPassport::EventState::ComingSoon ? ComingSoon
            : passport.ContentIsCompleted()                                       ? Complete
                                                                                  : Active;
    emit faceChanged();
    LocalizedExtension::SetLocalizationKey(Caption(), passport.TitleKey());
    if (_cards) _cards->Init(passport);
}

void SeasonalEventBanner::OnBannerClick() {
    if (!_passport) return;
    if (_face == ComingSoon) {
        EventPopups::OpenPopup(*_passport, EventPopups::PopupType::ComingSoon);
        return;
    }

    LiveSeasonalEventPassport* current = SeasonalEventManager::Instance().CurrentEvent();
    // The click is remembered on the banner's own event, while the step goes to the current one,
    // and just for the first click.
    if (current && !_passport->BannerHasBeenClicked()) {
        _passport->SetBannerHasBeenClicked(true);
        current->OnFreeBoardingStep(1);
    }
    // The screen shows the current event, and this banner's may have ended a moment ago.
    MenuController::Instance().OpenMenu((current ? current : _passport)->EventScreenName());
}
