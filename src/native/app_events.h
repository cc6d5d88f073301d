#pragma once

#include "base/signal.h"
#include "base/singleton.h"
#include "native/corv_utils_android.h"

// What every part of the game may know of the app as a whole: the notifications that GameLoader raises, and the
// utilities bridge.
class AppEvents : public Singleton<AppEvents> {
public:
    // The utilities bridge, initialised on first use.
    static CorvUtilsAndroid& CorvUtils();
    // Sends the app to the background. The process goes on and nothing is saved here.
    static void QuitGame();

    // The A/B groups are applied, or no test needs waiting for.
    bool AbTestsInited = false;
    // Raised once per run, right after the A/B groups are applied.
    Signal<> OnAbTestInit;
    Signal<bool> OnAppFocus;
    Signal<> OnSessionStarted;

    // `activeAbTests` names the tests that the utilities bridge requests from the device.
    explicit AppEvents(QStringList activeAbTests);

private:
    CorvUtilsAndroid _corvUtils;
};
