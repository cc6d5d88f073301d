/*
 * Carries the game's requests to the device's plugins and turns what comes back into values,
 * signals and one-time actions. Requests go out through CallNative, or through
 * CallNativeWithResult when a result is needed at once. Later answers arrive at listeners that the
 * constructor registers under one object name, which InitUtils and InitSystemUi hand to the
 * device. The rate dialog, the rewarded promotion and the system UI each have one slot for a
 * waiting action, so a newer action replaces the older one until RunOnce takes it out. Facts about
 * the device are kept in CachedInfo under text keys.
 */
#include "native/corv_utils_android.h"

#include <array>
#include <cmath>

#include <QScreen>

#include "base/format.h"
#include "engine/app_state.h"
#include "engine/game_window.h"
#include "log/d.h"
#include "native/corvane_analytics.h"
#include "native/native_calls.h"
#include "store/cached_info.h"

using Native::CallNative;
using Native::CallNativeWithResult;
using Native::GetStateEnum;
using NativeClass::AppUtilities;

namespace {

constexpr char ObjectName[] = "GameLoader";
constexpr char SystemUiAnswer[] = "InitSystemUiResponse";
constexpr char DensityKey[] = "CORV_UTILS_ANDROID_GET_DENSITY";
// Both sizes are in inches.
constexpr float MinimalTabletDiagonalSize = 7;
constexpr float SmallPhoneDiagonal = 5;

// The order has to follow CorvSessionState, because the position in this list is cast to and from
// the enum: "may_stop" is 2 on both sides.
constexpr std::array SessionStates{"started", "merged", "may_stop", "stopped"};
constexpr std::array RateDialogStates{"shown", "closed", "rated", "canceled"};
constexpr std::array CrossPromoStates{"shown", "closed", "reward"};

// The slot is emptied before the action runs. A second answer then finds nothing to do, and an
// action that fills the same slot again does not lose its successor.
void RunOnce(std::function<void()>& kept) {
    if (const auto action = std::exchange(kept, nullptr)) action();
}

// Turns a failing call into an empty optional, which leaves the choice of the fallback to the
// caller.
template <class T>
std::optional<T> TryAsk(const QString& method) {
    try {
        return CallNativeWithResult<T>(AppUtilities, method);
    } catch (const std::exception& failure) {
        D::LogError(D::Tag::Native, Format("Error in method '{0}()' - {1}.", method, failure.what()));
        return std::nullopt;
    }
}

// Unlike TryAsk this catches nothing, so a failing call reaches the caller. A key has to stand for
// one fact and one type.
template <class T>
T AskOnce(const QString& key, const QString& method) {
    return CachedInfo::Get<T>(key, [&] { return CallNativeWithResult<T>(AppUtilities, method); });
}

bool TryShowCrossPromo(const QString& method, D::Tag tag) {
    try {
        return CallNativeWithResult<bool>(NativeClass::CrossPromo, method);
    } catch (const std::exception& failure) {
        D::LogError(tag, failure.what());
        return false;
    }
}

// Pixels along the diagonal divided by pixels per inch: 1080 by 1920 at 400 per inch is about 2203
// / 400, or 5.5 inches.
float ScreenDiagonal() {
    const GameWindow& window = GameWindow::Instance();
    const QSizeF size = window.ScreenSize();
    return static_cast<float>(std::hypot(size.width(), size.height()) / window.screen()->physicalDotsPerInch());
}

} // namespace

QString ToString(CorvSessionState state) {
    return SessionStates[static_cast<size_t>(state)];
}

CorvSessionState ReadSessionState(const QString& message) {
    // A name that is not in the list is logged and read as index 0, `started`. A message that is
    // no JSON object throws.
    return CorvSessionState{GetStateEnum(message, SessionStates, "CorvSessionState")};
}

CorvUtilsAndroid::CorvUtilsAndroid(QStringList activeAbTests)
    : _activeAbTests(std::move(activeAbTests)), _pendingCalls(AppUtilities, ObjectName, "AndroidReceive") {
    ListenToAnswers();
    // A window that stands for a device has more pixels to a point when it is made larger. The stage tells of that
    // before the screens on it are laid out.
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        QObject::connect(GameWindow::Instance().Stage(), resized, &_lifetime, [] { CachedInfo::ClearAll(DensityKey); });
    // The device's rate dialog is over when the player is back in the game.
    AppState::Instance().FocusChanged.Connect(&_lifetime, [this](bool focused) {
        // Gaining focus without a dialog before it finds an empty slot and does nothing.
        if (focused) RunOnce(_rateOnComplete);
    });
}

