#pragma once

#include "host/method_table.h"

// Describes the window to the game as the screen of a phone or of a tablet, and the environment as its settings.
class DeviceFacts {
public:
    DeviceFacts(MethodTable& methods, bool tablet, bool online);

    bool IsTablet() const { return _tablet; }
    // Window pixels to a point of the device that the window stands for.
    double Density() const;

private:
    bool _tablet;
};
