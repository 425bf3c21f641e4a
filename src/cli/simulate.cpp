/*
 * Checks a JSON fight description, plays many seeded duels or whole runs across threads, and
 * reduces the results to one JSON summary. parseFightPlan checks both builds before any duel
 * starts. simulateFights and simulateRuns share the indices out, derive a seed from each index,
 * and let each worker write to its own tally without a lock. After the sharing call returns, the
 * tallies are added up, and only then are means and rates computed as floating-point numbers.
 * Duels reuse one host per worker, while each run gets a new one, because a run leaves progress
 * behind in its game.
 */
#include "cli/simulate.h"

// Index: reading a fight description; the per-thread tallies; playing and summing.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/c_fight.h"
#include "core/field_ranges.h"
#include "platform/audio.h"
#include "platform/frame_loop.h"
#include "platform/json.h"
#include "platform/share_out.h"
#include "scene/game_host.h"

namespace cli {

namespace {

using platform::Json;

[[noreturn]] void fault(const std::string& where, const std::string& what) {
    throw std::invalid_argument(where + ": " + what);
}

// The key must exist, so callers test contains first or accept the exception from at. The
// narrowing cast at the end relies on the given range lying within int.
int intAt(const Json& object, const std::string& key, const std::string& where, const FieldRange& range) {
    const Json& value = object.at(key);
    if (!value.is_number_integer()) fault(where + "." + key, "must be an integer");
    // A non-negative integer reads as unsigned, and one past 2^63 - 1 fits no signed type.
    if ((value.is_number_unsigned() && value.get<unsigned long long>() > INT64_MAX) ||
        !range.contains(value.get<long long>())) {
        fault(where + "." + key, range.mustBe());
    }
    return static_cast<int>(value.get<long long>());
}

// Refusing unknown keys turns a misspelt stat into an error instead of a fight with a default
// value. It also proves that the value is an object, which the lookups after it depend on.
void onlyKeys(const Json& object, const std::string& where, std::initializer_list<const char*> keys) {
    if (!object.is_object()) fault(where, "must be an object");
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::none_of(keys.begin(), keys.end(), [&key](const char* k) { return key == k; })) {
            fault(where, "unknown key \"" + key + "\"");
        }
    }
}

std::vector<SkillLevel> skillsAt(const Json& object, const std::string& where) {
    std::vector<SkillLevel> skills;
    if (!object.contains("skills")) return skills;
    const Json& list = object.at("skills");
    if (!list.is_array()) fault(where + ".skills", "must be an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string place = where + ".skills." + std::to_string(i);
        onlyKeys(list[i], place, {"name", "lv"});
        if (!list[i].contains("name") || !list[i].at("name").is_string())
            fault(place + ".name", "must be a text");
        // A skill given without "lv" has level 1; a level that is given must lie within kSkillLv.
        SkillLevel skill{list[i].at("name").get<std::string>(), 1};
        if (list[i].contains("lv")) skill.lv = intAt(list[i], "lv", place, field_range::kSkillLv);
        skills.push_back(std::move(skill));
    }
    return skills;
}

FighterBuild buildAt(const Json& json, const std::string& where) {
    if (!json.contains(where)) fault(where, "is missing");
    const Json& object = json.at(where);
    onlyKeys(object, where, {"roster", "HpMax", "Power", "Attack_CD", "Crt", "Evd", "skills", "items"});
    FighterBuild build;
    if (object.contains("roster")) {
        // A roster entry excludes only the five stats. Skills and items may still be added to it.
        for (const char* stat : {"HpMax", "Power", "Attack_CD", "Crt", "Evd"}) {
            if (object.contains(stat)) fault(where, "takes a roster entry or stats, not both");
        }
        build.roster = intAt(object, "roster", where, FieldRange{0, C_Fight::kRosterSize - 1});
    }
    if (object.contains("HpMax")) build.HpMax = intAt(object, "HpMax", where, field_range::kHpMax);
    if (object.contains("Power")) build.Power = intAt(object, "Power", where, field_range::kPower);
    if (object.contains("Attack_CD"))
        build.Attack_CD = intAt(object, "Attack_CD", where, field_range::kAttackCD);
    if (object.contains("Crt")) build.Crt = intAt(object, "Crt", where, field_range::kCrt);
    if (object.contains("Evd")) build.Evd = intAt(object, "Evd", where, field_range::kEvd);
    build.skills = skillsAt(object, where);
    if (object.contains("items")) {
        const Json& items = object.at("items");
        if (!items.is_array()) fault(where + ".items", "must be an array");
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string place = where + ".items." + std::to_string(i);
            onlyKeys(items[i], place, {"HpMax", "Power", "Attack_CD", "Crt", "Evd", "skills"});
            ItemBuild item;
            // Item stats are checked against a default FieldRange and not against the limits used
            // for the fighter's own stats above.
            constexpr FieldRange any{};
            if (items[i].contains("HpMax")) item.HpMax = intAt(items[i], "HpMax", place, any);
            if (items[i].contains("Power")) item.Power = intAt(items[i], "Power", place, any);
            if (items[i].contains("Attack_CD")) item.Attack_CD = intAt(items[i], "Attack_CD", place, any);
            if (items[i].contains("Crt")) item.Crt = intAt(items[i], "Crt", place, any);
            if (items[i].contains("Evd")) item.Evd = intAt(items[i], "Evd", place, any);
            item.skills = skillsAt(items[i], place);
            build.items.push_back(std::move(item));
        }
    }
    // Checks the build as a whole once its parts are read, and puts the side in front of the
    // message, as in "player: ...".
    try {
        checkBuild(build);
    } catch (const std::invalid_argument& e) {
        fault(where, e.what());
    }
    return build;
}

