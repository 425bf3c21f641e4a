#pragma once

// The advertising service of the game window, standing in for a real advert network: a load answers
// loaded and then cached after a delay on the game's clock; a show covers the screen with an advert
// overlay (a drawn banner, a countdown and a close button usable at once), reports shown at once and
// closed when the player closes it. It can be told to fail every load or every show.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/rewarded_video.h"
#include "platform/scene.h"

namespace platform {

enum class SimulatedAdMode { Ok, FailLoad, FailShow };

struct SimulatedAdOptions {
    SimulatedAdMode mode = SimulatedAdMode::Ok;
    // Seconds from a load to its answer.
    double loadDelay = 1.5;
    // Seconds the advert plays before it reports completed.
    double playTime = 5.0;
    // Seconds a toast stays on screen.
    double toastTime = 2.0;
};

// "ok", "fail-load", "fail-show".
std::optional<SimulatedAdMode> parseSimulatedAdMode(std::string_view name);

class SimulatedAdService : public RewardedVideoService {
public:
    SimulatedAdService(Scene& scene, const Clock& clock, SimulatedAdOptions options = {});

    void initialise(const std::string& appClass) override;
    void load(const RewardedVideoRequest& request, std::shared_ptr<RewardVideoListener> listener) override;
    void show(const std::string& unitId, std::shared_ptr<RewardVideoListener> listener) override;
    void toast(const std::string& text) override;

    // The close button of the overlay: ends the show at once, completed or not.
    void closeAdvert();
    bool advertShowing() const { return showListener_ != nullptr; }

    // Names of the overlay's nodes, for tests and the driver.
    static constexpr const char* kOverlay = "image_AdOverlay";
    static constexpr const char* kCountdown = "text_AdCountdown";
    static constexpr const char* kClose = "btn_AdClose";
    static constexpr const char* kToast = "image_AdToast";

private:
    struct PendingLoad {
        std::int64_t due;
        std::string unitId;
        std::shared_ptr<RewardVideoListener> listener;
    };

    void advance() override;
    std::int64_t after(double seconds) const;
    Node& overlay(const std::string& unitId);
    void updateCountdown();

    Scene& scene_;
    const Clock& clock_;
    SimulatedAdOptions options_;
    bool initialised_ = false;
    std::vector<PendingLoad> loads_;
    std::set<std::string> cached_;
    std::shared_ptr<RewardVideoListener> showListener_;
    std::int64_t showEnd_ = 0;
    bool completed_ = false;
    Node* overlay_ = nullptr;
    Node* toast_ = nullptr;
    std::int64_t toastEnd_ = 0;
};

}  // namespace platform
