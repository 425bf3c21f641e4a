#include <algorithm>

#include "core/c_fight.h"
#include "core/saturating.h"

// A skill already owned (the last of that Name) gains the learned levels, past its own cap but never past
// kTopSkillLv, so a fighter's levels stay those a fight code or a save may hold; otherwise the fighter gets
// its own copy. The learn-time trigger then runs once for the learned record itself, so a
// skill offered at level 3 applies its per-learn amount once while the owned record gains 3 levels.
void C_Fight::LearnSkill(const ManPtr& tMan, const SkillPtr& tSkill) {
    if (!tMan || !tSkill) return;
    SkillPtr owned;
    for (auto it = tMan->Skills.rbegin(); it != tMan->Skills.rend(); ++it) {
        if (*it && (*it)->Name == tSkill->Name) {
            owned = *it;
            break;
        }
    }
    LearnSkillOnto(tMan, owned, tSkill);
}

SkillPtr C_Fight::LearnSkillOnto(const ManPtr& tMan, const SkillPtr& owned, const SkillPtr& tSkill) {
    SkillPtr held = owned;
    if (held) {
        held->Lv = std::min(sat::add(held->Lv, tSkill->Lv), kTopSkillLv);
    } else {
        held = tSkill->Clone();
        tMan->Skills.push_back(held);
    }
    Spell_WhenLearn_One(tSkill, tMan);
    return held;
}
