#pragma once

// The walk every trigger category uses over one fighter's skills.

#include <cstddef>

#include "core/records.h"
#include "core/saturating.h"

// Hands every skill of `owner` whose Type is `category` or Several to `step`, in list order, and returns the
// sum of what the steps return (0 for no skills or no owner). Empty entries are skipped. The length is
// re-read at every step and each skill handed over is held while it acts, so a step that makes the owner
// learn a skill is safe, and the new skill is visited in the same walk. With `fightEnded` given, a walk that
// starts during a fight stops as soon as a step ends it: the rest of that hit does nothing. Skills of other
// categories are passed over without touching their reference counts.
template <class Step>
int walkSkills(const ManPtr& owner, SkillType category, Step&& step, const bool* fightEnded = nullptr) {
    int sum = 0;
    if (!owner) return sum;
    const bool stopAtEnd = fightEnded && !*fightEnded;
    for (std::size_t i = 0; i < owner->Skills.size(); ++i) {
        if (stopAtEnd && *fightEnded) break;
        const BaseSkill* raw = owner->Skills[i].get();
        if (!raw || (raw->Type != asInt(category) && raw->Type != asInt(SkillType::Several))) continue;
        const SkillPtr skill = owner->Skills[i];
        sum = sat::add(sum, step(skill));
    }
    return sum;
}
