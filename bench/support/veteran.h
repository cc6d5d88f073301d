#pragma once

#include "base/date_time.h"

// Both prepare the current Profile, while no game runs, for a player who is past the first lessons on `today`.

void InstallNewPlayer(DateTime today);
// Has solved every daily challenge and every level of every event in the three years before, and has all the awards.
void InstallVeteran(DateTime today);
