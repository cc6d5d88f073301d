/*
 * Describes and opens the popups of an event. GetParamsForPopup turns a type into pages, title and
 * buttons, with separate tutorial and win titles or texts for map events. OpenPopup wraps the
 * button actions with analytics, records the onboarding steps, opens the popup and then fills in
 * what comes from the event itself.
 */
#include "events/view/popups/event_popups.h"

#include "events/model/universal_seasonal_event_passport.h"
#include "events/view/seasonal_event_cards.h"
#include "marketing/marketing.h"

namespace EventPopups {

namespace {

CustomPopupPageInfo Page(const QString& content, const QString& description, const QString& button) {
    return {description, button, "events/view/popups/" + content + ".qml"};
}

// A popup that the back key may dismiss.
CustomPopupParameters Notice(const QString& title, std::vector<CustomPopupPageInfo> pages) {
    return {.Pages = std::move(pages), .Title = title, .CancelText = {}, .SupportsBackButton = true};
}

// It bears the event's own title.
CustomPopupParameters Invitation(const QString& description) {
    // The title is left empty here; OpenPopup sets it for the two types that use an invitation,
    // once the popup exists.
    CustomPopupParameters popup = Notice({}, {Page("RunningPage", description, "ce_play")});
    popup.Cancelable = true;
    popup.CancelText = "ce_later";
    return popup;
}

CustomPopupParameters CardsTutorial() {
    return Notice("ce_tutorial_title", {Page("UncoverPage", "ce_tutorial_uncover", "ce_next"),
                                        Page("CollectPage", "ce_tutorial_collect", "ce_play")});
}

CustomPopupParameters MapTutorial() {
    return Notice("ce_tutorial_title", {Page("FollowPathPage", "liveops_map_tutorial_path", "ce_next"),
                                        Page("MedalsPage", "liveops_map_tutorial_medals", "ce_play")});
}

QString AnalyticsType(PopupType type) {
    // The type's numeric value is the index, so the names must keep the order of the enumerators.
    // Value 2 gives "g_event_tutorial", and a value past the last name makes at() throw.
    static constexpr std::array Names{"start_event", "reminder", "tutorial",    "time_over",
                                      "next_time",   "win",      "coming_soon", "congratulations"};
    return QString("g_event_") + Names.at(static_cast<size_t>(type));
}

MenuCustomPopup::Action Reported(MenuCustomPopup::Action action, PopupType type, QString buttonKey) {
    // The key is taken by value because remove() edits it in place: "ce_later" is reported as
    // "later".
    const QStringList answer{AnalyticsType(type), buttonKey.remove("ce_")};
    return [action = std::move(action), answer] {
        // The action is optional: OpenPopup's defaults are empty, and the answer is still
        // reported.
        if (action) action();
        Marketing::Instance().FireAutoEvent("ge_screen_shown", {.texts = answer});
    };
}

} // namespace

CustomPopupParameters GetParamsForPopup(const LiveSeasonalEventPassport& event, PopupType type) {
    // The event's class alone tells a map from cards.
    const bool isMap = dynamic_cast<const UniversalSeasonalEventPassport*>(&event) != nullptr;
    switch (type) {
        case PopupType::StartEvent:
            return Invitation("ce_start_text");
        case PopupType::Reminder:
            return Invitation("ce_reminder_text");
        case PopupType::Tutorial:
            return isMap ? MapTutorial() : CardsTutorial();
        case PopupType::EventIsOver:
            return Notice("ce_over_title", {Page("EndedPage", "ce_over_text", "ce_ok")});
        case PopupType::EventIsOverNextTime:
            return Notice("ce_over_title", {Page("EndedPage", "ce_next_time_text", "ce_ok")});
        case PopupType::Win:
            return Notice(isMap ? "liveops_map_win_title" : "ce_win_title",
                          {Page("RewardsPage", "ce_win_text", "ce_collect")});
        case PopupType::ComingSoon:
            return Notice("ce_coming_soon", {Page("ComingSoonPage", {}, "ce_ok")});
        case PopupType::Congratulations:
            return Notice("ce_congratulations_title", {Page("CompletedPage", "ce_congratulations_text", "ce_ok")});
    }
    // Each case returns, so a new type needs its own case; reaching this point is undefined
    // behaviour.
    Q_UNREACHABLE();
}

MenuCustomPopup* OpenPopup(LiveSeasonalEventPassport& event, PopupType type, MenuCustomPopup::Action onSubmit,
                           MenuCustomPopup::Action onCancel) {
    const CustomPopupParameters parameters = GetParamsForPopup(event, type);
    // The last page's button is the one reported. A tutorial has "ce_next" and then "ce_play", so
    // its answer is "play".
    onSubmit = Reported(std::move(onSubmit), type, parameters.Pages.back().ButtonTitle);
    // Among these popups just the invitations are cancelable; for the rest, onCancel is passed on
    // without a report.
    if (parameters.Cancelable) onCancel = Reported(std::move(onCancel), type, parameters.CancelText);

    if (type == PopupType::StartEvent) event.OnBoardingStep(1);
    if (type == PopupType::Tutorial) {
        // The tutorial counts as shown from its opening, not from its last page, so leaving it
        // early does not bring it up again on the next activation.
        event.SetTutorialShown(true);
        event.OnBoardingStep(4);
        event.OnFreeBoardingStep(3);
    }

    MenuCustomPopup* popup = MenuCustomPopup::OpenPopup(parameters, std::move(onSubmit), std::move(onCancel));
    if (type == PopupType::Reminder || type == PopupType::StartEvent) popup->SetTitle(event.TitleKey());
    // A first page that has no strip of cards gives null and is left as it is.
    if (auto* strip = popup->GetSlideObject<SeasonalEventCards>(0)) strip->Init(event);
    return popup;
}

} // namespace EventPopups
