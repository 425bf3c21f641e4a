/*
 * Groups the pool's entries by skill name into slots, each with the fighter's record, an open
 * state and an entry count. The constructor builds the slots first and then reads the held skills
 * into them. Learning replaces a slot's record and passes through settle, which keeps openEntries_
 * equal to the entries of all open slots. That sum answers exhausted() and ensures that the redraw
 * loop in learnOne has an entry to hit.
 */
#include "progression/pool_draw.h"

#include <utility>

#include "platform/random.h"

namespace {

bool belowCap(const SkillPtr& owned) {
    return !owned || owned->Lv < owned->MaxLv;
}

}  // namespace

PoolDraw::PoolDraw(C_Fight& game, const std::vector<SkillPtr>& pool, ManPtr man)
    : game_(game), pool_(pool), man_(std::move(man)) {
    // No fighter learns nothing, as tGiveLearnSkill_E gives nothing to none.
    if (!man_) return;
    slotOf_.reserve(pool_.size());
    for (const SkillPtr& skill : pool_) {
        if (!skill) {
            slotOf_.push_back(-1);
            continue;
        }
        // The index is taken before the slot is added. A pool of A, empty, B, A gives slotOf_ 0,
        // -1, 1, 0, and slot 0 counts two entries.
        auto [it, added] = byName_.try_emplace(skill->Name, static_cast<int>(slots_.size()));
        if (added) slots_.emplace_back();
        slotOf_.push_back(it->second);
        ++slots_[static_cast<std::size_t>(it->second)].entries;
    }
    // The last record of each name is the one learning adds to.
    for (const SkillPtr& held : man_->Skills) {
        if (!held) continue;
        if (auto it = byName_.find(held->Name); it != byName_.end())
            slots_[static_cast<std::size_t>(it->second)].owned = held;
    }
    for (Slot& slot : slots_) {
        slot.open = belowCap(slot.owned);
        if (slot.open) openEntries_ += slot.entries;
    }
}

void PoolDraw::settle(Slot& slot, bool open) {
    if (open == slot.open) return;
    openEntries_ += open ? slot.entries : -slot.entries;
    slot.open = open;
}

void PoolDraw::learnOne() {
    if (exhausted()) return;
    const int size = static_cast<int>(pool_.size());
    while (true) {
        // Draws over the whole pool and discards empty or capped entries, so the remaining entries
        // keep equal chances.
        const auto entry = static_cast<std::size_t>(game_.random().range(0, size));
        const int index = slotOf_[entry];
        if (index < 0) continue;
        Slot& slot = slots_[static_cast<std::size_t>(index)];
        if (!slot.open) continue;
        slot.owned = game_.LearnSkillOnto(man_, slot.owned, pool_[entry]);
        settle(slot, belowCap(slot.owned));
        return;
    }
}

void PoolDraw::noteLearned(const std::string& name) {
    if (!man_) return;
    const auto it = byName_.find(name);
    if (it == byName_.end()) return;
    Slot& slot = slots_[static_cast<std::size_t>(it->second)];
    slot.owned = nullptr;
    for (auto held = man_->Skills.rbegin(); held != man_->Skills.rend(); ++held) {
        if (*held && (*held)->Name == name) {
            slot.owned = *held;
            break;
        }
    }
    settle(slot, belowCap(slot.owned));
}
