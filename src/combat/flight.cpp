// The ceiling of what one fight keeps in flight: projectiles and pending delayed steps.

#include <algorithm>
#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "platform/log.h"
#include "skills/catalogue.h"

FlightSeat::FlightSeat(Handle<FlightLoad> l) : load(std::move(l)) {
    ++load->inFlight;
    if (load->inFlight > load->peak) load->peak = load->inFlight;
}

FlightSeat::~FlightSeat() {
    --load->inFlight;
}

// Skills that feed each other (extra attacks paying the energy of further big attacks) would otherwise grow
// the fight's projectiles without end. At the ceiling nothing new starts until items land; what is refused
// is simply not done, so no half-applied change is left behind.
bool C_Fight::canLaunch(const ManPtr& owner, int attacks) {
    if (flightLoad->inFlight < kMaxInFlight) return true;
    if (flightLoad->refused == 0) {
        log().warning("the fight at line-up position " + std::to_string(EnemyLv) + ": " +
                      std::to_string(kMaxInFlight) +
                      " attacks and delayed effects are in flight at once; nothing further starts "
                      "until some of them land");
    }
    if (owner) {
        addCensusLine(static_cast<int>(CensusSource::FlightCap), kCensusFlightCapName, attacks,
                      asInt(CensusKind::Other), "未发动", owner->Where);
    }
    flightLoad->refused = sat::add(flightLoad->refused, std::max(attacks, 1));
    return false;
}

FlightTicket C_Fight::flightTicket() {
    return allocateHandle<FlightSeat>(HitAllocator<FlightSeat>(hitPool), flightLoad);
}

DamPtr C_Fight::newFlyingDam() {
    return allocateHandle<BaseDam>(HitAllocator<BaseDam>(hitPool));
}
