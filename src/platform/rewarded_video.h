#pragma once

// The rewarded-video advertising service as the game sees it: initialise, load a video for an advert
// unit, show it, and the reports that come back. A service may report from any thread; reports are
// queued and delivered to their listeners on the main thread only, when the frame loop drains the queue
// (before the scheduler tick).

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Every report a service gives. The first three answer a load; the others follow a show.
enum class AdReport {
    LoadFailed,
    Loaded,
    Cached,
    Shown,
    Closed,
    RewardVerified,
    Completed,
    Skipped,
    VideoError,
    RenderFailed,
    BarClicked,
    FillFailed,
    ShowFailed,
};

// "load-failed", "loaded", "cached", "shown", "closed", "reward-verified", "completed", "skipped",
// "video-error", "render-failed", "bar-clicked", "fill-failed", "show-failed".
std::string_view adReportName(AdReport report);
std::optional<AdReport> parseAdReport(std::string_view name);
const std::vector<AdReport>& allAdReports();
// True for the reports that answer a load (load failed, loaded, cached).
bool isLoadReport(AdReport report);

// One report with the service's error code and message, if any.
struct AdEvent {
    AdReport report = AdReport::Loaded;
    int code = 0;
    std::string message;
};

// What a load asks the service for. Playback uses the service's standard rewarded-video options.
struct RewardedVideoRequest {
    std::string unitId;
    int imageWidth = 1080;
    int imageHeight = 1920;
    std::string rewardName;
    int rewardAmount = 0;
    std::string userId;
    std::string mediaExtra;
    bool expressMode = false;
    friend bool operator==(const RewardedVideoRequest&, const RewardedVideoRequest&) = default;
};

// Receives the reports of one load or of one show, always on the main thread.
class RewardVideoListener {
public:
    virtual ~RewardVideoListener() = default;
    virtual void onReport(const AdEvent& event) = 0;
};

class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    // Creates the platform-side application object of that class and runs its initialisation.
    virtual void initialise(const std::string& appClass) = 0;
    // Starts loading a video; the answer (load failed, or loaded then cached) reaches `listener`.
    virtual void load(const RewardedVideoRequest& request, std::shared_ptr<RewardVideoListener> listener) = 0;
    // Shows the video cached for that unit; the show's reports reach `listener`.
    virtual void show(const std::string& unitId, std::shared_ptr<RewardVideoListener> listener) = 0;
    // A short transient notice on screen (main thread).
    virtual void toast(const std::string& text) = 0;

    // Main thread, once a frame: lets the service advance on its clock, then hands every queued report
    // to its listener in the order they were posted. Reports posted meanwhile wait for the next drain.
    void deliverReports();
    std::size_t pendingReports() const;

protected:
    // Any thread.
    void post(std::shared_ptr<RewardVideoListener> listener, AdEvent event);
    // Main thread, at the start of each drain.
    virtual void advance() {}

private:
    struct Pending {
        std::shared_ptr<RewardVideoListener> listener;
        AdEvent event;
    };
    mutable std::mutex mutex_;
    std::vector<Pending> queue_;
    // Set with every post, cleared by the drain that takes the queue: a frame with nothing queued, and a
    // count of nothing queued, take no lock.
    std::atomic<bool> queued_{false};
};

}  // namespace platform
