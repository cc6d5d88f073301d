/*
 * Asks one yes-or-no question and reports its opening and its answer. The base OnOpen must run
 * first, as it counts the showing that popup_count reports: a stored count of 0 is sent as 1.
 */
#include "economy/rate/simple_rate_screen.h"

#include "marketing/marketing.h"

void SimpleRateScreen::OnOpen() {
    BaseRateScreen::OnOpen();
    SetTexts(RemoteText("rate_simple_title", {"title"}), RemoteText("rate_simple_question", {"message"}),
             RemoteText("rate_simple_yes", {"ok"}), RemoteText("rate_simple_no", {"cancel"}));
    Report("rateus_custom_open");
}

void SimpleRateScreen::Submit(bool answer) {
    // A no leaves the record unrated, so it doesn't by itself stop the question from returning.
    if (answer) RateInStore();
    Report("rateus_custom_close", answer ? "yes" : "no");
    CloseRate();
}

void SimpleRateScreen::Report(const QString& eventName, const QString& action) const {
    EventParameters parameters{{"popup_count", QString::number(ShowParams().ShownCount())},
                               {"level_count", LevelCount()}};
    if (!action.isEmpty()) parameters["action"] = action;
    Marketing::Instance().FireCustomEvent(eventName, parameters);
}
