#pragma once

class GameController;

// Tells everyone who keeps count that the game's picture is solved: the statistics, analytics, the economy, the
// reminders and the player's progress through the levels.
void RecordVictory(GameController& game);
