// The odds of the offer in the learn window: "胜率 73%" and a bar on each card, and the figure for no
// new skill under the cards; "胜率 …" while the figures are pending. Display and setting only: the
// figures are estimated by the host (scene/odds_estimator.cpp) and handed in on the game's thread.

#include <string>

#include "core/c_fight.h"

namespace {

std::string oddsText(int percent) {
    return percent < 0 ? "胜率 …" : "胜率 " + std::to_string(percent) + "%";
}

}  // namespace

void C_Fight::bindOfferOdds() {
    scene().bind("text_LearnSkill_Odds", view.text_LearnSkill_Odds);
    scene().bind("slider_LearnSkill_Odds", view.slider_LearnSkill_Odds);
    view.image_NoSkill_Odds = scene().find("image_NoSkill_Odds");
    scene().bind("text_NoSkill_Odds", view.text_NoSkill_Odds);
}

bool C_Fight::offerAwaitsChoice() const {
    if (!ifCanClickLearnSkill || !FightIsEnd || replaying || !tFighter[0]) return false;
    if (view.image_LearnSkill && !view.image_LearnSkill->visible) return false;
    // A run given up at the cards leaves them behind the main screen.
    if (view.image_Main && view.image_Main->visible) return false;
    for (const SkillPtr& offer : tLearnSkills) {
        if (!offer) return false;
    }
    return true;
}

void C_Fight::receiveOfferOdds(std::uint64_t serial, const std::array<int, 4>& percents) {
    if (serial != offerSerial || !offerAwaitsChoice()) return;
    offerOdds = percents;
    show_OfferOdds();
}

void C_Fight::show_OfferOdds() {
    for (std::size_t i = 0; i < 3; ++i) {
        const int percent = offerOdds[i];
        if (platform::Label* text = view.text_LearnSkill_Odds[i]) {
            text->text = oddsText(percent);
            if (text->node()) text->node()->visible = showOdds;
        }
        if (platform::Slider* bar = view.slider_LearnSkill_Odds[i]) {
            bar->setValue(static_cast<float>(percent < 0 ? 0 : percent));
            if (bar->node()) bar->node()->visible = showOdds;
        }
    }
    if (view.text_NoSkill_Odds) view.text_NoSkill_Odds->text = "不学新技能 " + oddsText(offerOdds[3]);
    if (view.image_NoSkill_Odds) view.image_NoSkill_Odds->visible = showOdds;
}
