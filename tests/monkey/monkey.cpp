/*
 * Plays the game at random: each round looks at the screen, does one action chosen by weight,
 * draws once and checks for faults until one is noted or the events run out. Faults come from
 * template warnings, exceptions in the engine log, input that stays off too long, crash reports on
 * disk and errors of the driver itself. Random choices all draw on one seeded generator, so a roll
 * that is added, removed or moved changes everything after it in a run. Launch makes the game at
 * the start and again at each restart, while the report carries on.
 */
#include "monkey/monkey.h"

#include <numbers>
#include <set>

#include <QDir>

#include "base/format.h"
#include "engine/frame/clock.h"
#include "engine/io/paths.h"
#include "engine/items/canvas.h"
#include "log/engine_log.h"
#include "support/board_player.h"
#include "support/template_warning.h"

namespace {

// Beyond this number the oldest action is dropped, so a report shows only the lead-up to a fault.
constexpr size_t ActionsKept = 40;

// The template warnings heard while a monkey plays.
QStringList heardWarnings;
// The handler that was there before. Qt takes a plain function, hence these globals, and hence
// only one Monkey at a time: a second would store Hear itself here, and Hear would call itself
// without end.
QtMessageHandler passMessageOn = nullptr;

void Hear(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsTemplateWarning(type, context, message)) heardWarnings << message;
    if (passMessageOn) passMessageOn(type, context, message);
}

QString Place(QPointF point) {
    return Format("{0},{1}", qRound(point.x()), qRound(point.y()));
}

} // namespace

// The seed picks a device by its place in this sorted map, so a new entry changes which device an
// old seed plays on.
const std::map<QString, Monkey::Device>& Monkey::Devices() {
    static const std::map<QString, Device> devices{
        {"phone", {{540, 1080}, false}},
        {"portrait", {{768, 1024}, true}},
        {"landscape", {{1024, 768}, true}},
    };
    return devices;
}

// The seed is read from _setting because the parameter has been moved from by then; this needs
// _setting to be declared before _chance. Warnings heard by an earlier monkey are cleared, so they
// are not blamed on this one.
Monkey::Monkey(MonkeySetting setting) : _setting(std::move(setting)), _chance(_setting.seed) {
    heardWarnings.clear();
    passMessageOn = qInstallMessageHandler(Hear);
    EngineLog::MessageReceived().Connect(&_lifetime, [this](const EngineLog::Entry& entry) {
        if (entry.type == EngineLog::Type::Exception) Note("An exception escaped: " + entry.message);
    });
}

// The game goes first, while Hear is still installed, and only then does the former handler come
// back.
Monkey::~Monkey() {
    _game.reset();
    qInstallMessageHandler(passMessageOn);
}

Monkey::Report Monkey::Run() {
    std::set<QString> screens;
    try {
        Launch(DateTime(2025, 1, 1, Roll(0, 23), Roll(0, 59)).AddDays(Roll(0, 3 * 365)));
        while (_report.events < _setting.events && _report.fault.isEmpty()) {
            const Sight sight = _game->Look();
            screens.insert(sight.Top());
            const QString action = Act(sight);
            _game->Draw(); // Once an action, not every frame: the painting is played too, at a fraction of the cost.
            ++_report.events;
            _actions.push_back(action);
            if (_actions.size() > ActionsKept) _actions.pop_front();
            // Each hash is seeded with the one before, so the result depends on every step and on
            // their order. The screen is the one seen before the action.
            _report.fingerprint = qHash(sight.Top() + ": " + action, _report.fingerprint);

            if (!heardWarnings.isEmpty()) Note("A template warning: " + heardWarnings.first());
            const double withoutInput = _playedSeconds - _inputSeenAt;
            if (withoutInput > _report.longestWithoutInput) {
                _report.longestWithoutInput = withoutInput;
                _report.screensWithoutInput = _game->Look().screens.join(" / ");
            }
            // The screens named are those of this moment: the first value over the limit is also a
            // new longest, recorded just above.
            if (withoutInput > LongestWithoutInput)
                Note(Format("Input has been off for {0} s, on {1}", qRound(withoutInput), _report.screensWithoutInput));
        }
        // The game is closed before the folder is searched, so a crash while closing is found too.
        _game.reset();
        CheckCrashReports();
    } catch (const std::exception& error) {
        Note("The driver failed: " + QString(error.what()));
    }
    _report.screens = QStringList(screens.begin(), screens.end());
    _report.lastActions = QStringList(_actions.begin(), _actions.end());
    return _report;
}

