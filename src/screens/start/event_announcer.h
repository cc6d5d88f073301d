#pragma once

#include "events/model/live_seasonal_event_passport.h"

class BannerSystem;
class MenuScreen;

// Tells the player on the start screen about the seasonal events: the current one's banner, and the popups that remind,
// congratulate and say that an event is over. Each popup waits a moment, with the screen's input off.
class EventAnnouncer {
public:
    explicit EventAnnouncer(MenuScreen& screen) : _screen(screen) {}

    // Adds, replaces or removes the event's banner.
    static void InitEventBanner(BannerSystem& banners);
    void InitEventPopups();
    void UpdateReminderPopup();
    // Whether the current event is in another state than when this was last asked.
    bool TakeStateChange();

private:
    using Passport = LiveSeasonalEventPassport;

    // Does nothing unless the popup `isDue`, now and still after the wait: it may be asked for twice meanwhile.
    void Announce(Passport& event, bool (*isDue)(Passport&), void (*open)(Passport&));

    MenuScreen& _screen;
    bool _reminderPopupInited = false;
    const Passport* _previousEvent = nullptr;
    Passport::EventState _previousSeasonalState = Passport::EventState::None;
};
