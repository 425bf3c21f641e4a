// The workshop window: the fighter with the six worn slots and the stats, the bag grid, and the detail
// window of one item.

#include <algorithm>
#include <string>

#include "core/base_equip.h"
#include "core/c_fight.h"

namespace {

void setText(platform::Label* label, const std::string& text) {
    if (label) label->text = text;
}

// A null node, a missing child or a child that is not a label is passed over, so a template
// without one of the texts still gives an entry.
void setChildText(platform::Node* node, const char* child, const std::string& text) {
    if (platform::Node* found = node ? node->find(child) : nullptr) {
        if (auto* l = found->as<platform::Label>()) l->text = text;
    }
}

}  // namespace

void C_Fight::bindEquipmentWidgets() {
    platform::Scene& scene = this->scene();
    view.image_MainWindow_Equip = scene.find("image_MainWindow_Equip");
    scene.bind("Image_Equip_tMan", view.Image_Equip_tMan);
    scene.bind("image_InEquip", view.image_InEquip);
    scene.bind("text_InEquipName", view.text_InEquipName);
    scene.bind("text_InEquipStar", view.text_InEquipStar);
    scene.bind("text_ManShuXing_Equip", view.text_ManShuXing_Equip);
    scene.bind("Content_Equip", view.Content_Equip);
    view.pf_Btn_Equip = scene.getTemplate("pf_Btn_Equip");
    view.Image_tSelectEquip_Info = scene.find("Image_tSelectEquip_Info");
    if (platform::Node* node = scene.find("Image_tSelectEquip_Info_tEquipImage")) {
        view.Image_tSelectEquip_Info_tEquipImage = node->as<platform::Image>();
    }
    scene.bind("text_tSelectEquip_Info_texts", view.text_tSelectEquip_Info_texts);
    view.image_MakeEquip = scene.find("image_MakeEquip");
    view.text_how_EquipSuiPian = scene.findAs<platform::Label>("text_how_EquipSuiPian");
    view.text_how_EquipSuiPian_WaiMianJieMian =
        scene.findAs<platform::Label>("text_how_EquipSuiPian_WaiMianJieMian");
    view.image_FenJieEquip = scene.find("image_FenJieEquip");
    if (platform::Node* node = scene.find("image_FenJieEquip_tEquipImage")) {
        view.image_FenJieEquip_tEquipImage = node->as<platform::Image>();
    }
    scene.bind("texts_FenJieEquip", view.texts_FenJieEquip);
}

std::string C_Fight::equipPicture(const BaseEquip& tEquip) const {
    // Id is an index into sprite_Equip; one outside it gives an empty name instead of a read past
    // the end.
    if (tEquip.Id < 0 || tEquip.Id >= static_cast<int>(sprite_Equip.size())) return {};
    return sprite_Equip[static_cast<std::size_t>(tEquip.Id)];
}

void C_Fight::click_CloseShowAllEquipBtn() {
    cleanAllEquipBtn();
    if (view.image_MainWindow_Equip) view.image_MainWindow_Equip->visible = false;
}

// Call cleanAllEquipBtn first: the clear below forgets the old entries without destroying them, so
// they would stay in the scene with nothing here left to remove them.
void C_Fight::show_All_u_Equip() {
    showMan_ShuXing_Equip(tFighter[0]);
    view.images_AllEquipBtn.clear();
    for (const EquipPtr& tEquip : U_AllEquip)
        Add_OneEquip(tEquip);
    const int n = static_cast<int>(U_AllEquip.size());
    if (view.Content_Equip) {
        // Rows of 180 with 15 spare: 8 items give 2 x 180 + 15 = 375, and a ninth opens a third
        // row, 2 x 180 + 195 = 555.
        view.Content_Equip->contentSize = {580.0f,
                                           static_cast<float>((n / 4) * 180 + (n % 4 == 0 ? 15 : 195))};
    }
}

