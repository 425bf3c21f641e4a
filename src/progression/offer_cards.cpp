// The look of the three offer cards: each names its skill, tags its trigger category and, for a skill
// of the legendary pool, stands on a gold border. Display only: the offers themselves are made in
// offers.cpp.

#include <algorithm>
#include <array>

#include "core/c_fight.h"

namespace {

// A short name per trigger category (1 to 12), and one for skills that react to several.
const char* categoryTag(SkillType type) {
    static constexpr std::array<const char*, 12> kTags{"学习时", "开场",   "持续", "攻击后",
                                                       "受伤后", "增伤",   "减伤", "击杀",
                                                       "大招后", "被攻击", "治疗", "抗性"};
    const std::int32_t code = asInt(type);
    if (code >= 1 && code <= 12) return kTags[static_cast<std::size_t>(code - 1)];
    return "多重";
}

}  // namespace

void C_Fight::bindOfferCards() {
    const auto names = scene().findAll("text_LearnSkill_Name");
    const auto tags = scene().findAll("text_LearnSkill_Tag");
    const auto borders = scene().findAll("image_LearnSkill_Legend");
    for (std::size_t i = 0; i < 3; ++i) {
        view.text_LearnSkill_Name[i] = i < names.size() ? names[i]->as<platform::Label>() : nullptr;
        view.text_LearnSkill_Tag[i] = i < tags.size() ? tags[i]->as<platform::Label>() : nullptr;
        view.image_LearnSkill_Legend[i] = i < borders.size() ? borders[i] : nullptr;
    }
}

void C_Fight::show_OfferCards() {
    for (std::size_t i = 0; i < 3; ++i) {
        const SkillPtr& offer = tLearnSkills[i];
        if (view.text_LearnSkill_Name[i]) view.text_LearnSkill_Name[i]->text = offer ? offer->Name : "";
        if (view.text_LearnSkill_Tag[i])
            view.text_LearnSkill_Tag[i]->text = offer ? categoryTag(skillTypeOf(*offer)) : "";
        const bool legend =
            offer && std::any_of(allLearnSkill_Legend.begin(), allLearnSkill_Legend.end(),
                                 [&](const SkillPtr& s) { return s && s->Name == offer->Name; });
        if (view.image_LearnSkill_Legend[i]) view.image_LearnSkill_Legend[i]->visible = legend;
    }
}
