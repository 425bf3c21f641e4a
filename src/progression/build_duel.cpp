// Build codes in the game: copying the player's fighter as a build code, and the duel against a pasted one,
// fought as a replay is (in place of the run's fight, no gold, no line-up change, no save), with the
// statistics and the fight code at its end. The duel's window holds the pasted code and what it builds.
// Index: the code of the player's fighter; the duel; the window.

#include <string>
#include <utility>
#include <vector>

#include "combat/build_code.h"
#include "combat/code_text.h"
#include "core/base_equip.h"
#include "core/c_fight.h"

namespace {

void setText(C_Fight& f, const char* name, const std::string& text) {
    if (auto* label = f.scene().findAs<platform::Label>(name)) label->text = text;
}

}  // namespace

std::string C_Fight::buildCode() const {
    if (!tFighter[0]) return {};
    std::vector<std::pair<std::string, std::int32_t>> worn;
    if (fighterEquipped) {
        for (const EquipPtr& piece : tEquipIn)
            if (piece) worn.emplace_back(piece->Name, piece->Star);
    }
    return encodeBuildCode(*tFighter[0], worn);
}

void C_Fight::click_Copy_Build() {
    const std::string code = buildCode();
    if (code.empty()) return;
    show_News(clipboard().setText(code) ? "阵容码已复制" : "复制失败");
}

bool C_Fight::startBuildDuel(const std::string& code, std::string& why) {
    if (!FightIsEnd || replaying) {
        why = "a fight is already running";
        return false;
    }
    BuildCode build;
    try {
        build = decodeBuildCode(code);
    } catch (const FightCodeError& e) {
        why = e.what();
        return false;
    }
    // The player's fighter as a run builds it; the run's own waits aside through the duel.
    const ManPtr aside = tFighter[0];
    const bool asideEquipped = fighterEquipped;
    hooks.setU(1);
    const ManPtr player = tFighter[0];
    tFighter[0] = aside;
    fighterEquipped = asideEquipped;
    // The enemy enters as every fighter enters a fight: full life, no energy, no status.
    const ManPtr& enemy = build.fighter;
    enemy->Where = 1;
    enemy->isPlayerMan = false;
    enemy->Hp = enemy->HpMax;
    enemy->Energy = 0;
    enemy->XuanYun = 0;
    enemy->Buffs = {};
    FightStart start;
    start.fighters = {player, enemy};
    replayFight(start);
    duelling = true;
    return true;
}

void C_Fight::click_Show_BuildDuel() {
    platform::Node* window = scene().find("image_BuildDuel");
    if (!window) return;
    window->visible = true;
    setText(*this, "text_BuildDuel_Error", "");
    if (buildDuelCode.empty()) {
        setText(*this, "text_BuildDuel_Code", "还没有阵容码");
        setText(*this, "text_BuildDuel_Info", "复制好友的阵容码，再点粘贴");
    }
    if (auto* start = scene().findAs<platform::Button>("btn_BuildDuel_Start"))
        start->interactable = !buildDuelCode.empty();
}

void C_Fight::click_CloseShow_BuildDuel() {
    if (platform::Node* window = scene().find("image_BuildDuel")) window->visible = false;
}

// Reads the clipboard: a code that reads whole shows what it builds; any other text is refused in one line.
void C_Fight::click_BuildDuel_Paste() {
    const std::optional<std::string> pasted = clipboard().paste();
    std::string code = pasted.value_or("");
    code.erase(0, code.find_first_not_of(" \t\r\n"));
    code.erase(code.find_last_not_of(" \t\r\n") + 1);
    buildDuelCode.clear();
    try {
        const BuildCode build = decodeBuildCode(code);
        buildDuelCode = code;
        std::string items;
        for (const auto& [name, star] : build.items)
            items += (items.empty() ? " · " : "、") + name;
        setText(*this, "text_BuildDuel_Code", shortenedCode(code));
        setText(*this, "text_BuildDuel_Info",
                "生命 " + std::to_string(build.fighter->HpMax) + " · 攻击 " +
                    std::to_string(build.fighter->Power) + " · 技能 " +
                    std::to_string(build.fighter->Skills.size()) + " 个" + items);
        setText(*this, "text_BuildDuel_Error", "");
    } catch (const FightCodeError&) {
        setText(*this, "text_BuildDuel_Code", "还没有阵容码");
        setText(*this, "text_BuildDuel_Info", "复制好友的阵容码，再点粘贴");
        setText(*this, "text_BuildDuel_Error", pasted ? "这不是有效的阵容码" : "读不到剪贴板");
    }
    if (auto* start = scene().findAs<platform::Button>("btn_BuildDuel_Start"))
        start->interactable = !buildDuelCode.empty();
}

void C_Fight::click_BuildDuel_Start() {
    if (buildDuelCode.empty()) return;
    click_CloseShow_BuildDuel();
    std::string why;
    if (!startBuildDuel(buildDuelCode, why)) {
        click_Show_BuildDuel();
        setText(*this, "text_BuildDuel_Error", "这不是有效的阵容码");
        return;
    }
    click_StartFight();
}
