// The three skill offers after each win and at map start, and the choice that starts the next fight.

#include <set>
#include <string>

#include "core/c_fight.h"
#include "platform/random.h"

namespace {

// Whether this offer comes from the legend pool: just before the elite, or on a fixed rhythm of wins.
bool legendOffer(const C_Fight& f) {
    // Reads the level as it stands when the offer is made; the world, and in the remaining worlds
    // the map, picks which rule is applied to it.
    const int L = f.EnemyLv;
    const auto beforeElite = [&] {
        const auto* row = f.currentLineUp();
        // The half is cut to a whole number before 1 is taken off: a first value of 40 or 41 gives
        // 20, so the legend offer falls at level 19. Without a line-up row there is none.
        return row && L == static_cast<int>((*row)[0] * 0.5) - 1;
    };
    // L >= 1 keeps level 0 out, since 0 % 49 is 0 as well. Legend offers fall at 49, 98 and so on.
    if (f.whichWorld == 1) return L >= 1 && L % 49 == 0;
    if (f.whichWorld == 2) return beforeElite();
    // Maps 0 and 1 have no legend offers, maps 2 to 4 have one before the elite, and later maps at
    // 19, 38 and so on.
    if (f.tMap_Select <= 1) return false;
    if (f.tMap_Select <= 4) return beforeElite();
    return L >= 1 && L % 19 == 0;
}

// How many different names the fighter could still be offered from a pool.
std::size_t distinctLearnable(const C_Fight& f, const std::vector<SkillPtr>& pool, const ManPtr& man) {
    // A set, because entries that share a name are one choice for the player.
    std::set<std::string> names;
    for (const SkillPtr& s : pool) {
        if (f.check_tGiveLearnSkillMaxLv(man, s)) names.insert(s->Name);
    }
    return names.size();
}

}  // namespace

// True means that no earlier slot holds this name. Only slots below isWhich are compared, so the
// caller may already have stored the offer in slot isWhich itself. An empty skill gives false,
// which makes the caller draw again.
bool C_Fight::check_tGiveLearnSkill_ifHaveSame(const SkillPtr& tSkill, int isWhich) const {
    if (!tSkill) return false;
    for (int k = 0; k < isWhich && k < 3; ++k) {
        if (tLearnSkills[static_cast<std::size_t>(k)] &&
            tLearnSkills[static_cast<std::size_t>(k)]->Name == tSkill->Name) {
            return false;
        }
    }
    return true;
}

void C_Fight::makeLearnSkill() {
    const ManPtr& player = tFighter[0];
    const bool legend = legendOffer(*this);
    const std::vector<SkillPtr>& pool = legend ? allLearnSkill_Legend : allLearnSkill;
    // A pool with every entry maxed (or too few names for three different offers) falls back to the whole
    // learn pool, and offers may then repeat: the draws below must always end.
    const bool exhausted = distinctLearnable(*this, pool, player) == 0;
    // The number of names here decides how many slots must differ. With two names, slots 0 and 1
    // are redrawn until they differ, while slot 2 takes its first draw, as no third name exists to
    // wait for. In the fallback the cap is not checked and every name of the learn pool counts.
    std::set<std::string> available;
    for (const SkillPtr& s : exhausted ? allLearnSkill : pool) {
        if (exhausted || check_tGiveLearnSkillMaxLv(player, s)) available.insert(s->Name);
    }
    tLearnSkills = {};
    for (int k = 0; k < 3; ++k) {
        SkillPtr offer;
        do {
            if (exhausted) {
                // The slots were emptied above, so the player sees blank offers, and
                // click_LearnSkill refuses an empty slot.
                if (allLearnSkill.empty()) return;
                const int i = random().range(0, static_cast<int>(allLearnSkill.size()));
                offer = allLearnSkill[static_cast<std::size_t>(i)]->Clone();
            } else {
                offer = legend ? tGiveLearnSkill_Legend(player) : tGiveLearnSkill(player);
            }
            tLearnSkills[static_cast<std::size_t>(k)] = offer;
        } while (static_cast<std::size_t>(k) < available.size() &&
                 !check_tGiveLearnSkill_ifHaveSame(offer, k));
    }
}

