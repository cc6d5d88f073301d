#pragma once

#include <gtest/gtest.h>

#include "puzzle/game_controller.h"
#include "state/game_data.h"
#include "support/board_player.h"
#include "support/level_shortcut.h"
#include "support/profile.h"
#include "ui/menu_controller.h"

// The whole game on a fresh profile, with a level on the screen once Open has been called.
class GameFixture : public testing::Test {
protected:
    void Launch(const PlaytestOptions& options = {}) {
        player.reset();
        game.reset();
        game.emplace(options);
    }

    void Open(int size, Difficulty difficulty = Difficulty::multicolor) {
        if (!game) Launch();
        OpenLevel(*game, size, difficulty);
        player.emplace(*game);
        game->Wait(1); // The hearts drop in.
    }

    // From the start screen, back into the game that was left.
    void Continue() {
        game->Await("Main Menu");
        game->Press("play");
        game->Await("Game");
        player.emplace(*game);
    }

    SeenBoard Seen() const { return player->Board(); }
    QColor PixelOf(QPoint cell) { return game->Screenshot().pixelColor(Seen().Centre(cell).toPoint()); }
    size_t Fired(const QString& event) const { return profile.Events(event).size(); }

    static GameController& Controller() {
        return *MenuController::Instance().GetActiveScreen("Game")->findChild<GameController*>();
    }
    static int FullHearts() { return CountDrawings(MenuController::Instance().GetActiveScreen("Game"), "icons/heart"); }

    // The ends of `length` unchecked cells side by side that are all empty in the picture.
    std::pair<QPoint, QPoint> EmptyRun(int length) const {
        const std::vector<QPoint> cells = player->EmptyCells();
        for (size_t i = 0; i + length <= cells.size(); ++i)
            if (cells[i + length - 1] == cells[i] + QPoint(length - 1, 0)) return {cells[i], cells[i + length - 1]};
        throw std::runtime_error("The picture has no such run.");
    }

    Profile profile;
    std::optional<Playtest> game;
    std::optional<BoardPlayer> player;

private:
    static int CountDrawings(const QQuickItem* item, const QString& source) {
        if (!item->isVisible()) return 0;
        int count = item->property("source") == source ? 1 : 0;
        for (const QQuickItem* child : item->childItems()) count += CountDrawings(child, source);
        return count;
    }
};
