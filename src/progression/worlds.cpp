// Worlds and maps: the map panel on the main screen, browsing the first world's maps, the world chooser;
// the run's start, which joins them to the other subsystems, is game/run_start.cpp.
// Index: helpers; the map panel; browsing and the main-screen windows; the world chooser; the player's
// fighter at a run's start; widget binding.

#include <algorithm>
#include <string>

#include "core/c_fight.h"

namespace {

const platform::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

void setText(platform::Label* label, const std::string& text) {
    if (label) label->text = text;
}

void setShown(platform::Node* node, bool shown) {
    if (node) node->visible = shown;
}

// The picture of the panel: a name from a sprite table (empty when the table lacks the entry) and a tint.
void showWorldPicture(platform::Image* image, const std::vector<std::string>& sprites, int index,
                      platform::Color tint) {
    // An index outside the table clears the picture instead of leaving the one from the previous
    // map.
    if (!image) return;
    image->picture = index >= 0 && static_cast<std::size_t>(index) < sprites.size()
                         ? sprites[static_cast<std::size_t>(index)]
                         : std::string();
    if (image->node()) image->node()->tint = tint;
}

}  // namespace

void C_Fight::show_MapName() {
    if (whichWorld == 0) {
        // Maps are counted from 0 and shown from 1, so map 0 reads as world 1.
        const int m = tMap_Select;
        setText(view.text_Map_Name, "第 " + std::to_string(m + 1) + " 世界");
        const bool known = m >= 0 && static_cast<std::size_t>(m) < tEnemySet_All.size();
        // The first value of the map's row is its number of levels; a map without a row counts 0.
        const int count = known ? tEnemySet_All[static_cast<std::size_t>(m)][0] : 0;
        if (m <= tMap_ZuiQian) {
            // Maps before the furthest one count as complete. If the furthest is map 3 with 12
            // levels passed and each map has 40, map 2 shows 40/40, map 3 shows 12/40 and map 4 is
            // locked.
            const int done = m == tMap_ZuiQian ? tMapPass_ZuiQian : count;
            setText(view.text_MapPass, std::to_string(done) + "/" + std::to_string(count));
            showWorldPicture(view.image_World, sprite_World, m, platform::kWhite);
        } else {
            setText(view.text_MapPass, "锁定");
            // A locked map keeps its own picture, tinted black to a silhouette.
            showWorldPicture(view.image_World, sprite_World, m, kBlack);
        }
        // Shown again explicitly, because the other worlds hide the arrows: they have no maps to
        // browse.
        setShown(view.btn_AddAndMin[0], true);
        setShown(view.btn_AddAndMin[1], true);
    } else if (whichWorld == 1 || whichWorld == 2) {
        // The counters and pictures of the other worlds start at 0, so worlds 1 and 2 use places 0
        // and 1.
        const int n = num_otherWorld_TongGuan[static_cast<std::size_t>(whichWorld - 1)];
        setText(view.text_Map_Name, whichWorld == 1 ? "破碎世界" : "遥远的征程");
        showWorldPicture(view.image_World, sprite_World_OtherWorld, whichWorld - 1, platform::kWhite);
        setText(view.text_MapPass,
                whichWorld == 1 ? "通关次数:" + std::to_string(n) : "-·" + std::to_string(n) + "·-");
        setShown(view.btn_AddAndMin[0], false);
        setShown(view.btn_AddAndMin[1], false);
    }
    show_SelectWorldName();
    show_MainCurrencies();
}

void C_Fight::show_SelectWorldName() {
    static const char* const kNames[] = {"原始世界", "破碎世界", "遥远的征程"};
    // The range test guards the table; another value leaves the label as it was.
    if (whichWorld >= 0 && whichWorld <= 2) setText(view.text_SelectWorldName, kNames[whichWorld]);
}

// Called again after changes of gold elsewhere, such as when the roster window closes, so the top
// bar shows the current amounts.
void C_Fight::show_MainCurrencies() {
    setText(view.text_Main_Gold, std::to_string(tGold));
    setText(view.text_Main_SuiPian, std::to_string(tEquipSuiPian));
}

void C_Fight::click_Map_Add() {
    // Stops at the last map and does not wrap round. Locked maps can be browsed too; show_MapName
    // marks them.
    tMap_Select = std::min(tMap_Select + 1, kFirstWorldMaps - 1);
    show_MapName();
}

void C_Fight::click_Map_Min() {
    // Stops at map 0, which keeps the index valid for the tables.
    tMap_Select = std::max(tMap_Select - 1, 0);
    show_MapName();
}

void C_Fight::click_World() {
    close_AllMainScene();
}

// Runs before another window opens, so that only one is on show. The two purchase windows are
// closed by their own calls, because closing the roster window does not hide them.
void C_Fight::close_AllMainScene() {
    setShown(view.image_XunLian, false);
    click_CloseShowBuyMan();
    click_BuyMan_Minion_No();
    click_BuyMan_Boss_No();
    hooks.close_Setting();
}

void C_Fight::click_SelectWorld() {
    setShown(view.image_SelectWorld, true);
    show_selectWorld_whichSelected();
}

void C_Fight::click_SelectWorld_Select(int which) {
    // The number is stored as it comes. Only the chooser's marks are redrawn here; the map panel
    // follows when show_MapName next runs.
    whichWorld = which;
    show_selectWorld_whichSelected();
}

