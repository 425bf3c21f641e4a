// Wearing and taking off: the worn slots, the bag, and what an item adds to the player's fighter.

#include <algorithm>
#include <string>

#include "core/base_equip.h"
#include "core/c_fight.h"
#include "core/saturating.h"

namespace {

bool validSlot(const BaseEquip& tEquip) {
    return tEquip.whichBuWei >= 0 && tEquip.whichBuWei < 6;
}

// Compares pointers, not contents, so a second item with the same name and stats stays in the bag.
void removeFromBag(std::vector<EquipPtr>& bag, const EquipPtr& tEquip) {
    bag.erase(std::remove(bag.begin(), bag.end(), tEquip), bag.end());
}

}  // namespace

void C_Fight::click_Equip_equipInOrOut() {
    const EquipPtr shown = tEquip_Showing;
    // Checked before anything moves, and for both directions: with the bag at its limit the click
    // neither puts on nor takes off.
    if (static_cast<int>(U_AllEquip.size()) >= uCanGetHowMuchEquip) {
        show_News("你的装备已达到" + std::to_string(uCanGetHowMuchEquip) + "件！请分解掉一些再操作");
    } else if (shown && validSlot(*shown)) {
        if (shown->isEquiping) {
            tEquip_Out(shown);
            U_AllEquip.push_back(shown);
        } else {
            // A copy of the pointer, not a reference to the slot: tEquip_Out empties that slot,
            // and its argument would turn null while it still reads the item's stats.
            if (const EquipPtr worn = tEquipIn[static_cast<std::size_t>(shown->whichBuWei)]) {
                U_AllEquip.push_back(worn);
                // The old item comes off before the new one goes on, since tEquip_In overwrites
                // the slot without subtracting what its former item added. A swap leaves the bag
                // size as it was: 10, 11, then 10.
                tEquip_Out(worn);
            }
            tEquip_In(shown);
            removeFromBag(U_AllEquip, shown);
        }
        // Done after the move and before show_All_u_Equip, which prints the fighter's stats.
        rebuildFighterWithEquipment();
    }
    click_CloseShowEquipInfo();
    cleanAllEquipBtn();
    show_All_u_Equip();
}

// Taking an item off leaves its skills merged into the fighter's; rebuilding from the roster, training and
// what is still worn takes them away, so the stats shown are those of the fighter that will fight.
void C_Fight::rebuildFighterWithEquipment() {
    hooks.setU(1);
}

void C_Fight::tEquip_In(const EquipPtr& tEquip) {
    if (!tEquip || !validSlot(*tEquip)) return;
    const auto slot = static_cast<std::size_t>(tEquip->whichBuWei);
    tEquip->isEquiping = true;
    tEquipIn[slot] = tEquip;
    if (view.image_InEquip[slot]) view.image_InEquip[slot]->picture = equipPicture(*tEquip);
    if (view.text_InEquipName[slot]) view.text_InEquipName[slot]->text = tEquip->Name;
    if (view.text_InEquipStar[slot]) view.text_InEquipStar[slot]->text = starsOf(tEquip->Star);
    // The slot and its labels are set even with no fighter; only the stats and skills need one.
    const ManPtr& man = tFighter[0];
    if (!man) return;
    if (tEquip->HpMax != 0) change_HPMax_Main(man, tEquip->HpMax);
    // The floor matters for negative bonuses: Power 5 with a bonus of -10 ends at 1, while Crt and
    // Evd stop at 0.
    if (tEquip->Power != 0) man->Power = std::max(sat::add(man->Power, tEquip->Power), 1);
    if (tEquip->Crt != 0) man->Crt = std::max(sat::add(man->Crt, tEquip->Crt), 0);
    if (tEquip->Evd != 0) man->Evd = std::max(sat::add(man->Evd, tEquip->Evd), 0);
    for (const SkillPtr& skill : tEquip->Skills) {
        if (skill) LearnSkill(man, skill);
    }
}

// Leaves the bag alone: a caller that keeps the item has to put it there, or it would be in
// neither place.
void C_Fight::tEquip_Out(const EquipPtr& tEquip) {
    if (!tEquip || !validSlot(*tEquip)) return;
    const auto slot = static_cast<std::size_t>(tEquip->whichBuWei);
    tEquip->isEquiping = false;
    tEquipIn[slot] = nullptr;
    if (view.image_InEquip[slot]) view.image_InEquip[slot]->picture.clear();
    if (view.text_InEquipName[slot]) view.text_InEquipName[slot]->text.clear();
    if (view.text_InEquipStar[slot]) view.text_InEquipStar[slot]->text.clear();
    const ManPtr& man = tFighter[0];
    if (!man) return;
    if (tEquip->HpMax != 0) change_HPMax_Main(man, sat::neg(tEquip->HpMax));
    if (tEquip->Power != 0) man->Power = std::max(sat::sub(man->Power, tEquip->Power), 1);
    if (tEquip->Crt != 0) man->Crt = std::max(sat::sub(man->Crt, tEquip->Crt), 0);
    if (tEquip->Evd != 0) man->Evd = std::max(sat::sub(man->Evd, tEquip->Evd), 0);
}