void C_Fight::show_Learn() {
    makeLearnSkill();
    if (view.image_LearnSkill) view.image_LearnSkill->visible = true;
    for (std::size_t i = 0; i < 3; ++i) {
        const SkillPtr& offer = tLearnSkills[i];
        if (view.text_LearnSkill_Info[i]) view.text_LearnSkill_Info[i]->text = offer ? offer->Info : "";
        const int lv = get_tGiveLearnSkillLv(tFighter[0], offer);
        if (view.text_LearnSkill_AlreadyLearnLv[i]) {
            // A level below 1 leaves the label blank, which also wipes the text of the previous
            // offer.
            view.text_LearnSkill_AlreadyLearnLv[i]->text = lv >= 1 ? "已学:" + std::to_string(lv) : "";
        }
    }
    show_OfferCards();
    // A new offer: figures for any earlier one no longer apply.
    ++offerSerial;
    offerOdds = {-1, -1, -1, -1};
    show_OfferOdds();
    for (platform::Node* button : {view.btn_ShowManAllSkill, view.btn_GiveUp, view.btn_Help,
                                   view.btn_Setting_inFight, view.btn_show_DamageCensus}) {
        if (button) button->visible = true;
    }
    // Opened last, once offers and texts are in place; click_LearnSkill closes it again, so one
    // offer gives one choice.
    ifCanClickLearnSkill = true;
}

void C_Fight::click_LearnSkill(int which) {
    if (!ifCanClickLearnSkill) return;
    // Tested before the flag is cleared: a click on an empty slot leaves the offer open for
    // another choice.
    if (which < 0 || which > 2 || !tLearnSkills[static_cast<std::size_t>(which)] || !tFighter[0]) return;
    ifCanClickLearnSkill = false;
    // The hook runs while the fighter is still without the chosen skill.
    hooks.offerChosen(which);
    LearnSkill(tFighter[0], tLearnSkills[static_cast<std::size_t>(which)]);
    if (view.image_LearnSkill) view.image_LearnSkill->visible = false;
    // Set before click_StartFight below, after the skill is learned, so both sides are prepared
    // with the fighter's new state.
    ifCanStartFight = true;
    show_GuanQia();
    beforeFight_SetE();
    beforeFight_SetU();
    click_StartFight();
}

void C_Fight::bindProgressionWidgets() {
    platform::Scene& scene = this->scene();
    view.image_LearnSkill = scene.find("image_LearnSkill");
    const auto infos = scene.findAll("text_LearnSkill_Info");
    const auto levels = scene.findAll("text_LearnSkill_AlreadyLearnLv");
    // Labels are matched to slots by the order findAll returns them. A missing one becomes null,
    // which show_Learn skips.
    for (std::size_t i = 0; i < 3; ++i) {
        view.text_LearnSkill_Info[i] = i < infos.size() ? infos[i]->as<platform::Label>() : nullptr;
        view.text_LearnSkill_AlreadyLearnLv[i] =
            i < levels.size() ? levels[i]->as<platform::Label>() : nullptr;
    }
    view.Image_DestroySkill = scene.find("Image_DestroySkill");
    scene.bind("Content_DestroySkill", view.Content_DestroySkill);
    view.pf_Image_DestroySkillInfo = scene.getTemplate("pf_Image_DestroySkillInfo");
    if (platform::Node* node = scene.find("text_AlreadySelect_Destroy")) {
        view.text_AlreadySelect_Destroy = node->as<platform::Label>();
    }
    if (platform::Node* node = scene.find("text_SkillInfo_DestroySkill")) {
        view.text_SkillInfo_DestroySkill = node->as<platform::Label>();
    }
}