void CorvUtilsAndroid::ListenToAnswers() {
    NativePort& port = NativePort::Instance();
    port.Listen(&_lifetime, ObjectName, "CLSessionStateChanged", [this](const QString& message) {
        D::Log(D::Tag::Modules, "CLSessionStateChanged " + message);
        SessionStateChanged.Emit(ReadSessionState(message));
    });
    port.Listen(&_lifetime, ObjectName, "CRDialogStateChanged", [](const QString& message) {
        D::Log(D::Tag::Modules, message);
        // The index is not needed here; the call is made because it logs a state that the list
        // does not know.
        GetStateEnum(message, RateDialogStates, "RateDialogState");
    });
    port.Listen(&_lifetime, ObjectName, "CCrossPromoCallbackChanged", [](const QString& message) {
        D::Log(D::Tag::Modules, message);
        GetStateEnum(message, CrossPromoStates, "CrossPromoState");
    });
    port.Listen(&_lifetime, ObjectName, SystemUiAnswer, [this](const QString& result) {
        D::Log(D::Tag::Native, "System UI inited: " + result);
        RunOnce(_onSystemUiInited);
    });
}

void CorvUtilsAndroid::InitUtils(bool isLogEnabled) {
    if (_isInited) return;
    // The text names the object that the listeners above are registered for, so that the plugins
    // know where to send their answers.
    const QString initText = Native::InitText(ObjectName, isLogEnabled);
    CallNative(NativeClass::Lifecycle, "LifecycleInit", {initText});
    CallNative(NativeClass::CrossPromo, "CrossPromoInit", {initText});
    // Made an array explicitly, so that having no tests is sent as an empty array and not as null.
    Json tests = Json::array();
    for (const QString& test : _activeAbTests) tests.push_back(test);
    CallNative(NativeClass::AbTests, "RequestTests", {ToJsonText(tests)});
    // Set last: when one of the calls above throws, the next InitUtils goes through all of them
    // again.
    _isInited = true;
}

RateDialogType CorvUtilsAndroid::RateType() const {
    // The order is the priority: with both screens enabled, CustomSimple wins. Without rate
    // screens, or with neither enabled, the loop falls through to the device's dialog.
    for (const RateDialogType type : {RateDialogType::CustomSimple, RateDialogType::Custom}) {
        if (_rateScreens && _rateScreens->GetParam(type, "enabled", 0) > 0) return type;
    }
    return RateDialogType::Native;
}

int CorvUtilsAndroid::RateStart() const {
    const RateDialogType type = RateType();
    // Any type but Native was found through _rateScreens, so the pointer is not null here.
    return type == RateDialogType::Native ? 1 : _rateScreens->GetParam(type, "start", 1);
}

bool CorvUtilsAndroid::ShowRateDialog(int delayMilliseconds, std::function<void()> onComplete) {
    if (const RateDialogType type = RateType(); type != RateDialogType::Native) {
        // The delay concerns the device's dialog alone and is not passed on to the game's own
        // screens.
        return _rateScreens->TryToShow(type, std::move(onComplete));
    }
    const QString request = ToJsonText({{"show_delay_ms", delayMilliseconds}});
    if (!CallNativeWithResult<bool>(NativeClass::RateDialog, "RateDialogShow", {request})) return false;
    // Kept only once the device has agreed to show the dialog; the focus handler in the
    // constructor runs it. A refused request leaves the slot untouched.
    _rateOnComplete = std::move(onComplete);
    return true;
}

bool CorvUtilsAndroid::ShowCrossPromo() {
    return TryShowCrossPromo("CrossPromoShow", D::Tag::Modules);
}

bool CorvUtilsAndroid::ShowCrossPromoRewarded(std::function<void()> onComplete) {
    // Stored before the call, so that it is in place when OnRewardedSuccess comes.
    _crossPromoReward = std::move(onComplete);
    return TryShowCrossPromo("CrossPromoShowRewarded", D::Tag::Native);
}

void CorvUtilsAndroid::OnRewardedSuccess() {
    RunOnce(_crossPromoReward);
}

bool CorvUtilsAndroid::AbTestsLoaded() {
    return CallNativeWithResult<int>(NativeClass::AbTests, "IsLoaded") > 0;
}

QString CorvUtilsAndroid::GetAbGroup(const QString& test) {
    return CallNativeWithResult<QString>(NativeClass::AbTests, "GetGroup", {test});
}

void CorvUtilsAndroid::ApplyAbGroup(const QString& test, const QString& group) {
    CallNative(NativeClass::AbTests, "ApplyGroup", {test, group});
}

