#pragma once

// One finished run as the run history keeps it (persistence/run_history.h stores and reads it).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// How a run ended.
enum class RunResult { Cleared, Lost, GiveUp };

struct RunRecord {
    // UTC date and time of the run's end, "YYYY-MM-DDTHH:MM:SSZ".
    std::string date;
    std::int32_t world = 0;
    std::int32_t map = 0;
    std::int32_t fighter = 0;
    RunResult result = RunResult::Lost;
    // Enemies beaten (the line-up position reached).
    std::int32_t position = 0;
    // Gold the run's end paid.
    std::int32_t gold = 0;
    // The fighter's skills at the run's end: Chinese name and level.
    std::vector<std::pair<std::string, std::int32_t>> skills;
    bool daily = false;
    // The fight code of the run's last fight; empty when it cannot be played again.
    std::string code;
};