// What one thread sums: integers only, so the totals do not depend on how the duels were shared out. Each
// thread's tally has a cache line of its own.
struct alignas(64) Tally {
    // One slot for each length from 0 to maxFrames inclusive, so a limit of 36000 needs 36001
    // slots. maxFrames must not be negative; simulateFights clamps it first.
    explicit Tally(int maxFrames) : lengths(static_cast<std::size_t>(maxFrames) + 1) {}
    // How many duels lasted each number of frames.
    std::vector<long long> lengths;
    std::array<long long, 2> wins{};
    long long draws = 0;
    std::array<long long, 2> hp{};
    std::array<std::map<std::string, long long>, 2> damage;
};

void add(Tally& tally, const DuelResult& r) {
    // Anything longer than the limit falls into the last slot, so the index can't leave the
    // vector.
    ++tally.lengths[std::min(static_cast<std::size_t>(r.frames), tally.lengths.size() - 1)];
    if (r.winner == 0 || r.winner == 1) {
        ++tally.wins[static_cast<std::size_t>(r.winner)];
    } else {
        ++tally.draws;
    }
    // Side 0 reads census list 0 and side 1 reads list 3. Lines with the same name are added
    // together.
    for (std::size_t side = 0; side < 2; ++side) {
        tally.hp[side] += r.hp[side];
        for (const BaseDamageCensus& line : r.census[side * 3])
            tally.damage[side][line.Name] += line.tNumber;
    }
}

// The length in seconds below which p % of the duels end (nearest rank).
double percentile(const std::vector<long long>& lengths, long long n, double p) {
    if (n == 0) return 0.0;
    // With lengths of 60, 90, 90 and 300 frames, p = 50 gives rank 2, and the running count
    // reaches 2 at 90 frames. The lower bound of 1 keeps a tiny p from matching an empty slot 0.
    const auto rank = std::max(1LL, static_cast<long long>(std::ceil(p / 100.0 * static_cast<double>(n))));
    long long seen = 0;
    for (std::size_t frames = 0; frames < lengths.size(); ++frames) {
        seen += lengths[frames];
        if (seen >= rank) return static_cast<double>(frames) / platform::FrameLoop::kFramesPerSecond;
    }
    return static_cast<double>(lengths.size() - 1) / platform::FrameLoop::kFramesPerSecond;
}

