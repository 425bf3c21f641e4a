#pragma once

// Learning from one skill pool, as the enemy's generation does it hundreds of thousands of times.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/c_fight.h"

// The draws of one pool for one fighter, each in constant time: which of the pool's skills the fighter
// holds at their cap is kept as it learns instead of looked up for every draw, so a fighter that has
// learned the whole pool is known at once and draws nothing more. It gives what LearnSkill of
// tGiveLearnSkill_E (or _Legend) gives, from the same draws. The pool must not change while it is in use.
class PoolDraw {
public:
    PoolDraw(C_Fight& game, const std::vector<SkillPtr>& pool, ManPtr man);

    // Whether every skill of the pool is held at its cap: there is nothing left to learn.
    bool exhausted() const { return openEntries_ == 0; }
    // Draws entries until one is below its cap and learns it; nothing, and no draw, once exhausted.
    void learnOne();
    // The fighter learned `name` some other way: the pool's entries of that name follow it.
    void noteLearned(const std::string& name);

private:
    // The fighter's record of one name of the pool (its last of that name) and whether it may still grow.
    struct Slot {
        SkillPtr owned;
        bool open = true;
        int entries = 0;
    };
    void settle(Slot& slot, bool open);

    C_Fight& game_;
    const std::vector<SkillPtr>& pool_;
    ManPtr man_;
    std::vector<int> slotOf_;  // per pool entry; -1 for an empty entry, which is never learned
    std::vector<Slot> slots_;
    std::unordered_map<std::string, int> byName_;
    int openEntries_ = 0;
};