QString Monkey::Act(const Sight& sight) {
    // The limits add up, so the share of an action is the gap to the limit before it: 430 in 1000
    // for tapping an item, 70 for a wait (870 to 939), 5 for a restart and 10 for solving.
    const int roll = Roll(0, 999);
    if (roll < 430) return TapItem(sight);
    if (roll < 530) return TapAnywhere();
    if (roll < 680) return Stroke(sight);
    if (roll < 760) return Swipe();
    if (roll < 810) return TwoFingers(sight);
    if (roll < 870) {
        _game->Back();
        return "back";
    }
    if (roll < 940) {
        const double seconds = Roll(1, 40) / 10.0;
        _game->Wait(seconds);
        return Format("wait {0} s", seconds);
    }
    if (roll < 965) return Away();
    if (roll < 985) return JumpDate();
    if (roll < 990) return Restart();
    return Solve();
}

QString Monkey::TapItem(const Sight& sight) {
    const QRectF window({}, Devices().at(_setting.device).window);
    std::vector<const SeenItem*> targets;
    for (const SeenItem& item : sight.items) {
        if (item.tappable && window.intersects(item.rect)) targets.push_back(&item);
    }
    if (targets.empty()) return TapAnywhere();
    const SeenItem& target = *targets[Roll(0, int(targets.size()) - 1)];
    // Aims at the visible part only. On a window 540 wide, an item from 500 to 600 is touched
    // between 504 and 536.
    const QPointF point = Inside(target.rect & window);
    const QString name = target.name.isEmpty() ? target.text : target.name;
    // Five times out of six a tap, otherwise a hold of 0.2 to 1.5 seconds.
    if (Roll(0, 5) > 0) {
        _game->Tap(point);
        return Format("tap {0} at {1}", name, Place(point));
    }
    const double seconds = Roll(2, 15) / 10.0;
    _game->Down(0, point);
    _game->Wait(seconds);
    _game->Up(0);
    return Format("hold {0} at {1} for {2} s", name, Place(point), seconds);
}

QString Monkey::TapAnywhere() {
    const QPointF point = Anywhere();
    _game->Tap(point);
    return "tap at " + Place(point);
}

QString Monkey::Stroke(const Sight& sight) {
    // Also keeps the divisions below away from a missing board.
    if (!sight.input || !sight.board || sight.board->view.isEmpty()) return Swipe();
    const SeenBoard& board = *sight.board;
    // The size of a cell comes from the whole board, but the stroke starts in the part that is in
    // view.
    const QSizeF cell(board.rect.width() / board.Size().width(), board.rect.height() / board.Size().height());
    const QPointF from = Inside(board.view);
    // At most half the longer side: on a board of 10 by 15, from 0 to 7 cells. With 0 the finger
    // goes down and up on the spot.
    const int cells = Roll(0, std::max(board.Size().width(), board.Size().height()) / 2);
    const bool across = Roll(0, 1) == 0;
    const int sign = Roll(0, 1) == 0 ? -1 : 1;
    const QPointF to =
        from + QPointF(across ? sign * cells * cell.width() : 0, across ? 0 : sign * cells * cell.height());
    // Two frames for each cell and one more, so 7 cells take 15 frames.
    _game->Drag(from, to, 1 + 2 * cells);
    return Format("stroke {0} to {1}", Place(from), Place(to));
}

QString Monkey::Swipe() {
    const QPointF from = Anywhere();
    // Half of the swipes are short, at most 150 either way from the start, and these may end
    // outside the window.
    const QPointF to = Roll(0, 1) == 0 ? Anywhere() : from + QPointF(Roll(-150, 150), Roll(-150, 150));
    const int frames = Roll(1, 30);
    _game->Drag(from, to, frames);
    return Format("swipe {0} to {1} in {2} frames", Place(from), Place(to), frames);
}

// A pinch, a spread or a pan, on the board if there is one.
QString Monkey::TwoFingers(const Sight& sight) {
    const QPointF centre = sight.board && !sight.board->view.isEmpty() ? Inside(sight.board->view) : Anywhere();
    const double angle = Roll(0, 359) * std::numbers::pi / 180;
    // Reach goes from the centre to one finger, so the two start 40 to 400 apart, on opposite
    // sides.
    const QPointF reach = QPointF(std::cos(angle), std::sin(angle)) * Roll(20, 200);
    const double scale = Roll(3, 25) / 10.0;
    const QPointF shift(Roll(-120, 120), Roll(-120, 120));
    const int frames = Roll(2, 20);
    _game->Down(0, centre - reach);
    _game->Down(1, centre + reach);
    for (int frame = 1; frame <= frames; ++frame) {
        const double done = double(frame) / frames;
        const QPointF now = centre + shift * done;
        // Grows evenly from reach to reach times scale. With a reach of 100 and a scale of 2.5 it
        // is 175 halfway and 250 at the end; a scale below 1 pinches.
        const QPointF spread = reach * (1 + (scale - 1) * done);
        _game->Move(0, now - spread);
        _game->Move(1, now + spread);
    }
    // Either finger may leave first, so the game meets both orders.
    const int first = Roll(0, 1);
    _game->Up(first);
    _game->Up(1 - first);
    return Format("two fingers at {0}, scale {1}, shift {2}, in {3} frames", Place(centre), scale, Place(shift),
                  frames);
}

