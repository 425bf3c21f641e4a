// Fight statistics: the six per-side, per-kind lists merged by source name, the built-in sources, and the
// statistics window (side buttons, kind tabs, one row per source).
// Index: list selection; adding entries; built-in entries; the window.

#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"

namespace {

// The list of side `who` (0 player, 1 enemy) for statistics kind `type`; nullptr for any other side.
std::vector<BaseDamageCensus>* censusList(C_Fight& f, int who, CensusKind type) {
    if (who == 0) {
        return type == CensusKind::Damage ? &f.DamageCensus_0
               : type == CensusKind::Heal ? &f.DamageCensus_1
                                          : &f.DamageCensus_2;
    }
    if (who == 1) {
        return type == CensusKind::Damage ? &f.DamageCensus_3
               : type == CensusKind::Heal ? &f.DamageCensus_4
                                          : &f.DamageCensus_5;
    }
    return nullptr;
}

void tintButton(platform::Node* node, platform::Color color) {
    if (!node) return;
    if (auto* button = node->as<platform::Button>()) button->color = color;
}

BaseDamageCensus builtInEntry(const char* name, int howDam) {
    BaseDamageCensus entry;
    entry.Name = name;
    entry.tNumber = howDam;
    entry.Type = asInt(CensusKind::Damage);
    return entry;
}

}  // namespace

// A source already listed keeps its line and its first label; only the amount grows.
void C_Fight::Fight_Add_OneDamageCensus(BaseDamageCensus tDC, int who) {
    std::vector<BaseDamageCensus>* list = censusList(*this, who, censusKindOf(tDC));
    if (!list) return;
    for (BaseDamageCensus& entry : *list) {
        if (entry.Name == tDC.Name) {
            entry.tNumber = sat::add(entry.tNumber, tDC.tNumber);
            return;
        }
    }
    list->push_back(std::move(tDC));
}

void C_Fight::addDamageConsus_Attack(int howDam, int who) {
    Fight_Add_OneDamageCensus(builtInEntry("普通攻击", howDam), who);
}

void C_Fight::addDamageConsus_Du(int howDam, int who) {
    Fight_Add_OneDamageCensus(builtInEntry("毒", howDam), who);
}

void C_Fight::addDamageConsus_BigSkill(int howDam, int who) {
    Fight_Add_OneDamageCensus(builtInEntry("大招", howDam), who);
}

void C_Fight::click_show_DamageCensus() {
    DamageCensus_isShowingWho = 0;
    if (image_DamageCensus) image_DamageCensus->visible = true;
    click_changeCensus_UE(0);
    click_show_DamageCensus_012(0);
    show_FightCode();
}

void C_Fight::showCensusLists() {
    for (platform::Node* node : census_PageWidgets)
        node->visible = true;
    if (image_Timeline) image_Timeline->visible = false;
    tintButton(btn_CensusTimeline, platform::kWhite);
}

// Choosing the side already shown only refreshes the button tints.
void C_Fight::click_changeCensus_UE(int which) {
    showCensusLists();
    if (which != 0 && DamageCensus_isShowingWho == 0) {
        DamageCensus_isShowingWho = 1;
        click_show_DamageCensus_012(0);
    } else if (which == 0 && DamageCensus_isShowingWho != 0) {
        DamageCensus_isShowingWho = 0;
        click_show_DamageCensus_012(0);
    }
    const int chosen = which != 0 ? 1 : 0;
    tintButton(btn_CensusUE[chosen], tSelect_CensusBtn_color);
    tintButton(btn_CensusUE[1 - chosen], platform::kWhite);
}

void C_Fight::click_show_DamageCensus_012(int which) {
    showCensusLists();
    clean_JM_DamageCensus();
    const CensusKind kind = which == 0   ? CensusKind::Damage
                            : which == 1 ? CensusKind::Heal
                                         : CensusKind::Other;
    if (const std::vector<BaseDamageCensus>* list = censusList(*this, DamageCensus_isShowingWho, kind)) {
        for (const BaseDamageCensus& entry : *list)
            Add_JM_DamageCensus(entry);
    }
    if (content_DamageCensus) {
        content_DamageCensus->contentSize = {420.0f,
                                             static_cast<float>(images_DamageCensus_All.size() * 56 + 100)};
    }
    change_CensusBtnColor(which);
}

void C_Fight::click_CloseShow_DamageCensus() {
    clean_JM_DamageCensus();
    if (image_DamageCensus) image_DamageCensus->visible = false;
}

void C_Fight::clean_JM_DamageCensus() {
    for (platform::Node* row : images_DamageCensus_All)
        svc.scene.destroy(row);
    images_DamageCensus_All.clear();
}

// Rows stack downwards from the top of the scroll view, 56 apart, below a 50-unit margin.
void C_Fight::Add_JM_DamageCensus(const BaseDamageCensus& tDC) {
    if (!pf_OneDamageCensus || !content_DamageCensus || !content_DamageCensus->node()) return;
    platform::Node* row = svc.scene.instantiate(*pf_OneDamageCensus, *content_DamageCensus->node());
    const auto index = static_cast<float>(images_DamageCensus_All.size());
    row->position = {0.0f, content_DamageCensus->size.y / 2 - 50.0f - 28.0f - index * 56.0f};
    row->scale = {1.0f, 1.0f};
    if (platform::Node* name = row->find("text_Name")) {
        if (auto* label = name->as<platform::Label>()) label->text = tDC.Name;
    }
    if (platform::Node* number = row->find("text_Number")) {
        if (auto* label = number->as<platform::Label>()) {
            label->text = tDC.otherInfo + " " + std::to_string(tDC.tNumber);
        }
    }
    images_DamageCensus_All.push_back(row);
}

// Tabs 0 damage, 1 healing; any other value is the other-effects tab.
void C_Fight::change_CensusBtnColor(int which) {
    for (platform::Node* tab : btn_Census012)
        tintButton(tab, platform::kWhite);
    const int chosen = which == 0 || which == 1 ? which : 2;
    tintButton(btn_Census012[chosen], tSelect_CensusBtn_color);
}
