#include "scene/odds_estimator.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <iterator>
#include <string>
#include <utility>

#include "platform/log.h"
#include "scene/duel.h"
#include "scene/game_host.h"

#ifndef __EMSCRIPTEN__
#include <thread>

#include "platform/share_out.h"
#endif

namespace {

// The longest sample fight: ten minutes of game time, far past sudden death.
constexpr int kMaxSampleFrames = 36000;

// A fight per sample index: figure by figure, each figure's samples in a row.
struct Sample {
    int figure;
    int index;
};
Sample sampleAt(long long i, int fights) {
    return {static_cast<int>(i / fights), static_cast<int>(i % fights)};
}

long long sampleCount(int fights) {
    return static_cast<long long>(fights) * kOddsFigures;
}

constexpr const char* kEstimateFailed = "the odds of the offer could not be estimated: ";

}  // namespace

int defaultOddsThreads() {
#ifdef __EMSCRIPTEN__
    return 1;
#else
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 8);
#endif
}

double OfferOdds::winRate(int figure) const {
    if (fights <= 0 || figure < 0 || figure >= kOddsFigures) return 0.0;
    return static_cast<double>(wins[static_cast<std::size_t>(figure)]) / fights;
}

bool playOddsSample(GameHost& worker, const OddsState& state, const OddsPools& pools, int figure, int index) {
    const DuelResult result = playDuel(
        worker, [&](C_Fight& g) { return placeOddsFight(g, state, pools, figure); },
        oddsSampleSeed(state, figure, index), kMaxSampleFrames);
    return result.winner == 0;
}

namespace {

// One odds thread's own: its worker game, its clones of the state's pools, and what its fights logged, each
// line with the sample it came from.
struct OddsWorker {
    explicit OddsWorker(const OddsState& state)
        : duel([this](platform::LogLevel level, const std::string& text) {
              lines.push_back(OddsLogLine{sample, level, text});
          }),
          pools(cloneOddsPools(state)) {}
    OddsWorker(OddsWorker&&) = delete;
    long long sample = 0;
    std::vector<OddsLogLine> lines;
    DuelWorker duel;
    OddsPools pools;
};

// Plays sample i of `fights` a figure and counts a win into its figure.
void playSampleInto(OddsWorker& worker, const OddsState& state, int fights, long long i,
                    std::array<int, kOddsFigures>& wins) {
    const Sample s = sampleAt(i, fights);
    worker.sample = i;
    if (playOddsSample(*worker.duel.host, state, worker.pools, s.figure, s.index))
        ++wins[static_cast<std::size_t>(s.figure)];
}

// The lines of many fights in the order of their samples, each distinct line once (every fight of an offer
// meets the same enemy, so most lines repeat): the same whatever thread played what.
std::vector<OddsLogLine> inSampleOrder(std::vector<OddsLogLine> lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const OddsLogLine& a, const OddsLogLine& b) { return a.sample < b.sample; });
    std::vector<OddsLogLine> distinct;
    for (OddsLogLine& line : lines) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&line](const OddsLogLine& d) {
            return d.level == line.level && d.text == line.text;
        });
        if (!seen) distinct.push_back(std::move(line));
    }
    return distinct;
}

}  // namespace

// What one job of figures holds: its state, whether it was cancelled, and its result once done. In the
// threaded build one thread plays it (sharing the fights out to more); in the browser poll() plays it.
struct OddsEstimator::Job {
    std::shared_ptr<const OddsState> state;
    std::uint64_t offer = 0;
    int fights = 0;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
    std::optional<std::array<int, kOddsFigures>> wins;
    // What the fights logged, and why the work failed: logged by the game's thread when the job is handed
    // out.
    std::vector<OddsLogLine> lines;
    std::string failure;
    bool handedOut = false;
#ifdef __EMSCRIPTEN__
    long long next = 0;
    std::array<int, kOddsFigures> counted{};
    std::unique_ptr<OddsWorker> worker;
#else
    std::thread thread;
#endif
};

std::optional<std::array<int, kOddsFigures>> countOddsWins(const OddsState& state, int fights, int threads,
                                                           const std::atomic<bool>* cancel,
                                                           std::vector<OddsLogLine>* lines) {
    fights = std::max(0, fights);
    const long long count = sampleCount(fights);
#ifdef __EMSCRIPTEN__
    (void)threads;
    OddsWorker worker(state);
    std::array<int, kOddsFigures> wins{};
    for (long long i = 0; i < count; ++i) {
        if (cancel && cancel->load()) return std::nullopt;
        playSampleInto(worker, state, fights, i, wins);
    }
    if (lines) *lines = inSampleOrder(std::move(worker.lines));
    return wins;
#else
    threads = static_cast<int>(std::clamp<long long>(threads, 1, std::max(1LL, count)));
    // Each thread counts into its own line; the sums do not depend on who played what.
    struct alignas(64) Tally {
        std::array<int, kOddsFigures> wins{};
        std::vector<OddsLogLine> lines;
    };
    std::vector<Tally> tallies(static_cast<std::size_t>(threads));
    platform::shareOut(
        count, threads, {}, [&state] { return OddsWorker(state); },
        [&](OddsWorker& worker, std::size_t w, long long i) {
            if (cancel && cancel->load()) return;
            playSampleInto(worker, state, fights, i, tallies[w].wins);
            if (!worker.lines.empty()) {
                std::move(worker.lines.begin(), worker.lines.end(), std::back_inserter(tallies[w].lines));
                worker.lines.clear();
            }
        });
    if (cancel && cancel->load()) return std::nullopt;
    std::array<int, kOddsFigures> wins{};
    std::vector<OddsLogLine> logged;
    for (Tally& t : tallies) {
        for (std::size_t k = 0; k < wins.size(); ++k)
            wins[k] += t.wins[k];
        std::move(t.lines.begin(), t.lines.end(), std::back_inserter(logged));
    }
    if (lines) *lines = inSampleOrder(std::move(logged));
    return wins;
#endif
}

