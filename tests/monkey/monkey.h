#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>

#include "playtest/playtest.h"
#include "support/profile.h"

// Where a monkey plays, and for how long.
struct MonkeySetting {
    uint32_t seed = 1;
    int events = 1000;
    QString device = "phone"; // One of Monkey::Devices().
};

// A player with no plan: taps, mostly on what can be tapped, drags, pinches, goes back, leaves and comes back, moves
// the clock both ways and starts the game again on the same folders. The same setting gives the same run. It stops at
// the first fault: a logged exception, a crash report, a template warning, or input that stays off for too long.
//
//     const Monkey::Report report = Monkey({.seed = 7, .events = 500}).Run();
class Monkey {
public:
    static constexpr double LongestWithoutInput = 65;

    struct Device {
        QSize window;
        bool tablet = false;
    };
    // A phone, and a tablet held both ways.
    static const std::map<QString, Device>& Devices();

    struct Report {
        int events = 0;
        int restarts = 0;
        double longestWithoutInput = 0; // In seconds of play,
        QString screensWithoutInput;    // and the stack of screens at its end.
        QStringList screens;            // Each top screen that was seen, once.
        QString fault;                  // Empty when there was none.
        QStringList lastActions;        // The actions before the fault, the latest last.
        size_t fingerprint = 0;         // Of every action and the screen that it was made on.
    };

    explicit Monkey(MonkeySetting setting);
    ~Monkey();

    Report Run();

private:
    // Each returns a line that tells what it did.
    QString Act(const Sight& sight);
    QString TapItem(const Sight& sight);
    QString TapAnywhere();
    QString Stroke(const Sight& sight);
    QString Swipe();
    QString TwoFingers(const Sight& sight);
    QString Away();
    QString JumpDate();
    QString Restart();
    QString Solve();

    void Launch(DateTime date);
    void Note(const QString& fault);
    void CheckCrashReports();
    QPointF Anywhere();
    QPointF Inside(const QRectF& rect);
    int Roll(int min, int max); // Both included.

    MonkeySetting _setting;
    std::mt19937 _chance;
    Profile _profile;
    std::optional<Playtest> _game;
    QObject _lifetime;
    Report _report;
    std::deque<QString> _actions;
    double _playedSeconds = 0; // While the game has focus.
    double _inputSeenAt = 0;
    bool _focused = true;
};
