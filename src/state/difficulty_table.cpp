/*
 * Builds one entry for each difficulty and hands out references to them by enum value, so callers
 * share the same entry and its files. The entries keep a reference to the game, which must outlive
 * the table.
 */
#include "state/difficulty_table.h"

// The progress keys and savegame suffixes name stored counters and the codes name package records,
// so changing one cuts an entry off from saved progress or from its levels. Only easy sets a share
// of crosses, 0.5; the rest keep 0.
DifficultyTable::DifficultyTable(GameData& game, OneLineMaps& maps)
    : _easy(game, {Difficulty::easy, "easy", "game_difficulty_1", 10, 2, "currentlvlEasy", "10x10E", 0.5F}),
      _medium(game, {Difficulty::medium, "medium", "game_difficulty_2", 10, 3, "currentlvlMed", "10x10M"}),
      _hard(game, {Difficulty::hard, "hard", "game_difficulty_3", 15, 4, "currentlvlextr", "15x15"}),
      _basic(game, {Difficulty::basic, "basic", "game_difficulty_0", 5, 1, "currentlvlbasic", "5x5"}),
      _expert(game, {Difficulty::expert, "expert", "game_difficulty_4", 20, 6, "currentlvlexpert", "20x20"}),
      _multicolor(game, {Difficulty::multicolor, "multicolor", "game_difficulty_multicolor", -1, 5,
                         "currentlvlmulticolor", "Multicolor"}),
      _oneLine(game, {Difficulty::unknown, "one_line", {}, -1, 0, "currentlvloneline", "OneLine"}, maps) {}

DifficultyData& DifficultyTable::operator[](Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::easy:
            return _easy;
        case Difficulty::medium:
            return _medium;
        case Difficulty::hard:
        case Difficulty::hard_old:
            return _hard;
        case Difficulty::basic:
            return _basic;
        case Difficulty::expert:
            return _expert;
        case Difficulty::multicolor:
            return _multicolor;
        default:
            return _oneLine;
    }
}
