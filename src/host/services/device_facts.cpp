/*
 * Registers what the game may ask about its device. Language, weekday and the tablet answers are
 * fixed once at construction, while density and safe area are worked out at each call, as the
 * window can change size.
 */
#include "host/services/device_facts.h"

#include <QCoreApplication>
#include <QVersionNumber>

#include "base/json.h"
#include "engine/game_window.h"
#include "host/services/host_locale.h"

using NativeClass::AppUtilities;

namespace {

constexpr double PhonePoints = 375;
constexpr double TabletPoints = 768;
constexpr double PhoneInches = 6.1;
constexpr double TabletInches = 10.2;

int VersionCode() {
    const auto version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    // Version 1.12.3 gives 11203, and a missing part counts as 0. Minor and micro must stay below
    // 100, or they spill into the part before.
    return version.majorVersion() * 10000 + version.minorVersion() * 100 + version.microVersion();
}

} // namespace

DeviceFacts::DeviceFacts(MethodTable& methods, bool tablet, bool online) : _tablet(tablet) {
    const auto environment = QProcessEnvironment::systemEnvironment();
    methods.AddConstant(AppUtilities, "GetLocale", HostLocale::LanguageCode(environment));
    methods.AddConstant(AppUtilities, "GetFirstWeekday", HostLocale::FirstWeekday(environment));
    methods.AddConstant(AppUtilities, "IsTablet", tablet);
    methods.AddConstant(AppUtilities, "AutoRotationEnabled", tablet);
    methods.AddConstant(AppUtilities, "GetDiagonal", tablet ? TabletInches : PhoneInches);
    methods.AddConstant(AppUtilities, "IsEmojiSafe", true);
    methods.AddConstant(AppUtilities, "IsNetworkReachable", online);
    methods.Add(AppUtilities, "GetVersionCode", VersionCode);
    methods.Add(AppUtilities, "GetDensity", [this] { return Density(); });
    // The whole window is safe, given as left, top, width and height.
    methods.Add(AppUtilities, "GetSafeArea", [] {
        const QSize size = GameWindow::Instance().ScreenSize().toSize();
        return ToJsonText({0, 0, size.width(), size.height()});
    });
}

double DeviceFacts::Density() const {
    const QSizeF size = GameWindow::Instance().ScreenSize();
    // The shorter side counts, so turning the window changes nothing: a phone of 540 x 1080 gives
    // 540 / 375 = 1.44.
    return std::min(size.width(), size.height()) / (_tablet ? TabletPoints : PhonePoints);
}
