#pragma once

#include <memory>
#include <vector>

#include "events/model/base_seasonal_event_passport.h"
#include "events/model/event_data_store.h"
#include "events/model/event_win_screen_customizer.h"
#include "events/model/seasonal_event_notification.h"
#include "picture/difficulty.h"

class PictureData;

// What is authored for every playable event, whatever its kind.
struct LiveEventSettings {
    QString EventId;
    QString LocalizationPrefix;
    // For this long after the end, the player is still told that the event is over.
    TimeSpan IntervalAfterExpiration;
    EventWinScreenCustomizer Customizer;
    std::vector<SeasonalEventNotification> Notifications;
    double PopupsDelay = 0.5;
    bool ReminderPopupEnabled = false;
};

// What solving a card or earning a medal brings.
struct EventReward {
    int HintsCount = 0;
    int UnlimitedHintsMin = 0;
};

// An event that can be played: its state on the clock, its levels, and what the player has already been shown of it.
// Its popups are opened by EventPopups::OpenPopup.
class LiveSeasonalEventPassport : public BaseSeasonalEventPassport {
public:
    enum class EventState { None, ComingSoon, Active, Expired };
    enum class PopupType {
        StartEvent,
        Reminder,
        Tutorial,
        EventIsOver,
        EventIsOverNextTime,
        Win,
        ComingSoon,
        Congratulations
    };

    // Merges the event's own translation table, if the package holds one.
    void Init() const;
    QString TitleKey() const { return "liveops_title_" + LocalizationPrefix(); }
    QString ComingSoonKey() const { return "liveops_coming_soon_text_" + LocalizationPrefix(); }
    QString LocaleForTextNum(int num) const { return num == 1 ? ComingSoonKey() : TitleKey(); }
    virtual QString EventScreenName() const = 0;

    const EventWinScreenCustomizer& WinScreenCustomizer() const { return _settings->Customizer; }
    virtual QString Icon() const { return WinScreenCustomizer().EventIcon; }
    double PopupsDelay() const { return _settings->PopupsDelay; }
    bool ReminderPopupEnabled() const { return _settings->ReminderPopupEnabled; }
    TimeSpan IntervalAfterExpiration() const { return _settings->IntervalAfterExpiration; }

    // Asking is what activates and expires an event for this player; both are for good.
    virtual EventState State() = 0;
    virtual DateTime StartDate() const = 0;
    virtual DateTime ExpirationDate() const = 0;
    DateTime PostExpirationTime() const { return ExpirationDate() + IntervalAfterExpiration(); }
    bool Activated() const;
    bool Expired() const;

    // A coordinate is (container, level in it).
    virtual bool HasLevel(QPoint coord) const = 0;
    // A fresh picture at each call, or null.
    virtual std::shared_ptr<PictureData> GetLevelData(QPoint coord) const = 0;
    virtual Difficulty GetLevelDifficulty(QPoint coord) const = 0;
    virtual EventReward GetReward(int container) const = 0;
    bool ContentIsCompleted() const;

    bool BannerHasBeenSeen() const;
    void SetBannerHasBeenSeen(bool value);
    bool BannerHasBeenClicked() const;
    void SetBannerHasBeenClicked(bool value);
    bool StartPopupShown() const;
    // Also counts as today's reminder.
    void SetStartPopupShown(bool value);
    bool ReminderPopupTodayShown() const;
    void SetReminderPopupTodayShown(bool value);
    bool EventIsOverPopupShown() const;
    void SetEventIsOverPopupShown(bool value);
    bool CongratulationsPopupShown() const;
    void SetCongratulationsPopupShown(bool value);
    bool EventIsOverPopupEnabled() const;
    bool ShouldShowPopupIsOver();
    // Shared by all events of a kind.
    virtual bool TutorialShown() const;
    virtual void SetTutorialShown(bool value);

    // Each reports the step, and says so, when it is the next one of its path. A step out of turn starts the path anew.
    bool OnBoardingStep(int step);
    bool OnFreeBoardingStep(int step);

    // Those still to come before the event's end, timed.
    std::vector<SeasonalEventNotification> GetNotifications();

protected:
    LiveSeasonalEventPassport(const QString& eventId, const QString& progressKey,
                              std::shared_ptr<const LiveEventSettings> settings);

    // Whether the reminder, the congratulations and the event's end are announced. If not, they all count as shown.
    virtual bool HasAnnouncements() const { return true; }
    // The event begins for this player.
    virtual void SetExpirationTime() {}

    EventState Activate();
    EventState Expire();
    void DisableEventIsOverPopup();

    EventDataStore _data{ProgressKey()};

private:
    bool WasAnnounced(const char* key) const { return !HasAnnouncements() || _data.GetFlag(key); }
    void SetAnnounced(const char* key, bool value);

    std::shared_ptr<const LiveEventSettings> _settings;
    int _onBoardingProgress = 0;
    int _onFreeBoardingProgress = 0;
};