OddsEstimator::OddsEstimator(int threads, int fightsPerFigure, platform::Log log)
    : threads_(std::max(1, threads)), fights_(std::max(1, fightsPerFigure)), log_(std::move(log)) {}

OddsEstimator::~OddsEstimator() {
    cancel();
#ifndef __EMSCRIPTEN__
    for (const std::shared_ptr<Job>& job : retiring_) {
        if (job->thread.joinable()) job->thread.join();
    }
#endif
}

void OddsEstimator::retire() {
#ifdef __EMSCRIPTEN__
    retiring_.clear();
#else
    // Finished cancelled work is joined now; what still runs is joined once done, never waited for here.
    std::erase_if(retiring_, [](const std::shared_ptr<Job>& job) {
        if (!job->done.load()) return false;
        if (job->thread.joinable()) job->thread.join();
        return true;
    });
#endif
}

void OddsEstimator::cancel() {
    if (job_) {
        job_->cancelled.store(true);
        retiring_.push_back(std::move(job_));
        job_.reset();
    }
    retire();
}

void OddsEstimator::start(OddsState state, std::uint64_t offer) {
    cancel();
    auto job = std::make_shared<Job>();
    job->state = std::make_shared<const OddsState>(std::move(state));
    job->offer = offer;
    job->fights = fights_;
#ifndef __EMSCRIPTEN__
    job->thread = std::thread([job = job.get(), threads = threads_] {
        try {
            job->wins = countOddsWins(*job->state, job->fights, threads, &job->cancelled, &job->lines);
        } catch (const std::exception& e) {
            job->failure = std::string(kEstimateFailed) + e.what();
        }
        job->done.store(true);
    });
#endif
    job_ = std::move(job);
}

std::optional<std::uint64_t> OddsEstimator::offer() const {
    if (!job_) return std::nullopt;
    return job_->offer;
}

std::optional<OfferOdds> OddsEstimator::poll() {
    retire();
    if (!job_ || job_->handedOut) return std::nullopt;
#ifdef __EMSCRIPTEN__
    // A fixed share of each frame, whatever a fight costs: the page keeps its frame rate and the figures come
    // as fast as the frames allow. At least one fight a frame, so the work always moves on.
    constexpr auto kSliceTime = std::chrono::microseconds(6000);
    Job& job = *job_;
    if (!job.done.load()) {
        try {
            if (!job.worker) job.worker = std::make_unique<OddsWorker>(*job.state);
            const long long count = sampleCount(job.fights);
            const auto sliceEnd = std::chrono::steady_clock::now() + kSliceTime;
            do {
                playSampleInto(*job.worker, *job.state, job.fights, job.next, job.counted);
                ++job.next;
            } while (job.next < count && std::chrono::steady_clock::now() < sliceEnd);
            if (job.next >= count) job.wins = job.counted;
        } catch (const std::exception& e) {
            job.failure = std::string(kEstimateFailed) + e.what();
            job.next = sampleCount(job.fights);
        }
        if (job.next >= sampleCount(job.fights)) {
            if (job.worker) job.lines = inSampleOrder(std::move(job.worker->lines));
            job.done.store(true);
            job.worker.reset();
        }
    }
#endif
    if (!job_->done.load()) return std::nullopt;
#ifndef __EMSCRIPTEN__
    if (job_->thread.joinable()) job_->thread.join();
#endif
    job_->handedOut = true;
    // On the game's thread, into the game's log: what the fights logged, then why the work failed.
    for (const OddsLogLine& line : job_->lines) {
        const std::string text = "the odds of the offer: " + line.text;
        line.level == platform::LogLevel::Error ? log_.error(text) : log_.warning(text);
    }
    if (!job_->failure.empty()) log_.error(job_->failure);
    if (!job_->wins) return std::nullopt;
    return OfferOdds{job_->offer, job_->fights, *job_->wins};
}

std::optional<OfferOdds> OddsEstimator::wait() {
    if (!job_) return std::nullopt;
#ifdef __EMSCRIPTEN__
    while (!job_->done.load())
        poll();
#else
    if (job_->thread.joinable()) job_->thread.join();
#endif
    if (job_->handedOut)
        return job_->wins ? std::optional<OfferOdds>(OfferOdds{job_->offer, job_->fights, *job_->wins})
                          : std::nullopt;
    return poll();
}
