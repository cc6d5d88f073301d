#pragma once

#include "host/cards/host_cards.h"
#include "host/host_config.h"
#include "host/method_table.h"
#include "host/services/advertising.h"
#include "host/services/analytics_log.h"
#include "host/services/app_sessions.h"
#include "host/services/crash_reports.h"
#include "host/services/device_facts.h"
#include "host/services/install_record.h"
#include "host/services/notification_plan.h"
#include "host/services/pages.h"
#include "host/services/remote_values.h"
#include "host/services/session_bus.h"

// The desktop's side of the native port: while it lives, it answers the game's calls. Each service enters its own
// methods in one table. Nothing leaves the machine unless config.json gives an address.
class DesktopHost final : public NativeHost {
public:
    explicit DesktopHost(bool tablet);
    ~DesktopHost() override;

    NativeValue Call(const NativeCall& call) override { return _methods.Call(call); }

    const HostConfig& Config() const { return _config; }
    // The host's cards take their texts from the game's translations.
    void SetTranslator(HostCards::Translator translate) { _cards.SetTranslator(std::move(translate)); }

private:
    void AddAbTests();
    void AddWindow();
    void AddAbsentServices();

    HostConfig _config;
    MethodTable _methods;
    HostCards _cards;
    SessionBus _bus;
    InstallRecord _install{_methods};
    DeviceFacts _device;
    AppSessions _sessions{_methods};
    RemoteValues _remote{_methods, _config, _sessions.Resumed};
    Advertising _advertising{_methods, _config.ads, _cards, _device};
    AnalyticsLog _analytics{_methods};
    NotificationPlan _notifications{_methods};
    Pages _pages{_methods, _config.pages, _cards};
    CrashReports _crashes{_methods, _install};
};
