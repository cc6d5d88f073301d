// Plays for long in a process of its own, so that its memory is the game's alone, and prints that in megabytes.
//
//     long_play tour      the peak over the whole tour
//     long_play levels    what is resident after 20 levels, and after 200

#include <cstdio>

#include "playtest/headless.h"
#include "state/game_data.h"
#include "support/board_player.h"
#include "support/process_memory.h"
#include "tour/tour.h"

namespace {

// Items take their memory when they are first drawn, so a part of the frames shows all of it in far less time.
void DrawEveryNthFrame(Playtest& game, int period) {
    game.StepEnded.Connect(&game, [&game, period, frame = 0](bool) mutable {
        if (++frame % period == 0) game.Draw();
    });
}

void WalkTheTour() {
    const Tour::Report report = Tour({.onLaunch = [](Playtest& game) { DrawEveryNthFrame(game, 10); }}).Walk();
    if (!report.faults.isEmpty()) throw std::runtime_error(report.faults.join('\n').toStdString());
    std::printf("%f\n", ProcessMegabytes("VmHWM"));
}

// Past the win screen, and whatever offer, gift or question it brings.
void GoOnToTheNextLevel(Playtest& game) {
    game.Wait(2);
    for (int tries = 0; tries < 100 && game.Look().Top() != "Game"; ++tries) {
        const Sight sight = game.Look();
        for (const char* name : {"continue", "cancel", "close", "action"}) {
            const SeenItem* button = sight.input ? sight.Find(name) : nullptr;
            if (!button) continue;
            game.Tap(button->rect.center());
            break;
        }
        game.Wait(1);
    }
}

void PlayLevels() {
    const Profile profile;
    Playtest game;
    DrawEveryNthFrame(game, 120);
    for (int level = 1; level <= 200; ++level) {
        BoardPlayer(game).Solve();
        GoOnToTheNextLevel(game);
        if (GameData::Instance().DifficultyInfo().Progress() != level) throw std::runtime_error("A level was not won");
        if (level == 20 || level == 200) std::printf("%f\n", ProcessMegabytes("VmRSS"));
    }
}

} // namespace

int main(int argc, char** argv) try {
    const std::string_view what = argc == 2 ? argv[1] : "";
    if (what != "tour" && what != "levels") throw std::runtime_error("Usage: long_play tour|levels");
    const HeadlessApplication application;
    what == "tour" ? WalkTheTour() : PlayLevels();
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}
