#pragma once

#include "events/model/live_seasonal_event_passport.h"
#include "ui/popups/menu_custom_popup.h"

// The popups of the events: what each one says, and its opening.
namespace EventPopups {

using PopupType = LiveSeasonalEventPassport::PopupType;

CustomPopupParameters GetParamsForPopup(const LiveSeasonalEventPassport& event, PopupType type);

// The player's answer is reported to analytics after its action has run.
MenuCustomPopup* OpenPopup(LiveSeasonalEventPassport& event, PopupType type, MenuCustomPopup::Action onSubmit = {},
                           MenuCustomPopup::Action onCancel = {});

} // namespace EventPopups
