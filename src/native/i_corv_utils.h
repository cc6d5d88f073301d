#pragma once

#include <functional>

#include <QString>

#include "base/signal.h"

// The device's view of an app session. Only `started` begins a new one.
enum class CorvSessionState { started, merged, may_stop, stopped };

QString ToString(CorvSessionState state);
// Out of an answer of the lifecycle plugin.
CorvSessionState ReadSessionState(const QString& message);

// The device's utilities as the rest of the game sees them.
class ICorvUtils {
public:
    virtual ~ICorvUtils() = default;

    Signal<CorvSessionState> SessionStateChanged;

    virtual bool IsInited() const = 0;
    virtual void InitUtils(bool isLogEnabled) = 0;

    // True when a dialog is on its way; only then does `onComplete` run, once the dialog is done.
    virtual bool ShowRateDialog(int delayMilliseconds, std::function<void()> onComplete) = 0;
    virtual bool ShowCrossPromo() = 0;
    virtual void ShowPrivacySettings() = 0;

    virtual bool AbTestsLoaded() = 0;
    // Empty when the service has no group for the test.
    virtual QString GetAbGroup(const QString& test) = 0;
    virtual void ApplyAbGroup(const QString& test, const QString& group) = 0;

    virtual bool IsTablet() = 0;
    virtual bool AutoRotationEnabled() = 0;
    // 0 is Sunday, 1 Monday.
    virtual int GetFirstDayOfWeek() = 0;
    virtual qint64 GetDaysFromInstall() = 0;
    // Seconds since the app last stopped responding, or last crashed; -1 when it never did.
    virtual qint64 GetLastAnrTime() = 0;
    virtual qint64 GetLastCrashTime() = 0;
};
