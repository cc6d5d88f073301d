#pragma once

#include "marketing/marketing.h"
#include "puzzle/game_controller.h"
#include "state/game_data.h"

// The values and the groups of parameters that many analytics events share.

QString GetGameMode();
QString GetGameDifficulty();
QString GetCursoreMode();
QString GetZoomMode(GameController& game);
// "classic" or "standard".
QString GetRules(const GameController& game);
// Whole seconds.
QString GetPlayTime(GameController& game);
// Of the current seasonal event; empty when there is none.
QString GameEventId();

void AddLevelsFinished(EventParameters& parameters);
void AddLevelsStarted(EventParameters& parameters);
void AddCoinsBalance(EventParameters& parameters);

// Which level this is and how often it was tried.
void SetupLevelIdentity(EventParameters& parameters, const QString& levelId, bool daily = false);
// The same, and the controls in use.
void SetupLevelData(EventParameters& parameters, const QString& levelId, bool daily = false);
void SetupTutorialPopupData(EventParameters& parameters, const QString& levelId);
void SetupUniversalData(EventParameters& parameters, GameController& game);

// Adds one to a stored counter and gives its new value.
QString Count(const QString& key);
// Sends the event under another name; under the empty name, not at all.
void Rename(EventParameters& parameters, const QString& name);

// A builder that adds nothing unless the event comes with a game.
EventBuilder ForGame(std::function<void(EventParameters&, GameController&, const EventContext&)> builder);
