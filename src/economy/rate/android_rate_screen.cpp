/*
 * Runs a two-step rating dialog on one screen: the stars first, then the question about the store.
 * _onStorePanel tells which step is on; it selects the texts, what the rate button does and which
 * event is reported.
 */
#include "economy/rate/android_rate_screen.h"

#include "marketing/marketing.h"
#include "native/corvane_utils.h"

namespace {

constexpr int MinStars = 5;

} // namespace

void AndroidRateScreen::OnOpen() {
    BaseRateScreen::OnOpen();
    ShowPanel(false);
}

void AndroidRateScreen::ShowPanel(bool store) {
    const QString panelName = store ? "second_screen" : "first_screen";
    // Both panels take their title from the first panel's message; the store panel's own message
    // goes into the second text.
    SetTexts(RemoteText("rate_title", {"first_screen", "message"}),
             store ? RemoteText("rate_title", {panelName, "message"}) : QString(),
             RemoteText("rate_ok", {panelName, "ok"}), RemoteText("rate_cancel", {panelName, "cancel"}));
    _onStorePanel = store;
    emit stepChanged();
}

void AndroidRateScreen::HandleSelection(int stars) {
    _starsSelected = stars;
    emit stepChanged();
}

void AndroidRateScreen::OnRateButtonClick() {
    if (_onStorePanel) {
        RateInStore();
        Finish(false);
    } else if (_starsSelected >= MinStars) {
        // Reported before ShowPanel sets _onStorePanel, because the event follows that flag: here
        // it must be rate_stars_choose with the stars.
        SendOnCloseEvent(false);
        ShowPanel(true);
    } else {
        CorvaneUtils::OpenPage(WebPage::DeveloperPage);
        Finish(false);
    }
}

void AndroidRateScreen::Finish(bool cancel) {
    CloseRate();
    SendOnCloseEvent(cancel);
}

void AndroidRateScreen::SendOnCloseEvent(bool cancel) const {
    const char* accepted = _onStorePanel ? "rate_google" : "rate";
    EventParameters parameters{{"level_count", LevelCount()}, {"action", cancel ? "cancel" : accepted}};
    if (!_onStorePanel) parameters["stars"] = QString::number(_starsSelected);
    Marketing::Instance().FireCustomEvent(_onStorePanel ? "rate_on_store" : "rate_stars_choose", parameters);
}