void C_Fight::show_selectWorld_whichSelected() {
    // All marks are cleared first, so at most one label carries the text. A world outside 0 to 2
    // leaves them all blank.
    for (platform::Label* label : view.text_selectWorld_Selected)
        setText(label, "");
    if (whichWorld >= 0 && whichWorld <= 2) {
        setText(view.text_selectWorld_Selected[static_cast<std::size_t>(whichWorld)], "当前选择");
    }
}

// The player's fighter as a run starts, with its portrait and bars.
void C_Fight::FirstSetU(int ifEquip) {
    // Must come first: the lines below read the fighter from slot 0 and need one to be there.
    hooks.setU(ifEquip);
    const ManPtr& man = tFighter[0];
    if (view.image_ManPortrait[0]) view.image_ManPortrait[0]->picture = portraitOf(which_isU);
    // The bar gets its maximum before show_Hp sets the value, as the new fighter's HpMax may
    // differ from that of the last run.
    if (view.slider_Hp[0]) view.slider_Hp[0]->setMaxValue(static_cast<float>(man->HpMax));
    if (view.slider_Energy[0]) view.slider_Energy[0]->setMaxValue(static_cast<float>(kBigAttackEnergy));
    show_Hp(man);
    show_Energy(man);
    show_GuanQia();
}

void C_Fight::bindWorldWidgets() {
    platform::Scene& scene = this->scene();
    view.image_World = scene.findAs<platform::Image>("image_World");
    view.text_Map_Name = scene.findAs<platform::Label>("text_Map_Name");
    view.text_MapPass = scene.findAs<platform::Label>("text_MapPass");
    const std::vector<platform::Node*> arrows = scene.findAll("btn_AddAndMin");
    // Arrows take their places in the order findAll returns them. A missing one becomes null,
    // which setShown skips.
    for (std::size_t i = 0; i < view.btn_AddAndMin.size(); ++i)
        view.btn_AddAndMin[i] = i < arrows.size() ? arrows[i] : nullptr;
    view.image_SelectWorld = scene.find("image_SelectWorld");
    scene.bind("text_selectWorld_Selected", view.text_selectWorld_Selected);
    view.text_SelectWorldName = scene.findAs<platform::Label>("text_SelectWorldName");
    view.text_Main_Gold = scene.findAs<platform::Label>("text_Main_Gold");
    view.text_Main_SuiPian = scene.findAs<platform::Label>("text_Main_SuiPian");
    // Copies the pointer held at this moment, so the portraits must be bound before this method
    // runs.
    view.image_Enemy = view.image_ManPortrait[1];
    view.btn_if_HaveWatchAd_ReadomLearn = scene.find("btn_if_HaveWatchAd_ReadomLearn");
    view.text_if_HaveWatchAd_ReadomLearn = scene.findAs<platform::Label>("text_if_HaveWatchAd_ReadomLearn");
    view.image_FirstADS = scene.find("image_FirstADS");
    view.text_FirstADS_WatchHowTime = scene.findAs<platform::Label>("text_FirstADS_WatchHowTime");

    view.image_XunLian = scene.find("image_XunLian");
    scene.bind("text_XunLian_Lv", view.text_XunLian_Lv);
    scene.bind("text_XunLian_Price", view.text_XunLian_Price);
    view.text_XunLian_Gold = scene.findAs<platform::Label>("text_XunLian_Gold");
    // The roster window is bound along with the main screen, so one call covers both.
    bindRosterWidgets();
}

void C_Fight::bindRosterWidgets() {
    platform::Scene& scene = this->scene();
    view.Image_BuyMan = scene.find("Image_BuyMan");
    // Without this content or the cell template below, Add_BuyManOne still lists its entries but
    // creates no nodes for them.
    view.Content_BuyMan = scene.findAs<platform::ScrollContent>("Content_BuyMan");
    view.pf_Image_Buy_Man = scene.getTemplate("pf_Image_Buy_Man");
    view.Image_BuyMan_tMan = scene.findAs<platform::Image>("Image_BuyMan_tMan");
    scene.bind("BuyMan_ManInfo", view.BuyMan_ManInfo);
    view.text_Gold_BuyMan = scene.findAs<platform::Label>("text_Gold_BuyMan");
    view.image_BuyMan_Minion = scene.find("image_BuyMan_Minion");
    view.image_BuyMan_Minion_tMan = scene.findAs<platform::Image>("image_BuyMan_Minion_tMan");
    view.text_BuyMan_Minion_Price = scene.findAs<platform::Label>("text_BuyMan_Minion_Price");
    view.image_BuyMan_Boss = scene.find("image_BuyMan_Boss");
    view.image_BuyMan_Boss_tMan = scene.findAs<platform::Image>("image_BuyMan_Boss_tMan");
    view.text_BuyMan_Boss_Price = scene.findAs<platform::Label>("text_BuyMan_Boss_Price");
    // Pictures and ownership labels are paired by place: show_BuyMan_Boss writes the label with
    // the same number as the picture, so both groups must keep the same order.
    scene.bind("image_BuyMan_Boss_tNeedMan", view.image_BuyMan_Boss_tNeedMan);
    scene.bind("text_BuyMan_Boss_ifHave", view.text_BuyMan_Boss_ifHave);
}
