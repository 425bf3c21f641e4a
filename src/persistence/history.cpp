// The run history in the game: what a run ends with, taken before the fighter is rebuilt, becomes a record
// once the run's gold is paid; the save at the run's end writes it in its own transaction.
// Index: reading the stored runs; a run's end; saving.

#include <algorithm>
#include <utility>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "persistence/run_history.h"

const std::vector<RunRecord>& C_Fight::runHistory() {
    if (!historyLoaded) {
        history::Loaded loaded = history::load(prefs(), log());
        historyRuns = std::move(loaded.runs);
        historyCount = loaded.count;
        historyLoaded = true;
    }
    return historyRuns;
}

// Games that keep nothing (the simulator's, the odds') record nothing either.
void C_Fight::noteRunEnd(RunResult result) {
    if (!saving) return;
    runEnding = RunRecord{};
    runEnding.result = result;
    runEnding.world = whichWorld;
    runEnding.map = tMap_Select;
    runEnding.fighter = which_isU;
    runEnding.position = std::max(EnemyLv, 0);
    runEnding.code = lastFightCode();
    if (tFighter[0]) {
        for (const SkillPtr& skill : tFighter[0]->Skills)
            if (skill) runEnding.skills.emplace_back(skill->Name, skill->Lv);
    }
    runEndingGold = tGold;
}

void C_Fight::recordRunEnd() {
    if (!saving) return;
    runHistory();
    runEnding.gold = std::max(sat::sub(tGold, runEndingGold), 0);
    runEnding.date = history::utcStamp(wall().nowTicks());
    historyPending.emplace_back(historyCount, runEnding);
    historyRuns.push_back(std::move(runEnding));
    if (historyRuns.size() > static_cast<std::size_t>(history::kMaxRuns))
        historyRuns.erase(historyRuns.begin());
    historyCount += 1;
}

// Inside the save's transaction; the rows stay pending until a save that holds them has landed.
void C_Fight::Save_History() {
    for (const auto& [run, record] : historyPending)
        history::write(prefs(), run, record);
}
