#include "core/records.h"

#include "core/man_fields.h"

SkillList& SkillList::operator=(std::initializer_list<SkillPtr> skills) {
    items_ = skills;
    ++generation_;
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

const std::vector<std::uint32_t>& SkillList::walkOf(SkillType category) const {
    if (builtFor_ != generation_) rebuild();
    const int c = asInt(category);
    const bool listed = c >= asInt(SkillType::WhenLearn) && c <= kCategories;
    return walks_[listed ? static_cast<std::size_t>(c) : 0];
}

// Slot 0 stays empty: it answers every category outside the table.
void SkillList::rebuild() const {
    for (std::vector<std::uint32_t>& walk : walks_)
        walk.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const BaseSkill* skill = items_[i].get();
        if (!skill) continue;
        const auto at = static_cast<std::uint32_t>(i);
        if (skill->Type == asInt(SkillType::Several)) {
            for (int c = asInt(SkillType::WhenLearn); c <= kCategories; ++c)
                walks_[static_cast<std::size_t>(c)].push_back(at);
        } else if (skill->Type >= asInt(SkillType::WhenLearn) && skill->Type <= kCategories) {
            walks_[static_cast<std::size_t>(skill->Type)].push_back(at);
        }
    }
    builtFor_ = generation_;
}

ManPtr BaseMan::Clone() const {
    auto copy = makeHandle<BaseMan>();
    forEachManField([&](const ManField&, auto member) {
        if constexpr (isSkillsMember<decltype(member)>) {
            for (const SkillPtr& skill : Skills) {
                if (skill) copy->Skills.push_back(skill->Clone());
            }
        } else {
            (*copy).*member = this->*member;
        }
    });
    return copy;
}
