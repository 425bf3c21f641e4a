#pragma once

// The walk every trigger category uses over one fighter's skills.

#include <functional>

#include "core/records.h"

// Hands every skill of `owner` whose Type is `category` or -1 to `step`, in list order, and returns the
// sum of what the steps return (0 for no skills or no owner). Empty entries are skipped. The length is
// re-read at every step and each skill is held while it acts, so a step that makes the owner learn a
// skill is safe, and the new skill is visited in the same walk. With `fightEnded` given, a walk that starts
// during a fight stops as soon as a step ends it: the rest of that hit does nothing.
int walkSkills(const ManPtr& owner, int category, const std::function<int(const SkillPtr&)>& step,
               const bool* fightEnded = nullptr);