void CorvUtilsAndroid::ShowPrivacySettings() {
    CallNative(AppUtilities, "OpenPrivacyPolicy", {PurchaseStatusText()});
}

void CorvUtilsAndroid::ShowTermsOfService() {
    CallNative(AppUtilities, "OpenTermsOfService");
}

void CorvUtilsAndroid::SendConsentEvent(const QString& eventName) {
    CallNative(AppUtilities, "SendConsentEvent", {eventName});
}

void CorvUtilsAndroid::SetAdsStatus(bool adsRemoved) {
    CallNative(AppUtilities, "SetAdsStatus", {ToJsonText({{"ads_removed", adsRemoved}})});
}

void CorvUtilsAndroid::InitSystemUi(bool fullscreen, std::function<void()> onComplete) {
    // Stored before the call, because the answer may come while the call is still running.
    _onSystemUiInited = std::move(onComplete);
    // The device answers to the object and method named here, which must be the pair that
    // ListenToAnswers registered.
    CallNative(AppUtilities, "InitSystemUI", {ObjectName, SystemUiAnswer, fullscreen ? 1 : 0});
}

int CorvUtilsAndroid::GetStoragePermissionState() {
    return CallNativeWithResult<int>(AppUtilities, "GetStoragePermissionState");
}

void CorvUtilsAndroid::OpenSettings(std::function<void()> onComplete) {
    // A failure is caught in InvokationWithCallback, which then runs `onComplete` at once, so the
    // caller cannot tell it from an answer.
    _pendingCalls.Call("OpenSettings", std::move(onComplete));
}

void CorvUtilsAndroid::OpenStoragePermissionDialog(std::function<void()> onComplete) {
    _pendingCalls.Call("OpenStoragePermissionDialog", std::move(onComplete));
}

bool CorvUtilsAndroid::IsTablet() {
    return CachedInfo::Get<bool>("ANDROID DEVICE TYPE", [] {
        const auto answer = TryAsk<bool>("IsTablet");
        // An answer of false is still an answer; only a failed call leads to the size. A screen of
        // 2000 by 1200 at 300 pixels per inch measures about 7.8 inches and counts as a tablet.
        return answer ? *answer : DeviceDiagonal() >= MinimalTabletDiagonalSize;
    });
}

bool CorvUtilsAndroid::AutoRotationEnabled() {
    // Asked anew at each call, since the player can change this setting while the game runs.
    return TryAsk<bool>("AutoRotationEnabled").value_or(false);
}

int CorvUtilsAndroid::GetFirstDayOfWeek() {
    return AskOnce<int>("CORV_UTILS_ANDROID_FIRST_WEEKDAY", "GetFirstWeekday");
}

qint64 CorvUtilsAndroid::GetDaysFromInstall() {
    return CallNativeWithResult<qint64>(AppUtilities, "GetDaysFromInstall");
}

qint64 CorvUtilsAndroid::GetLastAnrTime() {
    return TryAsk<qint64>("getLastAnrTimeInterval").value_or(-1);
}

qint64 CorvUtilsAndroid::GetLastCrashTime() {
    return TryAsk<qint64>("getLastCrashTimeInterval").value_or(-1);
}

bool CorvUtilsAndroid::IsEmojiSafe() {
    return AskOnce<bool>("CORV_UTILS_ANDROID_IS_EMOJI_SAFE", "IsEmojiSafe");
}

float CorvUtilsAndroid::GetDiagonal(const std::function<float()>& fallback) {
    // A size of zero or less counts as unknown and leads to the fallback. A call that throws is
    // not caught here.
    if (const auto diagonal = AskOnce<float>("ANDROID DEVICE DIAGONAL", "GetDiagonal"); diagonal > 0) return diagonal;
    return fallback ? fallback() : SmallPhoneDiagonal;
}

float CorvUtilsAndroid::DeviceDiagonal() {
    // Has a key of its own, because the one in GetDiagonal holds the device's bare report, which
    // may be 0, while this one holds the size after the fallback.
    return CachedInfo::Get<float>("CORV_UTILS_ANDROID_DEVICE_DIAGONAL", [] { return GetDiagonal(ScreenDiagonal); });
}

float CorvUtilsAndroid::GetDensity() {
    // The constructor clears this key when the stage is resized, so the next call asks the device
    // again.
    return AskOnce<float>(DensityKey, "GetDensity");
}

qint64 CorvUtilsAndroid::VersionCode() {
    return CallNativeWithResult<qint64>(AppUtilities, "GetVersionCode");
}

void CorvUtilsAndroid::ForceCrash() {
    CallNative(AppUtilities, "ForceCrash");
}
