#include "scene/odds_estimator.h"

#include <algorithm>
#include <chrono>
#include <exception>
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

bool playOddsSample(GameHost& worker, const OddsState& state, int figure, int index) {
    const DuelResult result = playDuel(
        worker, [&](C_Fight& g) { return placeOddsFight(g, state, figure); },
        oddsSampleSeed(state, figure, index), kMaxSampleFrames);
    return result.winner == 0;
}

namespace {

// Plays sample i of `fights` a figure and counts a win into its figure.
void playSampleInto(GameHost& worker, const OddsState& state, int fights, long long i,
                    std::array<int, kOddsFigures>& wins) {
    const Sample s = sampleAt(i, fights);
    if (playOddsSample(worker, state, s.figure, s.index)) ++wins[static_cast<std::size_t>(s.figure)];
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
    bool handedOut = false;
#ifdef __EMSCRIPTEN__
    long long next = 0;
    std::array<int, kOddsFigures> counted{};
    std::unique_ptr<DuelWorker> worker;
#else
    std::thread thread;
#endif
};

std::optional<std::array<int, kOddsFigures>> countOddsWins(const OddsState& state, int fights, int threads,
                                                           const std::atomic<bool>* cancel) {
    fights = std::max(0, fights);
    const long long count = sampleCount(fights);
#ifdef __EMSCRIPTEN__
    (void)threads;
    DuelWorker worker;
    std::array<int, kOddsFigures> wins{};
    for (long long i = 0; i < count; ++i) {
        if (cancel && cancel->load()) return std::nullopt;
        playSampleInto(*worker.host, state, fights, i, wins);
    }
    return wins;
#else
    threads = static_cast<int>(std::clamp<long long>(threads, 1, std::max(1LL, count)));
    // Each thread counts into its own line; the sums do not depend on who played what.
    struct alignas(64) Tally {
        std::array<int, kOddsFigures> wins{};
    };
    std::vector<Tally> tallies(static_cast<std::size_t>(threads));
    platform::shareOut(
        count, threads, {}, [] { return DuelWorker{}; },
        [&](DuelWorker& worker, std::size_t w, long long i) {
            if (cancel && cancel->load()) return;
            playSampleInto(*worker.host, state, fights, i, tallies[w].wins);
        });
    if (cancel && cancel->load()) return std::nullopt;
    std::array<int, kOddsFigures> wins{};
    for (const Tally& t : tallies) {
        for (std::size_t k = 0; k < wins.size(); ++k)
            wins[k] += t.wins[k];
    }
    return wins;
#endif
}

OddsEstimator::OddsEstimator(int threads, int fightsPerFigure)
    : threads_(std::max(1, threads)), fights_(std::max(1, fightsPerFigure)) {}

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
            job->wins = countOddsWins(*job->state, job->fights, threads, &job->cancelled);
        } catch (const std::exception& e) {
            platform::logError(std::string(kEstimateFailed) + e.what());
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
            if (!job.worker) job.worker = std::make_unique<DuelWorker>();
            const long long count = sampleCount(job.fights);
            const auto sliceEnd = std::chrono::steady_clock::now() + kSliceTime;
            do {
                playSampleInto(*job.worker->host, *job.state, job.fights, job.next, job.counted);
                ++job.next;
            } while (job.next < count && std::chrono::steady_clock::now() < sliceEnd);
            if (job.next >= count) job.wins = job.counted;
        } catch (const std::exception& e) {
            platform::logError(std::string(kEstimateFailed) + e.what());
            job.next = sampleCount(job.fights);
        }
        if (job.next >= sampleCount(job.fights)) {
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
