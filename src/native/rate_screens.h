#pragma once

#include <functional>

// Who asks the player for a rating: the device, the star screen or the yes/no screen.
enum class RateDialogType { Native, Custom, CustomSimple };

// The game's own rate screens, as the utilities bridge needs them. `type` is never `Native`.
class IRateScreens {
public:
    virtual ~IRateScreens() = default;

    // A number of the screen's remote settings, such as "enabled" or "start".
    virtual int GetParam(RateDialogType type, const char* name, int defaultValue) = 0;
    // Opens the screen if it is ready to show, and then hands it `onComplete`.
    virtual bool TryToShow(RateDialogType type, std::function<void()> onComplete) = 0;
};
