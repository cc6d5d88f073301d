/*
 * Lets the hub be given all its parameter builders with one call. A new family needs both a
 * declaration here and a call in AddEventBuilders.
 */
#pragma once

// References need no more than this, so the header stays free of includes.
class Marketing;

// Each gives one family of the catalogued analytics events its parameter builders.
void AddTutorialEventBuilders(Marketing& hub);
void AddGameEventBuilders(Marketing& hub);
void AddMistakeEventBuilders(Marketing& hub);
void AddControlEventBuilders(Marketing& hub);
void AddScreenEventBuilders(Marketing& hub);
void AddEconomyEventBuilders(Marketing& hub);
void AddSeasonalEventBuilders(Marketing& hub);

inline void AddEventBuilders(Marketing& hub) {
    AddTutorialEventBuilders(hub);
    AddGameEventBuilders(hub);
    AddMistakeEventBuilders(hub);
    AddControlEventBuilders(hub);
    AddScreenEventBuilders(hub);
    AddEconomyEventBuilders(hub);
    AddSeasonalEventBuilders(hub);
}
