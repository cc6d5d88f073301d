/*
 * Wires the members of App together in its constructor, shows the window last, and on destruction
 * quits the state before the stage is cleared.
 */
#include "app/app.h"

#include "analytics/event_builders.h"

// Members are initialised in the order of their declaration, so _host is ready when _assetProvider
// reads the content server from it.
App::App(const AppOptions& options)
    : _engine(options.engine),
      _host(options.tablet),
      _assetProvider({.serverAddress = _host.Config().contentServer.toString(),
                      .remoteText = PelmoraConfigController::GetConfigValue<QString>}) {
    _host.SetTranslator([](RichText& label, const QString& key) {
        LocalizationManager::UpdateFontIfNeeded(&label);
        label.SetText(LocalizationManager::GetTranslation(key));
    });
    // Read at each call, so later balance changes count.
    _gameData.StartCoinsSource = [this] { return _economy.Balance().Economics.StartCoins; };
    AppEvents::CorvUtils().SetRateScreens(&_rateScreens);
    _menu.OnDailyTabChosen.Connect(&_lifetime, [this] { _daily.source = Corvane::DailyChallenge::DCSource::Main; });
    AddEventBuilders(_marketing);
    _marketing.SetReminderPlanner(&_reminders);
    _engine.window.setTitle("Pelmora");
    _engine.window.SetPortraitOnly(!options.tablet);
    _engine.window.show();
}

App::~App() {
    _engine.state.Quit();
    // Screens use the objects above while they are destroyed, so they go first.
    _engine.window.ClearStage();
}
