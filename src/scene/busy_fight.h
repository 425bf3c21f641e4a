#pragma once

// Busy fights, for the frame benchmark and the screenshots: both fighters attack many times a second,
// poison each other and fill their energy fast.

#include <cstdint>

class GameHost;

// Starts the game (consent taken as given), shows the fight screen and starts one busy fight, with enough
// life on both sides to keep going for minutes.
void startBusyFight(GameHost& host);

// Busy fights back to back at x4 through everything a run does between them, as a player would see it:
// each fight's end and its save, the learn window, a card's choice (which starts the next fight), a map's
// end and the next run. Every fight is made busy as it starts; the enemy falls after a few seconds.
class BusyRun {
public:
    // Starts the game (consent taken as given) and the first run.
    explicit BusyRun(GameHost& host);
    // Plays the player's part before a frame: a card chosen after the learn window has been seen a moment,
    // the next run started from the main screen, a new fight made busy.
    void tend();
    int fightsStarted() const { return fights_; }

private:
    GameHost& host_;
    std::uint64_t busySerial_ = 0;
    int offerFrames_ = 0;
    int mainFrames_ = 0;
    int fights_ = 0;
};