void C_Fight::Add_OneEquip(const EquipPtr& tEquip) {
    if (!tEquip || !view.pf_Btn_Equip || !view.Content_Equip || !view.Content_Equip->node()) return;
    platform::Node* entry = scene().instantiate(*view.pf_Btn_Equip, *view.Content_Equip->node());
    if (platform::Node* image = entry->find("image_tEquip")) {
        if (auto* picture = image->as<platform::Image>()) picture->picture = equipPicture(*tEquip);
    }
    setChildText(entry, "text_tEquipName", tEquip->Name);
    setChildText(entry, "text_tEquipStar", starsOf(tEquip->Star));
    entry->scale = {1.0f, 1.0f};
    // Four entries to a row of 180, filling the content from its top.
    const int index = static_cast<int>(view.images_AllEquipBtn.size());
    const float top = view.Content_Equip->size.y / 2;
    // The index is the number of entries already listed, so null items leave no gap. Index 5 is
    // column 1 of row 1: x = -217.5 + 145 = -72.5 and y = top - 95 - 180 = top - 275.
    entry->position = {-217.5f + 145.0f * static_cast<float>(index % 4),
                       top - 95.0f - 180.0f * static_cast<float>(index / 4)};
    if (auto* button = entry->as<platform::Button>()) {
        // The lambda holds its own copy of the pointer, so a later click does not depend on the
        // caller's reference or on the item's place in U_AllEquip.
        button->onClick = [this, tEquip] { click_Equip_ShowEquipInfo(tEquip); };
    }
    // Appended last, as the position above is taken from the size before it; cleanAllEquipBtn
    // destroys only what is listed here.
    view.images_AllEquipBtn.push_back(entry);
}

void C_Fight::cleanAllEquipBtn() {
    for (platform::Node* entry : view.images_AllEquipBtn)
        scene().destroy(entry);
    // The pointers are dead once their nodes are destroyed; left in the list, they would be
    // destroyed again by the next call.
    view.images_AllEquipBtn.clear();
}

void C_Fight::showMan_ShuXing_Equip(const ManPtr& tMan) {
    if (!tMan) return;
    setText(view.text_ManShuXing_Equip[0], std::to_string(tMan->HpMax));
    setText(view.text_ManShuXing_Equip[1], std::to_string(tMan->Power));
    setText(view.text_ManShuXing_Equip[2], std::to_string(tMan->Crt));
    setText(view.text_ManShuXing_Equip[3], std::to_string(tMan->Evd));
    setText(view.text_ManShuXing_Equip[4], std::to_string(tMan->Attack_CD) + "%");
}

void C_Fight::show_how_EquipSuiPian() {
    setText(view.text_how_EquipSuiPian, std::to_string(tEquipSuiPian));
    setText(view.text_how_EquipSuiPian_WaiMianJieMian, std::to_string(tEquipSuiPian));
    // The main screen's top bar shows the same count.
    hooks.show_MainCurrencies();
}

void C_Fight::click_Equip_ShowEquipInfo(const EquipPtr& tEquip) {
    if (!tEquip) return;
    if (view.Image_tSelectEquip_Info) view.Image_tSelectEquip_Info->visible = true;
    tEquip_Showing = tEquip;
    if (view.Image_tSelectEquip_Info_tEquipImage)
        view.Image_tSelectEquip_Info_tEquipImage->picture = equipPicture(*tEquip);
    auto& texts = view.text_tSelectEquip_Info_texts;
    setText(texts[0], tEquip->Name);
    setText(texts[1], starsOf(tEquip->Star));
    // Blanked first because an item may fill fewer than four of these lines, and the previous
    // item's would show through.
    for (std::size_t i = 2; i <= 5; ++i)
        setText(texts[i], "");
    std::size_t next = 2;
    const auto stat = [&](const char* caption, std::int32_t value) {
        // Only a positive value takes a line, so the lines close up: HpMax 50, Power 0 and Crt 3
        // put life in texts[2] and Crt in texts[3]. The four calls reach texts[5] at most, short
        // of the skills in texts[6].
        if (value > 0) setText(texts[next++], caption + std::to_string(value));
    };
    stat("生命+", tEquip->HpMax);
    stat("攻击+", tEquip->Power);
    stat("暴击+", tEquip->Crt);
    stat("闪避+", tEquip->Evd);
    std::string skills;
    for (const SkillPtr& skill : tEquip->Skills) {
        if (!skill) continue;
        skill->setInfo();
        skills += skill->Name + "Lv" + std::to_string(skill->Lv) + "：" + skill->Info + "\n";
    }
    setText(texts[6], skills);
    // The caption names what click_Equip_equipInOrOut will do to this item, which decides by the
    // same flag.
    setText(texts[9], tEquip->isEquiping ? "卸下" : "装备");
    setText(texts[10], tEquip->Info);
}

void C_Fight::click_Equip_ShowEquipInfo_tInEquip(int which) {
    if (which < 0 || which >= static_cast<int>(tEquipIn.size())) return;
    if (const EquipPtr& worn = tEquipIn[static_cast<std::size_t>(which)]) click_Equip_ShowEquipInfo(worn);
}

void C_Fight::click_CloseShowEquipInfo() {
    if (view.Image_tSelectEquip_Info) view.Image_tSelectEquip_Info->visible = false;
    // Ends the selection, so handlers that need the item must read tEquip_Showing before calling
    // this; wearing or salvaging afterwards finds nothing to act on.
    tEquip_Showing = nullptr;
}
