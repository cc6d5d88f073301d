#pragma once

class MenuScreen;

namespace Corvane::DailyChallenge {

// The start screen, as the calendar needs it when it closes onto it.
class IStartScreen {
public:
    virtual ~IStartScreen() = default;

    // Slides back in as `from` leaves. Returns the seconds that this takes.
    virtual double AnimateAppearFromLeft(MenuScreen* from) = 0;
};

} // namespace Corvane::DailyChallenge
