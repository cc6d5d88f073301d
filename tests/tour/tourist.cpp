/*
 * Drives one game through the steps that routes share and reports each stop to the handler. The
 * profile outlives a launch, so a route can launch again on the same folders, while starting
 * afresh replaces them.
 */
#include "tour/tourist.h"

#include "state/game_data.h"
#include "support/board_player.h"

Tourist::Tourist(TourSetting setting, StopHandler onStop) : _setting(std::move(setting)), _onStop(std::move(onStop)) {
    StartAfresh();
}

void Tourist::StartAfresh(const Json& config) {
    // The game has to go before the folders it runs on are replaced.
    _game.reset();
    _profile.emplace().WriteConfig(config);
    qputenv("LANG", _setting.locale.toUtf8() + ".UTF-8");
}

void Tourist::Launch(DateTime date) {
    _game.reset();
    _game.emplace(PlaytestOptions{.date = date, .window = _setting.window, .tablet = _setting.tablet});
    if (_setting.onLaunch) _setting.onLaunch(*_game);
}

void Tourist::Arrive(DateTime date) {
    Launch(date);
    // Set before the wait, since a player without this flag is taken from the splash into a game.
    GameData::Instance().SetMulticolorTutorShown(true);
    _game->Wait(3);
}

void Tourist::DismissEventNews() {
    // Several of these popups may follow one another. The wait at the end gives the next one time
    // to appear before the loop looks again.
    while (_game->Look().Top() == "Custom Popup") {
        _game->Await("Custom Popup");
        _game->Press(Sees("cancel") ? "cancel" : "action");
        _game->Wait(1);
    }
}

void Tourist::Press(std::initializer_list<const char*> controls) {
    for (const char* control : controls) _game->Press(control);
}

void Tourist::AwaitSight(const QString& nameOrKey) {
    if (!_game->WaitUntil([&] { return Sees(nameOrKey); })) throw std::runtime_error("No " + nameOrKey.toStdString());
}

void Tourist::Win() {
    BoardPlayer(*_game).Solve();
}

void Tourist::Visit(const QString& screen, const QString& detail, double restSeconds) {
    _game->Await(screen, 20);
    _game->Wait(restSeconds);
    Stop(detail);
}

// Builds captions such as "Game" or "Game: paused". The handler is called unchecked, so it must
// not be empty.
void Tourist::Stop(const QString& detail) {
    const QString screen = _game->Look().Top();
    _onStop(detail.isEmpty() ? screen : screen + ": " + detail, *_game);
}
