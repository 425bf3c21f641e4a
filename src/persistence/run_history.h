#pragma once

// The run history: one record per finished run (normal or daily), kept in the preference store beside the
// save as one text entry per run in a ring of kMaxRuns slots ("history_run<slot>", the run numbered n in
// slot n mod kMaxRuns) and the count of runs ever recorded ("history_runs"), so the oldest run is the one
// a new one replaces. Rows are written in the transaction of the save at the run's end. A row that cannot
// be read whole is skipped with a warning and left as it is.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/run_record.h"
#include "platform/json_fwd.h"
#include "platform/log.h"
#include "platform/pref_store.h"

namespace history {

inline constexpr int kMaxRuns = 1000;
// The rows the history window lists.
inline constexpr int kShownRuns = 100;
inline const std::string kCountKey = "history_runs";

std::string slotKey(std::int64_t run);
const char* resultName(RunResult result);
// How a run ended as windows show it: 通关, 失败 or 放弃.
const char* resultWord(RunResult result);
// The record as the store and the driver's `history` query hold it.
platform::Json toJson(const RunRecord& run);
// The record of a stored text; the reason in words when a part is missing or out of range.
std::optional<RunRecord> fromText(const std::string& text, std::string& why);
// UTC "YYYY-MM-DDTHH:MM:SSZ" of an instant in ticks since the epoch.
std::string utcStamp(std::int64_t ticks);
// Whether a text is a real UTC day "YYYY-MM-DD" (the daily challenge's days).
bool isUtcDay(const std::string& date);

// The stored runs, oldest first, and the count of runs ever recorded; damaged or missing rows are skipped
// with a warning that names their slot.
struct Loaded {
    std::vector<RunRecord> runs;
    std::int64_t count = 0;
};
Loaded load(const platform::PrefStore& prefs, const platform::Log& log);
// Writes run number `run` into its slot and the count after it; inside the caller's transaction.
void write(platform::PrefStore& prefs, std::int64_t run, const RunRecord& record);

// Fights fought and won by the runs that ended holding a skill: a run that reached position P won P fights
// and, when lost, fought one more.
struct SkillFights {
    std::string name;
    int fights = 0;
    int wins = 0;
};
// The `limit` skills with most fights, most first (ties by name).
std::vector<SkillFights> fightsBySkill(const std::vector<RunRecord>& runs, std::size_t limit);

}  // namespace history
