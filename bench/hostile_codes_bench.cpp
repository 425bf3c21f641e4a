// Hostile fight codes: random codes built from fields (fuzz/fight_fields.h: every stat within its range and
// often at an end of it, skills at levels 1 to 999, worn pieces of any stats), "生命溢击" forced on one side
// or both in half of them, each written as a code, read back and replayed as `replay` plays it (up to
// 36,000 frames). The codes are shared among kWorkers processes, so a crash ends only its own share and is
// counted. Reported: codes played, crashed shares, the most CPU one replay took, CPU per frame of game time
// (the mean and the worst replay's), and the largest resident size of a worker.
//
// The number of codes is DUELRUN_HOSTILE_CODES (default 1000); code i is drawn from seed i alone.
// DUELRUN_HOSTILE_ONLY=i plays code i alone in this process, to look at one that failed.

#include <benchmark/benchmark.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fight_fields.h"
#include "platform/random.h"
#include "scene/duel.h"

namespace {

constexpr int kWorkers = 4;
constexpr int kCodeBytes = 512;
constexpr int kReplayFrames = 36000;

// What one worker sends back.
struct Share {
    long long codes = 0;
    long long frames = 0;
    double cpu = 0;            // seconds, all replays
    double worstCpu = 0;       // seconds, the costliest replay
    double worstPerFrame = 0;  // seconds per frame of the replay with the highest such figure
    long long worstCode = -1;
    long maxRssKb = 0;
};

double threadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long long codeCount() {
    const char* text = std::getenv("DUELRUN_HOSTILE_CODES");
    const long long n = text ? std::atoll(text) : 1000;
    return n > 0 ? n : 1000;
}

// The code each worker is playing, in memory the workers share with the harness, so a crash names it.
long long* playing = nullptr;

Share playShare(long long from, long long to, int workerIndex = 0) {
    DuelWorker worker;
    Share share;
    for (long long i = from; i < to; ++i) {
        if (playing) playing[workerIndex] = i;
        platform::SeededRandom draw(static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ULL + 26);
        std::array<std::uint8_t, kCodeBytes> bytes{};
        for (std::uint8_t& b : bytes)
            b = static_cast<std::uint8_t>(draw.range(0, 256));
        // Half the codes have "生命溢击" on a side: the player, the enemy or both.
        const int force = i % 2 == 0 ? 1 + static_cast<int>((i / 2) % 3) : 0;
        fight_fields::FieldReader in(bytes.data(), bytes.size());
        const double before = threadCpu();
        const int frames = fight_fields::playFields(*worker.host, in, force & 1, force & 2, kReplayFrames);
        const double cpu = threadCpu() - before;
        share.codes += 1;
        share.frames += frames;
        share.cpu += cpu;
        if (cpu > share.worstCpu) {
            share.worstCpu = cpu;
            share.worstCode = i;
        }
        share.worstPerFrame = std::max(share.worstPerFrame, cpu / std::max(frames, 1));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    share.maxRssKb = usage.ru_maxrss;
    return share;
}

void BM_HostileCodes(benchmark::State& state) {
    if (const char* only = std::getenv("DUELRUN_HOSTILE_ONLY")) {
        const long long i = std::atoll(only);
        for (auto _ : state)
            playShare(i, i + 1);
        return;
    }
    const long long count = codeCount();
    Share total;
    int crashed = 0;
    playing = static_cast<long long*>(mmap(nullptr, sizeof(long long) * kWorkers, PROT_READ | PROT_WRITE,
                                           MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    for (auto _ : state) {
        std::vector<std::pair<pid_t, int>> children;
        for (int w = 0; w < kWorkers; ++w) {
            int fds[2];
            if (pipe(fds) != 0) std::abort();
            const pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                const Share share = playShare(count * w / kWorkers, count * (w + 1) / kWorkers, w);
                const ssize_t written = write(fds[1], &share, sizeof share);
                _exit(written == static_cast<ssize_t>(sizeof share) ? 0 : 1);
            }
            close(fds[1]);
            children.emplace_back(pid, fds[0]);
        }
        for (int w = 0; w < kWorkers; ++w) {
            const auto& [pid, fd] = children[static_cast<std::size_t>(w)];
            Share share;
            const bool read_ = read(fd, &share, sizeof share) == static_cast<ssize_t>(sizeof share);
            close(fd);
            int status = 0;
            waitpid(pid, &status, 0);
            if (!read_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                ++crashed;
                state.counters["crashed_at_code"] = static_cast<double>(playing[w]);
                continue;
            }
            total.codes += share.codes;
            total.frames += share.frames;
            total.cpu += share.cpu;
            if (share.worstCpu > total.worstCpu) {
                total.worstCpu = share.worstCpu;
                total.worstCode = share.worstCode;
            }
            total.worstPerFrame = std::max(total.worstPerFrame, share.worstPerFrame);
            total.maxRssKb = std::max(total.maxRssKb, share.maxRssKb);
        }
    }
    state.counters["codes"] = static_cast<double>(total.codes);
    state.counters["crashed_shares"] = crashed;
    state.counters["worst_replay_cpu_s"] = total.worstCpu;
    state.counters["worst_replay_code"] = static_cast<double>(total.worstCode);
    state.counters["mean_ms_per_frame"] =
        total.frames ? 1000.0 * total.cpu / static_cast<double>(total.frames) : 0;
    state.counters["worst_ms_per_frame"] = 1000.0 * total.worstPerFrame;
    state.counters["mean_frames"] = total.codes ? static_cast<double>(total.frames) / total.codes : 0;
    state.counters["max_rss_mb"] = static_cast<double>(total.maxRssKb) / 1024.0;
}
BENCHMARK(BM_HostileCodes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
