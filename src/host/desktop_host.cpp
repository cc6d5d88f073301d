#include "host/desktop_host.h"

#include "engine/game_window.h"
#include "engine/io/paths.h"

using NativeClass::AppUtilities;

DesktopHost::DesktopHost(bool tablet)
    : _config(HostConfig::Load(Paths::Config("config.json"))), _device(_methods, tablet, _config.online) {
    AddAbTests();
    AddWindow();
    AddAbsentServices();
    NativePort::Instance().SetHost(this);
}

DesktopHost::~DesktopHost() {
    NativePort::Instance().SetHost(nullptr);
}

// config.json stands for the server, so its answer is there at once and cannot be changed.
void DesktopHost::AddAbTests() {
    _methods.AddConstant(NativeClass::AbTests, "RequestTests");
    _methods.AddConstant(NativeClass::AbTests, "IsLoaded", 1);
    _methods.AddConstant(NativeClass::AbTests, "ApplyGroup");
    _methods.Add(NativeClass::AbTests, "GetGroup",
                 [this](const QString& test) { return _config.abGroups.value(test); });
}

void DesktopHost::AddWindow() {
    _methods.Add(NativeClass::Activity, "moveTaskToBack", [] { GameWindow::Instance().showMinimized(); });
    _methods.Add(AppUtilities, "SetKeepScreenAwake", [this](bool awake) { _bus.SetKeepScreenAwake(awake); });
    // The game sets up its system UI last of all. Only then is it ready to hear of the session that began at launch.
    _methods.Add(AppUtilities, "InitSystemUI", [this](const QString& object, const QString& method) {
        _sessions.ReportLaunch();
        NativePort::Instance().SendMessage(object, method, "ok");
    });
}

void DesktopHost::AddAbsentServices() {
    // A rate dialog that claimed to be shown would hold the game until the window next gained focus.
    _methods.AddConstant(NativeClass::RateDialog, "RateDialogShow", false);
    _methods.AddConstant(NativeClass::CrossPromo, "CrossPromoInit");
    _methods.AddConstant(NativeClass::CrossPromo, "CrossPromoShow", false);
    _methods.AddConstant(NativeClass::CrossPromo, "CrossPromoShowRewarded", false);
    for (const char* method :
         {"AdsBadgeInit", "AdsBadgeOnGameStart", "AdsBadgeOnGameEnd", "AdsBadgeOnUserInteraction"}) {
        _methods.AddConstant(NativeClass::AdsBadge, method);
    }
    for (const char* method : {"SendConsentEvent", "SetAdsStatus", "SetAppScreen", "SetDarkTheme"}) {
        _methods.AddConstant(AppUtilities, method);
    }
    _methods.Add(AppUtilities, "RequestUnreadMessagesCount", [](const QString& object, const QString& method) {
        NativePort::Instance().SendMessage(object, method, "0");
    });

    // There is no permission to ask for, so asking is over at once.
    constexpr int Granted = 2;
    _methods.AddConstant(AppUtilities, "GetStoragePermissionState", Granted);
    for (const char* method : {"OpenSettings", "OpenStoragePermissionDialog"}) {
        _methods.Add(AppUtilities, method, [](const QString& requestText) {
            const Json request = ParseJson(requestText).value();
            const Json answer{{"androidMethod", request.at("androidMethod")}, {"callbackParameters", ""}};
            NativePort::Instance().SendMessage(request.at("object").get<QString>(), request.at("method").get<QString>(),
                                               ToJsonText(answer));
        });
    }
}
