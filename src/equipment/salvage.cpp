// Salvage: an item returned for fragments by its grade.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/base_equip.h"
#include "core/c_fight.h"

namespace {

constexpr int kMaxFragments = 900000;

}  // namespace

// The confirmation window and the payout both call this, so the number shown is the number paid.
// With no item, or a star outside 1 to 6, it gives 1.
int C_Fight::fenJieCanGetHowSuiPian() const {
    static constexpr std::array<int, 6> kReturnByStar{1, 3, 7, 13, 21, 35};
    if (!tEquip_Showing || tEquip_Showing->Star < 1 || tEquip_Showing->Star > 6) return 1;
    return kReturnByStar[static_cast<std::size_t>(tEquip_Showing->Star - 1)];
}

void C_Fight::click_show_FenJieEquip() {
    if (!tEquip_Showing) return;
    if (view.image_FenJieEquip) view.image_FenJieEquip->visible = true;
    if (view.image_FenJieEquip_tEquipImage)
        view.image_FenJieEquip_tEquipImage->picture = equipPicture(*tEquip_Showing);
    if (view.texts_FenJieEquip[0]) view.texts_FenJieEquip[0]->text = tEquip_Showing->Name;
    if (view.texts_FenJieEquip[1]) view.texts_FenJieEquip[1]->text = starsOf(tEquip_Showing->Star);
    if (view.texts_FenJieEquip[2])
        view.texts_FenJieEquip[2]->text = "可得装备碎片x" + std::to_string(fenJieCanGetHowSuiPian());
}

void C_Fight::click_CloseShow_FenJieEquip() {
    if (view.image_FenJieEquip) view.image_FenJieEquip->visible = false;
}

void C_Fight::click_FenJieEquip_OK() {
    const EquipPtr tEquip = tEquip_Showing;
    if (!tEquip) return;
    // Kept now because tEquip_Out clears the flag, and the rebuild further down still needs the
    // answer.
    const bool wasWorn = tEquip->isEquiping;
    if (wasWorn) {
        tEquip_Out(tEquip);
        // A worn item is not in the bag; adding it lets the one erase below remove worn and
        // carried items alike.
        U_AllEquip.push_back(tEquip);
    }
    // Read while tEquip_Showing is still set: after click_CloseShowEquipInfo a star 6 item would
    // pay 1 instead of 35.
    const int back = fenJieCanGetHowSuiPian();
    // The sum is made in 64 bits and then capped: 899990 plus 35 ends at 900000.
    tEquipSuiPian =
        static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{tEquipSuiPian} + back, kMaxFragments));
    show_News("分解成功！获得了 " + std::to_string(back) + " 装备碎片");
    show_how_EquipSuiPian();
    click_CloseShow_FenJieEquip();
    U_AllEquip.erase(std::remove(U_AllEquip.begin(), U_AllEquip.end(), tEquip), U_AllEquip.end());
    if (wasWorn) rebuildFighterWithEquipment();
    click_CloseShowEquipInfo();
    cleanAllEquipBtn();
    show_All_u_Equip();
    hooks.Save();
}
