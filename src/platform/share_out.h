#pragma once

// Work shared out over threads by index: what the balance simulator and the odds of an offer use to play
// many independent fights on every core. Not available in the browser build, which has no threads.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace platform {

// Calls work(state, worker, index) for every index below `count`, on `threads` threads (the calling thread
// is worker 0); each thread first builds its own state with setup(), and worker w only ever runs on thread
// w. `progress`, when given, is called now and then from a reporting thread with the indices done so far,
// and once at the end. The first failure stops the others and is thrown here.
template <class Setup, class Work>
void shareOut(long long count, int threads, const std::function<void(long long, long long)>& progress,
              Setup&& setup, Work&& work) {
    threads = std::max(1, threads);
    // The two counters every thread moves, each on a cache line of its own.
    struct alignas(64) Counter {
        std::atomic<long long> value{0};
    };
    Counter nextIndex, doneCount;
    std::atomic<long long>& next = nextIndex.value;
    std::atomic<long long>& done = doneCount.value;
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(threads));
    const auto run = [&](std::size_t worker) {
        try {
            auto state = setup();
            // Indices are handed out in small batches, so threads rarely meet on the counter.
            constexpr long long kBatch = 16;
            for (long long first = next.fetch_add(kBatch); first < count; first = next.fetch_add(kBatch)) {
                const long long last = std::min(count, first + kBatch);
                for (long long i = first; i < last; ++i)
                    work(state, worker, i);
                done.fetch_add(last - first);
            }
        } catch (...) {
            failures[worker] = std::current_exception();
            next.store(count);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(run, static_cast<std::size_t>(t));
    std::atomic<bool> finished{false};
    std::thread reporter;
    if (progress) {
        // A reporting thread calls back while the calling thread plays its own share.
        reporter = std::thread([&] {
            while (!finished.load()) {
                progress(done.load(), count);
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
    }
    run(0);
    for (std::thread& t : pool)
        t.join();
    finished.store(true);
    if (reporter.joinable()) {
        reporter.join();
        progress(done.load(), count);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace platform
