#pragma once

// The advertising service of headless runs and tests: it reports nothing by itself. It remembers what
// the game asked of each advert unit, and a script or a test delivers reports one at a time.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rewarded_video.h"

namespace platform {

class ScriptedAdService : public RewardedVideoService {
public:
    // What the game last asked of one advert unit.
    struct Unit {
        std::optional<RewardedVideoRequest> request;
        std::shared_ptr<RewardVideoListener> loadListener;
        std::shared_ptr<RewardVideoListener> showListener;
        int loads = 0;
        int shows = 0;
    };

    void initialise(const std::string& appClass) override;
    void load(const RewardedVideoRequest& request, std::shared_ptr<RewardVideoListener> listener) override;
    void show(const std::string& unitId, std::shared_ptr<RewardVideoListener> listener) override;
    void toast(const std::string& text) override;

    // Queues one report for the unit's last load (load reports) or last show (the others). False, and
    // nothing queued, when the unit has no such load or show.
    bool report(const std::string& unitId, AdEvent event);

    // The application class of every initialisation, in order.
    const std::vector<std::string>& initialisations() const { return initialisations_; }
    // Every load request, oldest first.
    const std::vector<RewardedVideoRequest>& requests() const { return requests_; }
    // The unit's record; an empty one for a unit never asked for.
    const Unit& unit(const std::string& unitId) const;
    // Every toast shown, oldest first; the driver reads and clears it.
    std::vector<std::string> toasts;

private:
    std::vector<std::string> initialisations_;
    std::vector<RewardedVideoRequest> requests_;
    std::map<std::string, Unit, std::less<>> units_;
};

}  // namespace platform
