#pragma once

#include <memory>

#include "base/singleton.h"
#include "economy/happy_hours/hh_controller.h"

// Chooses the player's happy-hours controller by their A/B groups, and keeps it for the run.
class HappyHours : public Singleton<HappyHours> {
public:
    // The dummy as long as the groups name no controller.
    static IHhController& Controller();

private:
    std::unique_ptr<IHhController> _controller;
    HhDummyController _dummy;
};