// The player leaves the game, perhaps for days, and comes back.
QString Monkey::Away() {
    const double seconds = Roll(1, 80) / 10.0;
    // Half of the absences change no date; the others last from 1 to 72 hours.
    const double days = Roll(0, 1) == 0 ? 0 : Roll(1, 72) / 24.0;
    _game->Focus(false);
    // Tells the step counter in Launch that the wait below is neither played time nor time without
    // input.
    _focused = false;
    _game->Wait(seconds);
    _game->SetDate(Time::UtcNow().AddDays(days));
    _game->Focus(true);
    _focused = true;
    return Format("away {0} s and {1} days", seconds, days);
}

// From a minute to over a year, either way, and kept within years that a player might set.
QString Monkey::JumpDate() {
    // The exponent is drawn evenly, so small jumps come as often as large ones: -300 gives 0.001
    // days, about 86 seconds, 0 gives one day and 260 gives about 398 days.
    double days = std::pow(10, Roll(-300, 260) / 100.0);
    if (Roll(0, 1) == 0) days = -days;
    const DateTime now = Time::UtcNow();
    // Turning round is enough: the years allowed span far more than one jump, so from a date
    // within them, one of the two directions stays inside.
    if (!(DateTime(2020, 1, 1) < now.AddDays(days) && now.AddDays(days) < DateTime(2035, 1, 1))) days = -days;
    _game->SetDate(now.AddDays(days));
    _game->Frame();
    return Format("date {0} days to {1}", days, now.AddDays(days).ToIso());
}

QString Monkey::Restart() {
    // Read before the game closes and handed to the next one, so a date that was jumped to
    // survives the restart.
    const DateTime now = Time::UtcNow();
    _game.reset();
    CheckCrashReports();
    Launch(now);
    ++_report.restarts;
    return "restart";
}

QString Monkey::Solve() {
    try {
        BoardPlayer(*_game).Solve();
        return "solve";
    } catch (const std::exception& error) {
        // A board that cannot be solved is no fault. The reason, cut to 80 characters, only
        // becomes part of the action's text.
        return "solve, but " + QString(error.what()).left(80);
    }
}

void Monkey::Launch(DateTime date) {
    const Device& device = Devices().at(_setting.device);
    // Each game gets a seed of its own from the run's generator, so a restart does not repeat the
    // game before it.
    _game.emplace(
        PlaytestOptions{.date = date, .window = device.window, .tablet = device.tablet, .seed = uint32_t(_chance())});
    _focused = true;
    // Played time runs on across restarts, but the time without input starts afresh with each
    // game.
    _inputSeenAt = _playedSeconds;
    _game->StepEnded.Connect(&_lifetime, [this](bool) {
        if (_focused) _playedSeconds += Player::FrameSeconds;
        const Canvas* top = Sight::TopCanvas();
        // Input counts as seen while the game is out of focus or its top canvas accepts it. With
        // no canvas at all, it counts as off.
        if (!_focused || (top && top->IsInputEnabled())) _inputSeenAt = _playedSeconds;
    });
}

void Monkey::Note(const QString& fault) {
    // Only the first fault is kept, so one that follows in the same step or while closing cannot
    // hide it.
    if (_report.fault.isEmpty()) _report.fault = fault;
}

void Monkey::CheckCrashReports() {
    const QDir folder(Paths::State("crashes"));
    const QStringList reports = folder.entryList({"crash-*.json"}, QDir::Files, QDir::Name);
    // A folder that does not exist gives an empty list and so no fault.
    if (!reports.isEmpty()) Note("A crash report was written: " + reports.first());
}

QPointF Monkey::Anywhere() {
    const QSize window = Devices().at(_setting.device).window;
    return {double(Roll(0, window.width() - 1)), double(Roll(0, window.height() - 1))};
}

// Mostly away from the edges, where a finger aims.
QPointF Monkey::Inside(const QRectF& rect) {
    // Ten to ninety per cent along each side, drawn separately for width and height.
    return rect.topLeft() + QPointF(rect.width() * Roll(10, 90) / 100.0, rect.height() * Roll(10, 90) / 100.0);
}

int Monkey::Roll(int min, int max) {
    // Both ends are included, and min must not exceed max, so callers check for empty lists first.
    // The standard leaves the method to the library, so the same seed may play differently with
    // another one.
    return std::uniform_int_distribution(min, max)(_chance);
}