// The number of fights is recovered from the histogram, since add puts each duel in exactly one
// slot. With no fights, the means and percentiles are 0.
Json summary(const Tally& total) {
    long long n = 0;
    long long frameSum = 0;
    for (std::size_t frames = 0; frames < total.lengths.size(); ++frames) {
        n += total.lengths[frames];
        frameSum += total.lengths[frames] * static_cast<long long>(frames);
    }
    // Divides by all fights, not just those in which the value occurred: 300 damage from a line
    // seen in one of four fights gives a mean of 75.
    const auto mean = [n](long long sum) {
        return n > 0 ? static_cast<double>(sum) / static_cast<double>(n) : 0.0;
    };
    Json out;
    out["fights"] = n;
    out["wins"] = {total.wins[0], total.wins[1]};
    out["draws"] = total.draws;
    out["seconds"] = {{"mean", mean(frameSum) / platform::FrameLoop::kFramesPerSecond},
                      {"p10", percentile(total.lengths, n, 10)},
                      {"p50", percentile(total.lengths, n, 50)},
                      {"p90", percentile(total.lengths, n, 90)},
                      {"p99", percentile(total.lengths, n, 99)}};
    out["hp"] = {mean(total.hp[0]), mean(total.hp[1])};
    Json damage = Json::array();
    for (const auto& side : total.damage) {
        // Largest line first; equal lines by name.
        std::vector<std::pair<std::string, long long>> lines(side.begin(), side.end());
        // The lines arrive in name order from the map, and a stable sort keeps that order among
        // equal sums.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        Json object = Json::object();
        for (const auto& [name, sum] : lines)
            object[name] = mean(sum);
        damage.push_back(std::move(object));
    }
    out["damage"] = std::move(damage);
    return out;
}

}  // namespace

FightPlan parseFightPlan(const Json& json) {
    onlyKeys(json, "fight", {"player", "enemy"});
    return FightPlan{{buildAt(json, "player"), buildAt(json, "enemy")}};
}

std::uint64_t duelSeed(std::uint64_t seed, long long index) {
    // splitmix64 of the pair: neighbouring indices get unrelated seeds.
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(index) + 1;
    // Unsigned arithmetic wraps, which this mixing needs. Each step can be inverted, so for one
    // seed two different indices can't produce the same duel seed.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

// At least one thread and no more threads than work: 8 threads for 3 duels become 3, and a count
// of 0 still gives 1. The inner max keeps the bounds of clamp in order.
int threadsFor(const SimulateOptions& options, long long count) {
    return static_cast<int>(std::clamp<long long>(options.threads, 1, std::max(1LL, count)));
}

// What a run ended with: enemies beaten, and whether the line-up was cleared.
struct RunEnd {
    int beaten = 0;
    bool cleared = false;
};

// The greedy choice takes the highest level the game reports for an offer. The comparison is
// strict, so ties go to the earlier offer: levels 2, 5, 5 pick index 1, and 0, 0, 0 pick index 0.
// Only the random policy draws from the generator.
int pickOffer(C_Fight& g, Policy policy, platform::SeededRandom& draw) {
    if (policy == Policy::Random) return draw.range(0, 3);
    if (policy == Policy::First) return 0;
    int best = 0;
    int bestLv = 0;
    for (int k = 0; k < 3; ++k) {
        const int lv = g.get_tGiveLearnSkillLv(g.tFighter[0], g.tLearnSkills[static_cast<std::size_t>(k)]);
        if (lv > bestLv) {
            best = k;
            bestLv = lv;
        }
    }
    return best;
}

RunEnd playRun(GameHost& host, const RunPlan& plan, std::uint64_t seed, int maxFrames) {
    C_Fight& g = host.game();
    host.reseed(seed);
    // The policy has its own generator, so its picks don't use up numbers from the host's, and the
    // same seed repeats the whole run.
    platform::SeededRandom draw(seed ^ 0x5DEECE66Dull);
    g.whichWorld = plan.world;
    g.tMap_Select = plan.world == 0 ? plan.map : 0;
    // In the first world the progress is raised to the chosen map, in the second to 3 and in the
    // third to 7. The max below never lowers progress the game already has.
    const int opened = plan.world == 0 ? plan.map : plan.world == 1 ? 3 : 7;
    g.tMap_ZuiQian = std::max(g.tMap_ZuiQian, opened);
    g.click_Map_Start();
    const auto* row = g.currentLineUp();
    if (!row) throw std::invalid_argument("the line-up of that map is not loaded");
    // Entry 0 of the row is the number of enemies. It is copied here, so the loop doesn't depend
    // on the row afterwards.
    const int count = (*row)[0];
    // Decline the map-start advert, and strike nothing when the removal window opens.
    if (plan.world != 0 || plan.map != 0) g.click_show_AD_FirstADS_No();
    if (plan.world == 2 || (plan.world == 0 && plan.map >= 5)) g.click_CloseShowDestroySkill();
    for (;;) {
        // The outcome is read from EnemyLv: if it is unchanged after the fight, the run is lost at
        // that position.
        const int before = g.EnemyLv;
        g.click_LearnSkill(pickOffer(g, plan.policy, draw));
        if (!g.FightIsEnd) {
            // The frame limit applies to each fight, as the count restarts for every enemy. A
            // fight still going at the limit is given up.
            int frames = 0;
            while (!g.FightIsEnd && frames < maxFrames)
                frames += static_cast<int>(host.advance(maxFrames - frames));
            if (!g.FightIsEnd) g.click_GiveUp();
        }
        if (g.EnemyLv == before) return RunEnd{before, false};
        if (g.EnemyLv >= count) return RunEnd{g.EnemyLv, true};
        // The next pass clicks an offer, so one must be open by now. Stopping here reports a
        // broken sequence instead of counting it as a loss.
        if (!g.ifCanClickLearnSkill) throw std::logic_error("no skill offer after a won fight");
    }
}

}  // namespace

