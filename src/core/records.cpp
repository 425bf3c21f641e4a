/*
 * Changes a fighter's skill list, sorts its skills into walk lists per trigger, and deep-copies a
 * fighter. A change only moves the generation on; the sorting waits until walkOf finds builtFor_
 * behind, so a run of additions costs one rebuild. Cloning goes through push_back, so the copy's
 * walk lists point into its own entries.
 */
#include "core/records.h"

#include <algorithm>

#include "core/man_fields.h"
#include "core/skill_routes.h"

SkillList& SkillList::operator=(std::initializer_list<SkillPtr> skills) {
    items_ = skills;
    ++generation_;
    return *this;
}

SkillList& SkillList::operator=(const SkillList& other) {
    // Self-assignment leaves the generation alone, so spans already handed out stay valid.
    if (this != &other) {
        items_ = other.items_;
        ++generation_;
    }
    return *this;
}

void SkillList::push_back(SkillPtr skill) {
    items_.push_back(std::move(skill));
    ++generation_;
}

void SkillList::clear() {
    items_.clear();
    ++generation_;
}

// Two passes over the skills: the first counts each list's entries, the second puts them in place.
void SkillList::rebuild() const {
    const auto forEachListing = [this](auto&& put) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const BaseSkill* skill = items_[i].get();
            if (!skill) continue;
            const auto listIn = [&](int c) {
                const KindMask kinds = skill->routes ? skill->routes->reach(static_cast<SkillType>(c)) : ~0u;
                if (kinds == 0) return;
                // Each category owns five lists: AfterDam (4) has 20 to 24, with Poison (3) at 23
                // and any kind at 24.
                const auto first = static_cast<std::size_t>(c * kKindLists);
                for (int k = 0; k < kKindLists - 1; ++k) {
                    if ((kinds >> k) & 1u) put(first + static_cast<std::size_t>(k), i);
                }
                put(first + kKindLists - 1, i);
            };
            if (skill->Type == asInt(SkillType::Several)) {
                for (int c = asInt(SkillType::WhenLearn); c <= kCategories; ++c)
                    listIn(c);
            } else if (skill->Type >= asInt(SkillType::WhenLearn) && skill->Type <= kCategories) {
                listIn(skill->Type);
            }
        }
    };
    walkStart_.fill(0);
    // Counts land one slot late so that the running sum turns them into starts: counts 2, 0, 1
    // give 0, 2, 2, 3.
    forEachListing([this](std::size_t list, std::size_t) { ++walkStart_[list + 1]; });
    for (std::size_t list = 0; list < kLists; ++list)
        walkStart_[list + 1] += walkStart_[list];
    walks_.resize(walkStart_[kLists]);
    // The second pass advances these cursors, because walkStart_ must keep the bounds walkOf
    // reads.
    std::array<std::uint32_t, kLists> next{};
    std::copy(walkStart_.begin(), walkStart_.end() - 1, next.begin());
    forEachListing([&](std::size_t list, std::size_t i) {
        walks_[next[list]++] = WalkEntry{static_cast<std::uint32_t>(i), &items_[i]};
    });
    builtFor_ = generation_;
}

ManPtr BaseMan::Clone() const {
    auto copy = makeHandle<BaseMan>();
    forEachManField([&](const ManField&, auto member) {
        if constexpr (isSkillsMember<decltype(member)>) {
            for (const SkillPtr& skill : Skills) {
                // Empty entries are dropped, so later skills can sit at a lower index in the copy.
                if (skill) copy->Skills.push_back(skill->Clone());
            }
        } else {
            (*copy).*member = this->*member;
        }
    });
    return copy;
}
