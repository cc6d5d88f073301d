/*
 * Passes small requests of the screens on to the device and reads back the safe area and the
 * locale. The state kept here is the last status bar style, which SetStatusBarColor stores and
 * SetIsStatusBar sends again.
 */
#include "native/corvane_utils.h"

#include <array>

#include "base/format.h"
#include "log/d.h"
#include "native/native_calls.h"

using NativeClass::AppUtilities;

void CorvaneUtils::SetActiveScreenToAds(const QString& screenId) {
    Native::Call(AppUtilities, "SetAppScreen", {screenId});
    D::Log(D::Tag::Modules, "Native.setActiveScreen(" + screenId.toLower() + ")");
}

void CorvaneUtils::SetIsStatusBar(bool shown) {
    D::Log(D::Tag::Modules, Format("Native.showStatusBar({0})", shown));
    if (shown) SetStatusBarColor(Instance()._latestStatusBarColorLight);
}

void CorvaneUtils::SetStatusBarColor(bool light) {
    Instance()._latestStatusBarColorLight = light;
    // The device is asked for a dark theme, so light goes out as 0.
    Native::Call(AppUtilities, "SetDarkTheme", {light ? 0 : 1});
}

QRectF CorvaneUtils::GetSafeArea() {
    // An array of numbers crosses the port as its JSON text.
    const auto answer = Native::As<QString>(Native::Call(AppUtilities, "GetSafeArea"));
    // An unreadable answer becomes JSON null, and converting that to four numbers throws.
    const auto [x, y, width, height] = ParseJson(answer).value_or(Json()).get<std::array<int, 4>>();
    return QRectF(x, y, width, height);
}

void CorvaneUtils::SetKeepScreenAwake(bool awake) {
    Native::Call(AppUtilities, "SetKeepScreenAwake", {awake});
}

QString CorvaneUtils::GetLocale() {
    return Native::As<QString>(Native::Call(AppUtilities, "GetLocale"));
}

void CorvaneUtils::OpenPage(WebPage page) {
    constexpr std::array Names{"developer", "home", "social", "privacy", "terms", "store"};
    // The enum counts from 1: Terms is 5 and gives index 4, "terms". A value of 0 wraps to the
    // largest size_t and fails the range check too.
    const size_t index = static_cast<size_t>(page) - 1;
    if (index < Names.size()) Native::Call(AppUtilities, "OpenPage", {Names[index]});
}
