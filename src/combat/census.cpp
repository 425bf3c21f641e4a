// Fight statistics: the six per-side, per-kind lists merged by source name, the built-in sources, and the
// statistics window (side buttons, kind tabs, one row per source).
// Index: list selection; adding entries; built-in entries; the window.

#include <string>

#include "core/c_fight.h"
#include "core/saturating.h"
#include "skills/catalogue.h"

namespace {

// The number (0 to 5) of the list of side `who` (0 player, 1 enemy) for statistics kind `type`; -1 for any
// other side.
int censusListNumber(int who, CensusKind type) {
    if (who != 0 && who != 1) return -1;
    const int kind = type == CensusKind::Damage ? 0 : type == CensusKind::Heal ? 1 : 2;
    return who * 3 + kind;
}

std::vector<BaseDamageCensus>& censusList(C_Fight& f, int number) {
    return f.DamageCensus[static_cast<std::size_t>(number)];
}

void tintButton(platform::Node* node, platform::Color color) {
    if (!node) return;
    if (auto* button = node->as<platform::Button>()) button->color = color;
}

}  // namespace

void C_Fight::Fight_Add_OneDamageCensus(BaseDamageCensus tDC, int who) {
    addCensusLine(censusSourceId(tDC.Name), tDC.Name, tDC.tNumber, tDC.Type, tDC.otherInfo, who);
}

namespace {

// A line not found where its source's id last put it: looked for by name, or added at the end. The source's
// id then points to it. Rare (once a source and list in a fight), so kept out of the common path.
[[gnu::cold]] void addCensusLineByName(std::vector<BaseDamageCensus>& list,
                                       std::vector<std::uint32_t>& lineAt, int sourceId,
                                       const std::string& name, int amount, std::int32_t type,
                                       std::string_view otherInfo) {
    std::size_t at = 0;
    while (at < list.size() && list[at].Name != name)
        ++at;
    if (at < list.size()) {
        list[at].tNumber = sat::add(list[at].tNumber, amount);
        if (sourceId >= 0) list[at].source = sourceId;
    } else {
        list.push_back(BaseDamageCensus{name, amount, type, std::string(otherInfo), sourceId});
    }
    if (sourceId < 0) return;
    const auto id = static_cast<std::size_t>(sourceId);
    if (id >= lineAt.size()) lineAt.resize(id + 1, 0);
    lineAt[id] = static_cast<std::uint32_t>(at + 1);
}

}  // namespace

// A source already listed keeps its line and its first label; only the amount grows. The line is where the
// source's id last put it, if the line there is still that source's (a source's id stands for its name);
// otherwise, and for a source without an id, it is looked for by name.
void C_Fight::addCensusLine(int sourceId, const std::string& name, int amount, std::int32_t type,
                            std::string_view otherInfo, int who) {
    const int number = censusListNumber(who, static_cast<CensusKind>(type));
    if (number < 0) return;
    std::vector<BaseDamageCensus>& list = censusList(*this, number);
    std::vector<std::uint32_t>& lineAt = censusLineAt[static_cast<std::size_t>(number)];
    const auto id = static_cast<std::size_t>(sourceId);
    if (sourceId >= 0 && id < lineAt.size()) {
        const std::uint32_t at = lineAt[id];
        if (at != 0 && at <= list.size() && list[at - 1].source == sourceId) {
            list[at - 1].tNumber = sat::add(list[at - 1].tNumber, amount);
            return;
        }
    }
    addCensusLineByName(list, lineAt, sourceId, name, amount, type, otherInfo);
}

void C_Fight::addDamageConsus_Attack(int howDam, int who) {
    addCensusLine(static_cast<int>(CensusSource::Attack), kCensusAttackName, howDam,
                  asInt(CensusKind::Damage), {}, who);
}

void C_Fight::addDamageConsus_Du(int howDam, int who) {
    addCensusLine(static_cast<int>(CensusSource::Poison), kCensusPoisonName, howDam,
                  asInt(CensusKind::Damage), {}, who);
}

void C_Fight::addDamageConsus_BigSkill(int howDam, int who) {
    addCensusLine(static_cast<int>(CensusSource::Big), kCensusBigName, howDam, asInt(CensusKind::Damage), {},
                  who);
}

void C_Fight::click_show_DamageCensus() {
    DamageCensus_isShowingWho = 0;
    if (view.image_DamageCensus) view.image_DamageCensus->visible = true;
    click_changeCensus_UE(0);
    click_show_DamageCensus_012(0);
    show_FightCode();
}

void C_Fight::showCensusLists() {
    for (platform::Node* node : view.census_PageWidgets)
        node->visible = true;
    if (view.image_Timeline) view.image_Timeline->visible = false;
    tintButton(view.btn_CensusTimeline, platform::kWhite);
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
    tintButton(view.btn_CensusUE[chosen], tSelect_CensusBtn_color);
    tintButton(view.btn_CensusUE[1 - chosen], platform::kWhite);
}

void C_Fight::click_show_DamageCensus_012(int which) {
    showCensusLists();
    clean_JM_DamageCensus();
    const CensusKind kind = which == 0   ? CensusKind::Damage
                            : which == 1 ? CensusKind::Heal
                                         : CensusKind::Other;
    if (const int number = censusListNumber(DamageCensus_isShowingWho, kind); number >= 0) {
        for (const BaseDamageCensus& entry : censusList(*this, number))
            Add_JM_DamageCensus(entry);
    }
    if (view.content_DamageCensus) {
        view.content_DamageCensus->contentSize = {
            420.0f, static_cast<float>(view.images_DamageCensus_All.size() * 56 + 100)};
    }
    change_CensusBtnColor(which);
}

void C_Fight::click_CloseShow_DamageCensus() {
    clean_JM_DamageCensus();
    if (view.image_DamageCensus) view.image_DamageCensus->visible = false;
}

void C_Fight::clean_JM_DamageCensus() {
    for (platform::Node* row : view.images_DamageCensus_All)
        scene().destroy(row);
    view.images_DamageCensus_All.clear();
}

// Rows stack downwards from the top of the scroll view, 56 apart, below a 50-unit margin.
void C_Fight::Add_JM_DamageCensus(const BaseDamageCensus& tDC) {
    if (!view.pf_OneDamageCensus || !view.content_DamageCensus || !view.content_DamageCensus->node()) return;
    platform::Node* row = scene().instantiate(*view.pf_OneDamageCensus, *view.content_DamageCensus->node());
    const auto index = static_cast<float>(view.images_DamageCensus_All.size());
    row->position = {0.0f, view.content_DamageCensus->size.y / 2 - 50.0f - 28.0f - index * 56.0f};
    row->scale = {1.0f, 1.0f};
    if (platform::Node* name = row->find("text_Name")) {
        if (auto* label = name->as<platform::Label>()) label->text = tDC.Name;
    }
    if (platform::Node* number = row->find("text_Number")) {
        if (auto* label = number->as<platform::Label>()) {
            label->text = tDC.otherInfo + " " + std::to_string(tDC.tNumber);
        }
    }
    view.images_DamageCensus_All.push_back(row);
}

// Tabs 0 damage, 1 healing; any other value is the other-effects tab.
void C_Fight::change_CensusBtnColor(int which) {
    for (platform::Node* tab : view.btn_Census012)
        tintButton(tab, platform::kWhite);
    const int chosen = which == 0 || which == 1 ? which : 2;
    tintButton(view.btn_Census012[chosen], tSelect_CensusBtn_color);
}
