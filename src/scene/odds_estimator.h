#pragma once

// The odds of each skill offer: for each of the three offered skills and for no new skill, the share of
// won fights among many played from a copy of the game at its learn window, each in a worker game with
// presentation off and its own seeded streams. The work runs on worker threads and is handed to the game
// on its own thread; in the browser build, which has no threads, it runs in small slices from poll().

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "progression/odds_state.h"

class GameHost;

// The figures of one offer.
struct OfferOdds {
    std::uint64_t offer = 0;  // the serial of the offer they belong to
    int fights = 0;           // fights played for each figure
    std::array<int, kOddsFigures> wins{};
    double winRate(int figure) const;
};

// One sample on a worker host, from the calling thread's clones of the state's pools: true when the player
// wins the fight (a fight still running at the frame limit counts as not won).
bool playOddsSample(GameHost& worker, const OddsState& state, const OddsPools& pools, int figure, int index);

// A line that a sample's fight logged.
struct OddsLogLine {
    long long sample = 0;
    platform::LogLevel level = platform::LogLevel::Warning;
    std::string text;
};

// Plays `fights` samples of every figure on `threads` threads and counts the wins. The counts depend only
// on the state, never on the number of threads. Checks `cancel` between fights: once set, it stops and
// returns nothing. `lines`, when given, receives what the fights logged, each distinct line once in the
// order of the samples (so the same for any number of threads).
std::optional<std::array<int, kOddsFigures>> countOddsWins(const OddsState& state, int fights, int threads,
                                                           const std::atomic<bool>* cancel = nullptr,
                                                           std::vector<OddsLogLine>* lines = nullptr);

// The threads the odds use by default: every core but the one the game runs on (at least one, at most
// eight); one in the browser build.
int defaultOddsThreads();

class OddsEstimator {
public:
    // Fights per figure: enough for a figure within about 3.5 points (one standard error at worst), and well
    // under a second of work for all four on one phone-class core.
    static constexpr int kFightsPerFigure = 200;

    // What the fights log, and a failure of the work, reach `log` on the game's thread (in poll() or wait())
    // when the figures are handed out; the lines of cancelled work are dropped with it.
    explicit OddsEstimator(int threads, int fightsPerFigure = kFightsPerFigure,
                           platform::Log log = platform::Log());
    // Cancels what runs and waits for it (at most the fight each thread is in).
    ~OddsEstimator();
    OddsEstimator(const OddsEstimator&) = delete;
    OddsEstimator& operator=(const OddsEstimator&) = delete;

    // Starts the figures of offer `offer`; work for an earlier offer is cancelled, and its figures are never
    // handed out.
    void start(OddsState state, std::uint64_t offer);
    void cancel();
    // The offer being worked on or whose figures wait to be handed out or were handed out last.
    std::optional<std::uint64_t> offer() const;
    // The figures of the current offer once ready, handed out once.
    std::optional<OfferOdds> poll();
    // Waits until the figures of the current offer are ready and hands them out; nothing when no offer is
    // being worked on, or the work failed.
    std::optional<OfferOdds> wait();

private:
    struct Job;
    void retire();
    int threads_;
    int fights_;
    platform::Log log_;
    std::shared_ptr<Job> job_;
    std::vector<std::shared_ptr<Job>> retiring_;
};
