#pragma once

#include "playtest/playtest.h"

// Carries out one line of the playtest program's input and gives its answer; a bad line gives {"error": "..."}.
Json RunCommand(Playtest& game, const QString& line);
