#pragma once

class Tourist;

// The legs of the tour. Each begins with new folders. A route goes behind the player's back only to prepare what hours
// of play would have left; every screen is then reached through the window.
namespace Routes {

void FirstGame(Tourist& tourist);
void Boards(Tourist& tourist);
void Collection(Tourist& tourist);
void Settings(Tourist& tourist);
void Tutorial(Tourist& tourist);

void Offers(Tourist& tourist);
void HappyHours(Tourist& tourist);
void Rating(Tourist& tourist);

void DailyChallenge(Tourist& tourist);
void CardEvent(Tourist& tourist);
void MapEvent(Tourist& tourist);

} // namespace Routes
