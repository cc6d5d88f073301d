/*
 * Serves remote values through one bridge, started by whichever call comes first. Plain values are
 * remembered in CachedInfo, while JSON is fetched from the bridge each time. A new session drops
 * the remembered values, refreshes the rating settings and then tells the listeners.
 */
#include "experiments/pelmora_config_controller.h"

#include "base/format.h"
#include "log/d.h"
#include "native/app_events.h"
#include "store/cached_info.h"

namespace {

constexpr char MemoPrefix[] = "PELMORA_CONFIG_CONTROLLER_KEY_";

} // namespace

void PelmoraConfigController::Init() {
    PelmoraConfigController& self = Instance();
    // The rating controller also marks that Init has run. Each access to the bridge comes through
    // here, and without this return each would connect to the session signal again.
    if (self._rateUsController) return;
    self._configController.Init(false);
    // Its constructor reads settings from the bridge at once, so the bridge is initialised first.
    self._rateUsController.emplace(self._configController);
    AppEvents::Instance().OnSessionStarted.Connect(&self._lifetime, [&self] { self.OnSessionStarted(); });
}

template <typename T>
T PelmoraConfigController::GetConfigValue(const QString& key, const T& defaultValue) {
    IConfigController& bridge = Bridge();
    const T value = CachedInfo::Get<T>(MemoPrefix + key, [&] { return bridge.GetConfigValue(key, defaultValue); });
    D::Log(D::Tag::Config, Format("[Config] Value '{0}' => '{1}' ", key, value));
    return value;
}

template int PelmoraConfigController::GetConfigValue(const QString&, const int&);
template float PelmoraConfigController::GetConfigValue(const QString&, const float&);
template QString PelmoraConfigController::GetConfigValue(const QString&, const QString&);

QString PelmoraConfigController::GetJson(const QString& key) {
    return Bridge().GetJson(key);
}

RateUsController& PelmoraConfigController::RateUs() {
    Init();
    return *Instance()._rateUsController;
}

void PelmoraConfigController::ReadJson(const QString& key, const std::function<void(const Json&)>& read) {
    const QString text = GetJson(key);
    if (text.trimmed().isEmpty()) return;
    try {
        const std::optional<Json> value = ParseJson(text);
        if (!value) throw std::runtime_error("not JSON");
        // A value of the wrong type throws inside read, before the caller's default is
        // overwritten, and is logged below.
        if (!value->is_null()) read(*value);
    } catch (const std::exception& failure) {
        D::LogError(D::Tag::Config, "[Config] Couldn't parse parameter: " + key + ". Error: " + failure.what());
    }
}

IConfigController& PelmoraConfigController::Bridge() {
    Init();
    return Instance()._configController;
}

void PelmoraConfigController::OnSessionStarted() {
    // This comes first because the steps below read values again; rate_module_logic would
    // otherwise still be last session's.
    CachedInfo::ClearAll(MemoPrefix);
    _rateUsController->OnSessionStarted();
    OnValuesDropped.Emit();
}
