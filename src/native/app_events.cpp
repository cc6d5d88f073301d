/*
 * Hands out the shared utilities bridge, calling InitUtils before each use, and quits by moving
 * the Android task back.
 */
#include "native/app_events.h"

#include "native/native_calls.h"

AppEvents::AppEvents(QStringList activeAbTests) : _corvUtils(std::move(activeAbTests)) {}

CorvUtilsAndroid& AppEvents::CorvUtils() {
    CorvUtilsAndroid& utils = Instance()._corvUtils;
    utils.InitUtils(false);
    return utils;
}

void AppEvents::QuitGame() {
    Native::Call(NativeClass::Activity, "moveTaskToBack", {true});
}
