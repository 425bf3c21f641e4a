/*
 * Maps advert reports to text names and back through one table, and carries reports from the
 * threads that post them to the frame loop. post() appends to a queue under the mutex and raises a
 * flag. deliverReports() swaps the whole queue out, then calls the listeners from its own batch.
 */
#include "platform/rewarded_video.h"

#include <array>
#include <utility>

namespace platform {

namespace {

struct ReportName {
    AdReport report;
    std::string_view name;
};

// The size is fixed by hand: a 14th row fails to compile, while a missing one leaves a trailing
// LoadFailed entry with an empty name.
constexpr std::array<ReportName, 13> kReportNames{{
    {AdReport::LoadFailed, "load-failed"},
    {AdReport::Loaded, "loaded"},
    {AdReport::Cached, "cached"},
    {AdReport::Shown, "shown"},
    {AdReport::Closed, "closed"},
    {AdReport::RewardVerified, "reward-verified"},
    {AdReport::Completed, "completed"},
    {AdReport::Skipped, "skipped"},
    {AdReport::VideoError, "video-error"},
    {AdReport::RenderFailed, "render-failed"},
    {AdReport::BarClicked, "bar-clicked"},
    {AdReport::FillFailed, "fill-failed"},
    {AdReport::ShowFailed, "show-failed"},
}};

}  // namespace

std::string_view adReportName(AdReport report) {
    for (const ReportName& entry : kReportNames) {
        if (entry.report == report) return entry.name;
    }
    // No row has this name, so parseAdReport gives nullopt for it.
    return "unknown";
}

std::optional<AdReport> parseAdReport(std::string_view name) {
    for (const ReportName& entry : kReportNames) {
        if (entry.name == name) return entry.report;
    }
    return std::nullopt;
}

const std::vector<AdReport>& allAdReports() {
    static const std::vector<AdReport> all = [] {
        std::vector<AdReport> reports;
        for (const ReportName& entry : kReportNames)
            reports.push_back(entry.report);
        return reports;
    }();
    return all;
}

bool isLoadReport(AdReport report) {
    return report == AdReport::LoadFailed || report == AdReport::Loaded || report == AdReport::Cached;
}

void RewardedVideoService::post(std::shared_ptr<RewardVideoListener> listener, AdEvent event) {
    std::lock_guard lock(mutex_);
    queue_.push_back(Pending{std::move(listener), std::move(event)});
    queued_.store(true, std::memory_order_release);
}

std::size_t RewardedVideoService::pendingReports() const {
    // Asked before every frame of a headless fight: nothing queued takes no lock.
    if (!queued_.load(std::memory_order_acquire)) return 0;
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void RewardedVideoService::deliverReports() {
    // Runs before the flag is read, so reports it posts go out in this same call.
    advance();
    if (!queued_.load(std::memory_order_acquire)) return;
    std::vector<Pending> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
        // Cleared under the lock: otherwise a post landing between the swap and this store would
        // lose its flag and wait until another post.
        queued_.store(false, std::memory_order_relaxed);
    }
    // Outside the lock: a listener may load or show again, which posts.
    for (Pending& pending : batch) {
        if (pending.listener) pending.listener->onReport(pending.event);
    }
}

}  // namespace platform
