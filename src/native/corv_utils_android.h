#pragma once

#include <QObject>
#include <QStringList>

#include "native/i_corv_utils.h"
#include "native/invokation_with_callback.h"
#include "native/rate_screens.h"

// The utilities bridge: app sessions, A/B groups, the rate dialog, cross-promotion, consent, the system UI, the
// storage permission and facts about the device. Facts that cannot change are asked for once per run.
//
// A failing call throws, except where an operation names a fallback.
class CorvUtilsAndroid final : public ICorvUtils {
public:
    explicit CorvUtilsAndroid(QStringList activeAbTests);

    bool IsInited() const override { return _isInited; }
    void InitUtils(bool isLogEnabled) override;

    bool ShowRateDialog(int delayMilliseconds, std::function<void()> onComplete) override;
    // Without rate screens the device's own dialog is used.
    void SetRateScreens(IRateScreens* screens) { _rateScreens = screens; }
    RateDialogType RateType() const;
    // The number of finished levels from which the chosen dialog may show.
    int RateStart() const;

    // Both answer false when the call fails.
    bool ShowCrossPromo() override;
    bool ShowCrossPromoRewarded(std::function<void()> onComplete);

    // Completes a rewarded cross-promotion.
    void OnRewardedSuccess();

    bool AbTestsLoaded() override;
    QString GetAbGroup(const QString& test) override;
    void ApplyAbGroup(const QString& test, const QString& group) override;

    void ShowPrivacySettings() override;
    static void ShowTermsOfService();
    static void SendConsentEvent(const QString& eventName);
    static void SetAdsStatus(bool adsRemoved);

    // `onComplete` runs when the device answers.
    void InitSystemUi(bool fullscreen, std::function<void()> onComplete);
    // 2 or more: granted. 1: may still be asked for. Otherwise it must be switched on in the system's settings.
    static int GetStoragePermissionState();
    void OpenSettings(std::function<void()> onComplete);
    void OpenStoragePermissionDialog(std::function<void()> onComplete);

    // Falls back on the size of the screen.
    bool IsTablet() override;
    // Falls back on false.
    bool AutoRotationEnabled() override;
    int GetFirstDayOfWeek() override;
    qint64 GetDaysFromInstall() override;
    // Both fall back on -1.
    qint64 GetLastAnrTime() override;
    qint64 GetLastCrashTime() override;
    static bool IsEmojiSafe();
    // In inches: what the device reports, else `fallback`, else that of a small phone.
    static float GetDiagonal(const std::function<float()>& fallback = {});
    static float DeviceDiagonal();
    static float GetDensity();
    static qint64 VersionCode();
    static void ForceCrash();

private:
    void ListenToAnswers();

    QStringList _activeAbTests;
    IRateScreens* _rateScreens = nullptr;
    InvokationWithCallback _pendingCalls;
    std::function<void()> _rateOnComplete;
    std::function<void()> _crossPromoReward;
    std::function<void()> _onSystemUiInited;
    bool _isInited = false;
    QObject _lifetime;
};