Json simulateFights(const FightPlan& plan, const SimulateOptions& options) {
    const long long count = std::max(0LL, options.count);
    const int threads = threadsFor(options, count);
    const int maxFrames = std::max(0, options.maxFrames);
    // All tallies exist before the threads start, so the vector never moves while workers write to
    // it.
    std::vector<Tally> tallies(static_cast<std::size_t>(threads), Tally(maxFrames));
    const Duel::Placement place = Duel::placement(plan.builds);
    platform::shareOut(
        count, threads, options.progress, [] { return DuelWorker{}; },
        [&](DuelWorker& worker, std::size_t w, long long i) {
            add(tallies[w], playDuel(*worker.host, place, duelSeed(options.seed, i), maxFrames));
        });
    // Integer sums don't depend on the order of the tallies, so the thread count can't change the
    // totals.
    Tally total(maxFrames);
    for (const Tally& t : tallies) {
        for (std::size_t f = 0; f < t.lengths.size(); ++f)
            total.lengths[f] += t.lengths[f];
        for (std::size_t side = 0; side < 2; ++side) {
            total.wins[side] += t.wins[side];
            total.hp[side] += t.hp[side];
            for (const auto& [name, sum] : t.damage[side])
                total.damage[side][name] += sum;
        }
        total.draws += t.draws;
    }
    return summary(total);
}

Json simulateRuns(const RunPlan& plan, const SimulateOptions& options) {
    if (plan.world < 0 || plan.world > 2) throw std::invalid_argument("the world must be 0, 1 or 2");
    // The map is checked for the other two worlds as well, although playRun ignores it there.
    if (plan.map < 0 || plan.map >= C_Fight::kFirstWorldMaps)
        throw std::invalid_argument("the map must be 0 to 10");
    const long long count = std::max(0LL, options.count);
    const int threads = threadsFor(options, count);
    const int maxFrames = std::max(0, options.maxFrames);
    // The alignment keeps two threads from writing to the same cache line.
    struct alignas(64) RunTally {
        long long cleared = 0;
        long long beaten = 0;
        std::map<int, long long> lostAt;
    };
    std::vector<RunTally> tallies(static_cast<std::size_t>(threads));
    // Every run starts from a new game of its own.
    platform::shareOut(
        count, threads, options.progress, [] { return 0; },
        [&](int&, std::size_t w, long long i) {
            // playRun raises tMap_ZuiQian and advances the game, so a host shared between runs
            // would make a result depend on the runs before it.
            DuelWorker worker;
            const RunEnd end = playRun(*worker.host, plan, duelSeed(options.seed, i), maxFrames);
            RunTally& t = tallies[w];
            t.beaten += end.beaten;
            if (end.cleared) {
                ++t.cleared;
            } else {
                ++t.lostAt[end.beaten];
            }
        });
    RunTally total;
    for (const RunTally& t : tallies) {
        total.cleared += t.cleared;
        total.beaten += t.beaten;
        for (const auto& [position, n] : t.lostAt)
            total.lostAt[position] += n;
    }
    // With no runs the divisor is 1, so both rates are 0. For runs that beat 3, 5, 5 and 10
    // enemies, the last one clearing, the clear rate is 0.25, the position 5.75, and lost_at
    // counts one run at 3 and two at 5.
    const double n = count > 0 ? static_cast<double>(count) : 1.0;
    Json lostAt = Json::object();
    for (const auto& [position, runs] : total.lostAt)
        lostAt[std::to_string(position)] = runs;
    Json out;
    out["runs"] = count;
    out["cleared"] = total.cleared;
    out["clear_rate"] = static_cast<double>(total.cleared) / n;
    out["position"] = static_cast<double>(total.beaten) / n;
    out["lost_at"] = std::move(lostAt);
    return out;
}

}  // namespace cli
