// The help window: a fight page laid over a page on everything else, two tabs to switch and a close
// button. Both texts are written for a player new to the game.

#include <string>

#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

using platform::Color;
using platform::Node;

namespace {

namespace palette = scene::palette;
const Color kPanel = palette::kPanel;
const Color kInk = palette::kInk;
const Color kGold = palette::kGold;

// The figures in this text (1000 energy, 0.5 s, 60 s, 0.2 s, 25%) are typed in, not read from the
// game's constants, so a change to a rule must be repeated here by hand.
const char* const kFightHelp =
    "战斗是自动进行的，你要做的是在战前构筑好角色。\n"
    "· 攻速：每个角色按自己的攻击间隔出手，间隔越短出手越快；被眩晕时无法攻击。\n"
    "· 能量：能量随时间增长，攻击和被攻击时也会增加，满 1000 点时释放一次大招。\n"
    "· 暴击与闪避：暴击让普通攻击造成成倍伤害，闪避有机会躲开普通攻击。\n"
    "· 护甲：直接减少受到的普通攻击伤害，每次被击中都会消耗一部分护甲。\n"
    "· 中毒：毒素每 0.5 秒造成一次伤害，层数越多伤害越高。\n"
    "· 圣盾：每层圣盾完全抵挡一次普通攻击。\n"
    "· 重伤：重伤会先吸收等量的治疗，之后的治疗才能回血。\n"
    "· 眩晕：被眩晕的角色在眩晕结束前无法出手。\n"
    "· 天雷：战斗超过 60 秒后，天雷每 0.2 秒同时劈向双方，各造成最大生命 25% 的伤害。\n"
    "每次胜利后可以从三个技能中选一个学习。";

// The first entry is split over two literals with no line break between them, so they join into
// one paragraph. The map counts 3 and 7 are typed in as well.
const char* const kOtherHelp =
    "· 技能：每个技能属于一个类别，有的学会时生效，"
    "有的在战斗开始、定时、造成或受到伤害、击杀或释放大招时触发。同名技能再次学习会提升等级。\n"
    "· 移除技能：地图开始前可以移除几个技能，让它们本局不再出现，更容易拿到想要的组合。\n"
    "· 世界：通关原始世界的 3 张地图后开启破碎世界，通关 7 张后开启遥远的征程，后者还会奖励装备碎片。\n"
    "· 训练：用金币永久提升生命、攻击、暴击和闪避。\n"
    "· 角色：用金币招募新角色，每个角色有自己的属性和天赋技能；首领需要先拥有指定的角色。\n"
    "· 装备：用装备碎片打造装备，星级越高越强，还可能带有额外技能；不需要的装备可以分解回碎片。\n"
    "进度会在每场战斗后自动保存。";

// The labels take their names from the page: "image_Help_Fight" gets "image_Help_Fight_Title" and
// "image_Help_Fight_Text". Both pages share one place and size, so whichever is added later hides
// the other while it is visible.
Node* addPage(Node& card, const std::string& name, const std::string& title, const std::string& text) {
    Node* page = scene::addPanel(card, name, {0, -40}, {600, 900}, kPanel);
    scene::addLabel(*page, name + "_Title", title, {0, 390}, {540, 60}, 40, kInk);
    scene::addLabel(*page, name + "_Text", text, {0, 20}, {540, 700}, 26, kInk, platform::Align::Left);
    return page;
}

}  // namespace

void buildHelpWindow(platform::Scene& scene) {
    Node* window = scene::addPanel(scene.root(), "image_Help", {0, 0}, {720, 1280}, palette::kDim);
    // Only the window starts hidden; the two pages inside stay visible, and the fight page on top
    // is the one seen first.
    window->visible = false;
    Node* card = scene::addPanel(*window, "image_Help_Card", {0, 0}, {640, 1120}, kPanel);
    scene::addButton(*card, "btn_Help_Fight", "战斗", {-120, 490}, {200, 88}, kGold, 32);
    scene::addButton(*card, "btn_Help_Other", "其他", {120, 490}, {200, 88}, kGold, 32);
    addPage(*card, "image_Help_Other", "养成与系统", kOtherHelp);
    // Last, so the fight page lies over the other one.
    addPage(*card, "image_Help_Fight", "战斗说明", kFightHelp);
    // Added after the pages because it overlaps them: a page reaches down to -40 - 450 = -490,
    // while the button's top edge is at -500 + 44 = -456.
    scene::addButton(*card, "btn_CloseHelp", "关闭", {0, -500}, {240, 88}, kGold, 32);
}

// Needs the widgets to be built already. The handlers keep a reference to the controller, so it
// must outlive any click.
void bindHelpWindow(platform::Scene& scene, C_Fight& game) {
    scene::onClick(scene, "btn_Help", [&game] { game.click_Help(); });
    scene::onClick(scene, "btn_Help_Fight", [&game] { game.click_Help_Fight(); });
    scene::onClick(scene, "btn_Help_Other", [&game] { game.click_Help_Other(); });
    scene::onClick(scene, "btn_CloseHelp", [&game] { game.clickClose_Help(); });
    // The tab of the page on show is gold, the other slate.
    platform::Button* fightTab = scene.findAs<platform::Button>("btn_Help_Fight");
    platform::Button* otherTab = scene.findAs<platform::Button>("btn_Help_Other");
    const Node* fightPage = scene.find("image_Help_Fight");
    // Without one of these three the tabs just keep their built colours; the clicks above are
    // bound either way.
    if (!fightTab || !otherTab || !fightPage) return;
    // The hook reads the page's visibility each time it runs, so the click handlers need not
    // recolour anything. It holds plain pointers, which stay good only as long as those nodes do.
    scene.setSettleHook(fightTab, [fightTab, otherTab, fightPage] {
        const auto mark = [](platform::Button* tab, bool current) {
            tab->color = current ? palette::kGold : palette::kSlate;
            if (Node* caption = tab->node()->find("text"))
                caption->as<platform::Label>()->color = current ? palette::kInk : palette::kPaper;
        };
        // One flag drives both tabs, so exactly one is marked: with the fight page visible its tab
        // turns gold and the other slate. The other page's own flag does not matter, as it lies
        // underneath.
        mark(fightTab, fightPage->visible);
        mark(otherTab, !fightPage->visible);
    });
}
