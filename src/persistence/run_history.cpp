/*
 * Stores runs as JSON rows in a ring of kMaxRuns preference slots and reads them back. A run's
 * number picks its slot, and the stored count, one past the last number written, is what load uses
 * to work out which numbers to read. Each row passes through fromText, which accepts a record
 * whole or refuses it with a reason, so one damaged row costs only itself. The loaded records can
 * then be summed into fights and wins per skill. isUtcDay is separate from the ring and checks day
 * texts by a round trip through utcStamp.
 */
#include "persistence/run_history.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <map>

#include "platform/clock.h"
#include "platform/json.h"
#include "platform/log.h"
#include "skills/factory.h"

// Index: keys and names; a record to JSON and back (every field checked); load and write; fights by skill.

namespace history {

namespace {

using platform::Json;

constexpr std::size_t kMaxSkills = 1000;
// 1,048,576, compared with the string's size, so it counts bytes and not characters.
constexpr std::size_t kMaxCodeBytes = 1 << 20;

// Returns 0 and sets `why` on failure, but leaves `why` alone on success, so a caller can read
// several fields and test it once; the last failure's reason is the one kept.
std::int32_t intIn(const Json& row, const char* name, std::int64_t low, std::int64_t high, std::string& why) {
    if (!row.contains(name) || !row[name].is_number_integer()) {
        why = std::string(name) + " is missing or not an integer";
        return 0;
    }
    const auto v = row[name].get<std::int64_t>();
    // An unsigned value above the int64 range would turn negative in `v`, so it is compared
    // unsigned first. The cast needs `high` to be non-negative.
    if ((row[name].is_number_unsigned() &&
         row[name].get<std::uint64_t>() > static_cast<std::uint64_t>(high)) ||
        v < low || v > high) {
        why = std::string(name) + " is out of range";
        return 0;
    }
    return static_cast<std::int32_t>(v);
}

}  // namespace

const char* resultWord(RunResult result) {
    switch (result) {
        case RunResult::Cleared:
            return "通关";
        case RunResult::GiveUp:
            return "放弃";
        default:
            return "失败";
    }
}

// Run kMaxRuns lands on run 0's slot and replaces it. The number must not be negative, or the
// remainder would name a slot outside the ring.
std::string slotKey(std::int64_t run) {
    return "history_run" + std::to_string(run % kMaxRuns);
}

// These words are stored, and fromText matches them exactly: changing one makes load skip the rows
// already saved with it.
const char* resultName(RunResult result) {
    switch (result) {
        case RunResult::Cleared:
            return "cleared";
        case RunResult::GiveUp:
            return "giveup";
        default:
            return "lost";
    }
}

Json toJson(const RunRecord& run) {
    Json skills = Json::array();
    for (const auto& [name, lv] : run.skills)
        skills.push_back(Json::array({name, lv}));
    return Json{{"date", run.date},
                {"world", run.world},
                {"map", run.map},
                {"fighter", run.fighter},
                {"result", resultName(run.result)},
                {"position", run.position},
                {"gold", run.gold},
                {"skills", std::move(skills)},
                {"daily", run.daily},
                {"code", run.code.empty() ? Json(nullptr) : Json(run.code)}};
}

// `why` must come in empty, since the integer checks below are judged by whether it still is.
std::optional<RunRecord> fromText(const std::string& text, std::string& why) {
    // With exceptions off, bad text yields a discarded value instead of a throw.
    const Json row = Json::parse(text, nullptr, false);
    if (row.is_discarded() || !row.is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    RunRecord run;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    run.world = intIn(row, "world", 0, 2, why);
    run.map = intIn(row, "map", 0, 10, why);
    run.fighter = intIn(row, "fighter", 0, 246, why);
    run.position = intIn(row, "position", 0, kMax, why);
    run.gold = intIn(row, "gold", 0, kMax, why);
    if (!why.empty()) return std::nullopt;
    // The const operator[] must not be used on an absent key, hence the contains test; a missing
    // field becomes null and fails the type check.
    const Json& date = row.contains("date") ? row["date"] : Json();
    if (!date.is_string() || !platform::parseDateTime(date.get<std::string>())) {
        why = "date is not a date and time";
        return std::nullopt;
    }
    run.date = date.get<std::string>();
    const Json& result = row.contains("result") ? row["result"] : Json();
    const std::string name = result.is_string() ? result.get<std::string>() : "";
    if (name == "cleared") {
        run.result = RunResult::Cleared;
    } else if (name == "lost") {
        run.result = RunResult::Lost;
    } else if (name == "giveup") {
        run.result = RunResult::GiveUp;
    } else {
        why = "result is not cleared, lost or giveup";
        return std::nullopt;
    }
    const Json& daily = row.contains("daily") ? row["daily"] : Json();
    if (!daily.is_boolean()) {
        why = "daily is not true or false";
        return std::nullopt;
    }
    run.daily = daily.get<bool>();
    // Absent reads as null, which is allowed here: toJson writes null for an empty code.
    const Json& code = row.contains("code") ? row["code"] : Json();
    if (!(code.is_null() || (code.is_string() && code.get<std::string>().size() <= kMaxCodeBytes))) {
        why = "code is neither text nor null";
        return std::nullopt;
    }
    if (code.is_string()) run.code = code.get<std::string>();
    const Json& skills = row.contains("skills") ? row["skills"] : Json();
    if (!skills.is_array() || skills.size() > kMaxSkills) {
        why = "skills is not a list of at most " + std::to_string(kMaxSkills);
        return std::nullopt;
    }
    for (const Json& skill : skills) {
        // The type tests come before the reads they protect. makeSkill only tests that the name is
        // known, so level 1 serves whatever level is stored.
        if (!skill.is_array() || skill.size() != 2 || !skill[0].is_string() ||
            !skill[1].is_number_integer() || skill[1].get<std::int64_t>() < 1 ||
            skill[1].get<std::int64_t>() > kMax || !makeSkill(skill[0].get<std::string>(), 1)) {
            why = "skills holds an entry that is not a skill of this game with its level";
            return std::nullopt;
        }
        run.skills.emplace_back(skill[0].get<std::string>(), skill[1].get<std::int32_t>());
    }
    return run;
}

std::string utcStamp(std::int64_t ticks) {
    const std::time_t seconds = static_cast<std::time_t>(ticks / platform::kTicksPerSecond);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buf;
}

// "2023-02-30" could parse as 2 March, and would then come back as "2023-03-02" and be refused.
bool isUtcDay(const std::string& date) {
    if (date.size() != 10) return false;
    const std::optional<std::int64_t> midnight = platform::parseDateTime(date + "T00:00:00Z");
    // A day past its month's end would read as one of the next month.
    return midnight && utcStamp(*midnight).compare(0, 10, date) == 0;
}

Loaded load(const platform::PrefStore& prefs, const platform::Log& log) {
    Loaded out;
    const int count = prefs.getInt(kCountKey, 0);
    if (count < 0) {
        log.warning("run history: the count of runs is negative (" + std::to_string(count) +
                    "); the history starts again");
        return out;
    }
    out.count = count;
    // Oldest first. If kMaxRuns were 50, a count of 120 would read runs 70 to 119, from slots 20
    // to 49 and then 0 to 19.
    for (std::int64_t run = std::max<std::int64_t>(0, out.count - kMaxRuns); run < out.count; ++run) {
        const std::string key = slotKey(run);
        if (!prefs.hasKey(key)) continue;
        std::string why;
        if (std::optional<RunRecord> record = fromText(prefs.getString(key), why)) {
            out.runs.push_back(std::move(*record));
        } else {
            log.warning("run history: the row " + key + " is damaged (" + why + "); it is skipped");
        }
    }
    return out;
}

// The count is set from `run`, not incremented, so a number below the current count would hide
// later runs from load. No transaction is opened here.
void write(platform::PrefStore& prefs, std::int64_t run, const RunRecord& record) {
    prefs.setString(slotKey(run), toJson(record).dump());
    prefs.setInt(kCountKey,
                 static_cast<int>(std::min<std::int64_t>(run + 1, std::numeric_limits<int>::max())));
}

std::vector<SkillFights> fightsBySkill(const std::vector<RunRecord>& runs, std::size_t limit) {
    std::map<std::string, SkillFights> bySkill;
    for (const RunRecord& run : runs) {
        const int lost = run.result == RunResult::Lost ? 1 : 0;
        for (const auto& [name, lv] : run.skills) {
            SkillFights& entry = bySkill[name];
            entry.name = name;
            // The position counts as fights won, and a loss adds the fight that ended the run:
            // lost at 7 gives 8 fights and 7 wins, given up at 7 gives 7 and 7.
            entry.fights += run.position + lost;
            entry.wins += run.position;
        }
    }
    std::vector<SkillFights> out;
    for (auto& [name, entry] : bySkill)
        if (entry.fights > 0) out.push_back(std::move(entry));
    // The map yields names in order and the sort is stable, so equal counts stay sorted by name.
    // Cutting to `limit` must come after it.
    std::stable_sort(out.begin(), out.end(),
                     [](const SkillFights& a, const SkillFights& b) { return a.fights > b.fights; });
    if (out.size() > limit) out.resize(limit);
    return out;
}

}  // namespace history
