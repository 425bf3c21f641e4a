// The two projectile launchers: a normal attack and a big attack fly from the attacker to the target and
// land their damage on arrival. Where they start, where they land and how they sound are cosmetic draws;
// only the landing itself is a game rule.

#include <algorithm>
#include <utility>

#include "core/c_fight.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace {

// How one kind of projectile looks and flies.
struct Flight {
    bool big;
    double seconds;
    int spreadX;
    int spreadY;
};

constexpr Flight kNormalFlight{false, 0.7, 70, 80};
constexpr Flight kBigFlight{true, 1.0, 30, 40};

// A big attack's trail is in its side's colour (the bolt itself is red).
constexpr platform::Color kPlayerBolt{0.31f, 0.64f, 0.97f, 1.0f};
constexpr platform::Color kEnemyBolt{0.9f, 0.33f, 0.24f, 1.0f};

platform::Vec2 centreOf(const ManPtr& man) {
    return C_Fight::Vector2_Man[man->Where == 1 ? 1 : 0];
}

// A big attack's trail: fading, shrinking copies in the side's colour that fly the same path a little later,
// each gone when it arrives. They are drawn under the bolts and act on nothing.
void trail(C_Fight& fight, platform::Vec2 start, platform::Vec2 target, double seconds,
           platform::Color colour) {
    if (!fight.view.pf_AttackTrail) return;
    platform::SpriteLayer::Sprite ghosts;
    ghosts.group = C_Fight::kTrails;
    ghosts.look = fight.view.pf_AttackTrail;
    ghosts.position = start;
    ghosts.move = {target.x - start.x, target.y - start.y};
    ghosts.lifetime = seconds;
    ghosts.scale = 2.0f;
    ghosts.tint = platform::Color{colour.r, colour.g, colour.b, 0.55f};
    ghosts.copies = 3;
    ghosts.copyScale = -0.35f;
    ghosts.copyAlpha = -0.15f;
    ghosts.copyLifetime = 0.06;
    fight.hitSprites.add(std::move(ghosts));
}

void launch(C_Fight& fight, const ManPtr& tAtter, const ManPtr& tBeAtter, const DamPtr& tDam,
            const Flight& flight) {
    if (!tAtter || !tBeAtter || !tDam) return;
    // The projectile holds its place in the fight's flight until it has landed.
    FlightTicket seat = fight.flightTicket();
    // Every projectile, the big attack included, lands only in the fight it was launched in, so it names
    // the fighters by their clock slots, which hold them for that fight.
    auto land = [&fight, atter = &fight.clockSeat(tAtter), target = &fight.clockSeat(tBeAtter), tDam,
                 stamp = fight.fightStamp(), seat = std::move(seat)] {
        if (fight.isCurrentFight(stamp)) fight.CostHP(*target, *atter, *tDam);
    };
    // The landing is a timed call whether or not anything is drawn; the bolt on the screen acts on nothing.
    fight.tweens().callAfter(flight.seconds, std::move(land));
    platform::Node* canvas = fight.view.image_Fight;
    if (!fight.view.pf_Attack || !canvas || !fight.hitSprites.bound()) return;

    platform::Random& cosmetic = fight.cosmetic();
    platform::SpriteLayer::Sprite bolt;
    bolt.group = flight.big ? C_Fight::kBigBolts : C_Fight::kBolts;
    bolt.look = fight.view.pf_Attack;
    if (flight.big) {
        bolt.scale = 2.0f;
        bolt.tint = platform::Color{1.0f, 0.0f, 0.0f, 1.0f};
        bolt.position = centreOf(tAtter);
    } else {
        const int pick = cosmetic.range(0, 2);
        bolt.position =
            C_Fight::Vector2_Man_Att[static_cast<std::size_t>((tAtter->isPlayerMan ? 0 : 2) + pick)];
    }
    bolt.spin = 180.0f;
    bolt.spinSeconds = 0.1;
    platform::Vec2 target = centreOf(tBeAtter);
    target.x += static_cast<float>(cosmetic.range(-flight.spreadX, flight.spreadX + 1));
    target.y += static_cast<float>(cosmetic.range(-flight.spreadY, flight.spreadY + 1));
    bolt.move = {target.x - bolt.position.x, target.y - bolt.position.y};
    bolt.moveSeconds = flight.seconds;
    if (flight.big)
        trail(fight, bolt.position, target, flight.seconds, tAtter->Where == 1 ? kEnemyBolt : kPlayerBolt);
    if (fight.hitSprites.plays(*fight.view.pf_Attack)) {
        if (flight.big) {
            bolt.pitch = -1.0f;
        } else {
            bolt.volume = std::max(0.0f, fight.hitSprites.volumeOf(*fight.view.pf_Attack) - 0.2f);
            bolt.pitch = static_cast<float>(cosmetic.real(0.8, 1.2));
        }
    }
    fight.hitSprites.add(std::move(bolt));
}

}  // namespace

void C_Fight::ManAttackOtherMan(const ManPtr& tAtter, const ManPtr& tBeAtter, const DamPtr& tDam) {
    launch(*this, tAtter, tBeAtter, tDam, kNormalFlight);
}

void C_Fight::ManAttackOtherMan_BigAtt(const ManPtr& tAtter, const ManPtr& tBeAtter, const DamPtr& tDam) {
    launch(*this, tAtter, tBeAtter, tDam, kBigFlight);
}
