#pragma once

#include <QObject>

#include "app/in_app_time.h"
#include "engine/frame/routine.h"
#include "native/i_corv_utils.h"

// Takes the game from launch to its start screen: the content package, the translations, the level maps, the splash,
// the services, and the wait for the A/B groups. From then on it tells everyone of focus changes and new sessions.
class GameLoader {
public:
    // Everything that the game is made of must exist by now.
    void Start();
    // Draws the splash's picture, and only then starts.
    void StartBehindSplash();

private:
    Routine ShowSplashThenMainMenu();
    void HeavyInitOperations();

    void InitAbTests();
    static void ApplyAbGroups();
    static Routine WaitForAbTests(double leastSeconds);

    void OnAppFocus(bool focused);
    static void OnSessionStateUpd(CorvSessionState state);

    InAppTime _inAppTime;
    QObject _lifetime;
};
