#pragma once

// A fight at its busiest, for the frame benchmark and the screenshots: both fighters attack many times a
// second, poison each other and fill their energy fast, with enough life to keep going for minutes.

class GameHost;

// Starts the game (consent taken as given), shows the fight screen and starts the busy fight.
void startBusyFight(GameHost& host);
