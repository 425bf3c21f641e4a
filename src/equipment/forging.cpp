// Forging for fragments, the advert's free item, and the random extra skills of every new item.

#include <string>

#include "core/base_equip.h"
#include "core/c_fight.h"
#include "equipment/forge_odds.h"
#include "platform/random.h"

void C_Fight::click_CloseShow_MakeEquip() {
    ifIsShowingAD_GetGoldJieMian = false;
    if (view.image_MakeEquip) view.image_MakeEquip->visible = false;
}

// Both refusals come before the deduction, so a full bag or too few fragments costs nothing. The
// count covers U_AllEquip alone; an item put on through click_Equip_equipInOrOut leaves that list
// and no longer counts.
void C_Fight::click_GetEquip_DaZao() {
    if (static_cast<int>(U_AllEquip.size()) >= uCanGetHowMuchEquip) {
        show_News("你的装备已达到" + std::to_string(uCanGetHowMuchEquip) + "件！请分解掉一些再获取");
        return;
    }
    if (tEquipSuiPian < forge::kForgeCost) {
        show_News("装备碎片不足！");
        return;
    }
    tEquipSuiPian -= forge::kForgeCost;
    show_how_EquipSuiPian();
    giveNewEquip(forgeGradeList(random().range(0, forge::kGradeDraws)));
}

const std::vector<EquipPtr>& C_Fight::forgeGradeList(int r) const {
    // Grades count from 1 and the lists from 0, so grade 3 reads index 2.
    return Equip_canBuy_ByStar[static_cast<std::size_t>(forge::gradeOf(forge::kForgeGradeFrom, r) - 1)];
}

const std::vector<EquipPtr>& C_Fight::advertGradeList(int r) const {
    return Equip_canBuy_ByStar[static_cast<std::size_t>(forge::gradeOf(forge::kAdvertGradeFrom, r) - 1)];
}

void C_Fight::GetEquip_AD() {
    if (static_cast<int>(U_AllEquip.size()) >= uCanGetHowMuchEquip) {
        show_News("你的装备已达到" + std::to_string(uCanGetHowMuchEquip) + "件！请分解掉一些再获取");
        return;
    }
    giveNewEquip(advertGradeList(random().range(0, forge::kGradeDraws)));
}

void C_Fight::giveNewEquip(const std::vector<EquipPtr>& list) {
    if (list.empty()) return;
    const int at = random().range(0, static_cast<int>(list.size()));
    // A clone, because the next call writes into the Skills places and the list's own entry has to
    // stay as it is for later draws.
    EquipPtr tEquip = list[static_cast<std::size_t>(at)]->Clone();
    setNewEquip_ShuXing_Skill(tEquip);
    U_AllEquip.push_back(tEquip);
    cleanAllEquipBtn();
    show_All_u_Equip();
    hooks.Save();
    show_News("获得了" + tEquip->Name + " " + starsOf(tEquip->Star) + " !");
}

void C_Fight::setNewEquip_ShuXing_Skill(const EquipPtr& tEquip) {
    if (!tEquip) return;
    for (const SkillPtr& place : tEquip->Skills) {
        if (place) continue;
        // The chance in percent is twice the star squared: 2 at star 1, 18 at star 3, 72 at star
        // 6. Each empty place is tried once, and a success fills a place at or before this one, so
        // later places still get their own draw.
        if (random().range(0, 100) < 2 * tEquip->Star * tEquip->Star) setNewEquip_getSkill(tEquip);
    }
}

// The first empty place, which may lie before the place whose draw succeeded.
void C_Fight::setNewEquip_getSkill(const EquipPtr& tEquip) {
    if (!tEquip || ints_AllCanApearEquipSkill.empty()) return;
    for (SkillPtr& place : tEquip->Skills) {
        if (place) continue;
        const int at = random().range(0, static_cast<int>(ints_AllCanApearEquipSkill.size()));
        const std::int32_t id = ints_AllCanApearEquipSkill[static_cast<std::size_t>(at)];
        const SkillPtr& entry = All_Equip_Skills[static_cast<std::size_t>(id)];
        if (!entry) return;
        place = entry->Clone();
        // The upper bound is exclusive: a star 4 item draws a level from 1 to 4.
        place->Lv = random().range(1, tEquip->Star + 1);
        return;
    }
}
