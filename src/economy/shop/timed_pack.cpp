/*
 * Turns a press on the banner into the starter pack's popup.
 */
#include "economy/shop/timed_pack.h"

#include "economy/in_app_controller.h"

void TimedPack::OnBannerPressed() {
    InAppController::OpenPopup(InAppController::InAppPopupType::StarterPack);
}
