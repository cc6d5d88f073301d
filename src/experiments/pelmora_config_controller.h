#pragma once

#include <functional>
#include <optional>

#include "base/json.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "experiments/rate_us_controller.h"
#include "native/config_controller.h"

// The way to the remote configuration for everything that it steers. It starts the bridge on first use.
class PelmoraConfigController : public Singleton<PelmoraConfigController> {
public:
    static void Init();

    // An int, a float or a QString. The first answer, default included, holds until the next app session.
    template <typename T>
    static T GetConfigValue(const QString& key, const T& defaultValue);

    // The key's JSON value as a T: a Json, or anything that one converts to. A value that is missing, or that cannot
    // be read and is logged, gives the default. Never memoised.
    template <typename T>
    static T GetCustomConfigValue(const QString& key, T defaultValue) {
        ReadJson(key, [&](const Json& value) { defaultValue = value.get<T>(); });
        return defaultValue;
    }

    // The key's JSON text; empty when there is none.
    static QString GetJson(const QString& key);

    static RateUsController& RateUs();

    // A new app session has begun: settings made from remote values are due to be read again.
    Signal<> OnValuesDropped;

private:
    static void ReadJson(const QString& key, const std::function<void(const Json&)>& read);
    static IConfigController& Bridge();
    void OnSessionStarted();

    ConfigControllerAndroid _configController;
    std::optional<RateUsController> _rateUsController;
    QObject _lifetime;
};
