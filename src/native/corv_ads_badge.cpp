/*
 * Drives the device's rewarded badge with JSON messages and returns its clicks as rewards. The
 * state goes from None to Inited with Init, then back and forth between Game and Inited as games
 * start and end. Calls made in the None state are logged as errors and not sent.
 */
#include "native/corv_ads_badge.h"

#include <cmath>

#include "base/format.h"
#include "log/d.h"
#include "native/native_calls.h"

namespace {

constexpr char ObjectName[] = "CorvAdsBadge";

} // namespace

CorvAdsBadge::CorvAdsBadge() {
    NativePort::Instance().Listen(&_lifetime, ObjectName, "CABadgeClick", [this](const QString& json) {
        D::Log(D::Tag::Modules, "CABadgeClick(" + json + ")");
        const int reward = JsonMember<int>(Native::ReadAnswer(json), "reward");
        // Listening begins in the constructor, so a click can arrive before Init has supplied a
        // callback.
        if (_callback) _callback(reward);
    });
}

void CorvAdsBadge::Init(std::function<void(int)> rewardCallback, bool isLog) {
    _callback = std::move(rewardCallback);
    _isLog = isLog;
    Call("AdsBadgeInit", ToJsonText({{AnswerObjectKey, ObjectName}, {"logs", isLog}}));
    // A repeated Init replaces the callback and the log switch but leaves a running game in the
    // Game state.
    if (_state == CorvAdsBadgeState::None) _state = CorvAdsBadgeState::Inited;
}

void CorvAdsBadge::OnGameStart(QPoint point) {
    if (!CheckInited()) return;
    Call("AdsBadgeOnGameStart", ToJsonText({{"x", point.x()}, {"y", point.y()}}));
    _state = CorvAdsBadgeState::Game;
}

void CorvAdsBadge::OnGameStartGlobalPosition(QPointF position, double screenHeight) {
    // Flips the axis to count from the top: with a height of 1920, the position (100.5, 420) is
    // sent as (100, 1500).
    const double y = screenHeight - position.y();
    D::Log(D::Tag::Modules, Format("({0}, {1})", position.x(), y));
    // Halves go to the even number.
    OnGameStart({static_cast<int>(std::lrint(position.x())), static_cast<int>(std::lrint(y))});
}

void CorvAdsBadge::OnGameEnd() {
    if (!CheckInited()) return;
    Call("AdsBadgeOnGameEnd");
    _state = CorvAdsBadgeState::Inited;
}

void CorvAdsBadge::OnUserInteraction() {
    if (CheckInited()) Call("AdsBadgeOnUserInteraction");
}

bool CorvAdsBadge::CheckInited() const {
    if (_state == CorvAdsBadgeState::None) D::LogError(D::Tag::Modules, "[CorvAdsBadge] Not inited!");
    return _state != CorvAdsBadgeState::None;
}

void CorvAdsBadge::Call(const QString& method, const QString& json) const {
    // Without JSON the method is called with no argument at all, rather than with an empty text.
    Native::Call(NativeClass::AdsBadge, method, json.isEmpty() ? Native::Arguments() : Native::Arguments{json});
    if (_isLog) D::Log(D::Tag::Modules, "[CorvAdsBadge] " + method + "(" + json + ")");
}
