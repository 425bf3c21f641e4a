/*
 * Records what was asked for each advert unit in units_, keyed by unit id, and keeps the flat
 * histories beside it. A load or show overwrites that unit's previous listener, and report later
 * picks one of the two by the kind of event.
 */
#include "platform/scripted_ad_service.h"

#include <utility>

namespace platform {

void ScriptedAdService::initialise(const std::string& appClass) {
    initialisations_.push_back(appClass);
}

void ScriptedAdService::load(const RewardedVideoRequest& request,
                             std::shared_ptr<RewardVideoListener> listener) {
    requests_.push_back(request);
    Unit& unit = units_[request.unitId];
    unit.request = request;
    unit.loadListener = std::move(listener);
    ++unit.loads;
}

void ScriptedAdService::show(const std::string& unitId, std::shared_ptr<RewardVideoListener> listener) {
    Unit& unit = units_[unitId];
    unit.showListener = std::move(listener);
    ++unit.shows;
}

void ScriptedAdService::toast(const std::string& text) {
    toasts.push_back(text);
}

bool ScriptedAdService::report(const std::string& unitId, AdEvent event) {
    const auto it = units_.find(unitId);
    if (it == units_.end()) return false;
    // The kind of report is read here, before the event is moved into post below. A unit that was
    // loaded but never shown has a null showListener.
    const std::shared_ptr<RewardVideoListener>& listener =
        isLoadReport(event.report) ? it->second.loadListener : it->second.showListener;
    if (!listener) return false;
    post(listener, std::move(event));
    return true;
}

const ScriptedAdService::Unit& ScriptedAdService::unit(const std::string& unitId) const {
    // A shared empty record, so the returned reference stays valid and a lookup adds no unit.
    static const Unit kNone;
    const auto it = units_.find(unitId);
    return it == units_.end() ? kNone : it->second;
}

}  // namespace platform
