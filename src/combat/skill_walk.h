#pragma once

// The walk every trigger category uses over one fighter's skills.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/records.h"
#include "core/saturating.h"

// Hands every skill of `owner` whose Type is `category` or Several and whose routes act in `category` to
// `step`, in list order, and returns the sum of what the steps return (0 for no skills or no owner). Given
// the `kind` of the damage walked (BaseDam::Type, which no step changes), only skills whose route acts on
// that kind are visited. Empty entries are skipped; a skill whose routes are not found yet is visited. The
// walk follows the walk list of the owner's skills; when a step changes the skills (a skill learned), or the
// owner's slot now holds another fighter, it goes on with the skills after the one just visited in what the
// owner holds now, so a skill learned during the walk is visited in the same walk. The owner is held for
// the walk, so the entry handed to a step stays alive while it acts. With `fightEnded` given, a walk that
// starts during a fight stops as soon as a step ends it: the rest of that hit does nothing. No skill's
// reference count is touched.
template <class Step>
int walkSkills(const ManPtr& owner, SkillType category, Step&& step, const bool* fightEnded = nullptr,
               std::int32_t kind = -1) {
    int sum = 0;
    if (!owner) return sum;
    const SkillList* skills = &owner->Skills;
    std::span<const SkillList::WalkEntry> walk = skills->walkOf(category, kind);
    if (walk.empty()) return sum;
    const ManPtr held = owner;
    std::uint64_t generation = skills->generation();
    const bool stopAtEnd = fightEnded && !*fightEnded;
    for (std::size_t k = 0; k < walk.size();) {
        if (stopAtEnd && *fightEnded) break;
        const SkillList::WalkEntry entry = walk[k++];
        sum = sat::add(sum, step(*entry.skill));
        if (!owner) break;
        if (&owner->Skills != skills || owner->Skills.generation() != generation) {
            skills = &owner->Skills;
            generation = skills->generation();
            walk = skills->walkOf(category, kind);
            const auto later =
                std::upper_bound(walk.begin(), walk.end(), entry.at,
                                 [](std::uint32_t at, const SkillList::WalkEntry& e) { return at < e.at; });
            k = static_cast<std::size_t>(later - walk.begin());
        }
    }
    return sum;
}
