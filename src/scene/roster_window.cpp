// The roster window: the gold, the details of the shown entry (picture, five stats, innate skills), the
// scrolling grid of all entries and its entry template; and the two purchase windows over it, for a
// minion and for a boss with the minions it needs.
// Index: the roster window; the grid entry template; the minion window; the boss window; bindings.

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

using platform::Node;
namespace palette = scene::palette;

namespace {

// Builds the roster's node tree once, with the texts that depend on game data left empty, then
// ties it to the game. The builders and the binding share no pointers: they meet only through node
// names, so building has to come before binding and a renamed node must be renamed on both sides.
// After that, clicks go straight to the game's handlers, while a settle hook reads the selected
// roster index and rewrites the name and stats of whichever purchase window is visible.
const std::string kCoin = "icon_coin";

// The stats a purchase window shows beside the portrait, in the details' order.
constexpr std::array<const char*, 5> kStats{"生命", "攻击", "攻速", "暴击", "闪避"};

// A gold coin: rim, face and a raised square hole, drawn in vector so it stays round at any size.
platform::Drawing coinDrawing() {
    // Approximates an ellipse by a closed ring of 28 points, moved along y by dy. Point i lies at
    // angle 2*pi*i/28, so i = 7 gives (0, dy + r). The last step stops short of the full turn,
    // which keeps the first point from appearing twice.
    const auto ellipse = [](float r, platform::Color colour, float dy) {
        platform::Drawing::Shape shape;
        constexpr int kSteps = 28;
        for (int i = 0; i < kSteps; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
            shape.points.push_back({r * std::cos(a), dy + r * std::sin(a)});
        }
        shape.color = colour;
        return shape;
    };
    platform::Drawing d;
    // Largest first, so each later shape lies on top of the one before. The face is shifted by
    // 0.04, so the rim shows 0.14 wide on one side (1 - 0.86) and 0.22 on the other.
    d.shapes.push_back(ellipse(1.0f, platform::Color::rgb255(0xB8, 0x86, 0x1F), 0));
    d.shapes.push_back(ellipse(0.82f, palette::kGold, 0.04f));
    d.shapes.push_back(ellipse(0.56f, platform::Color::rgb255(0xF8, 0xD9, 0x7A), 0.04f));
    platform::Drawing::Shape hole;
    // A square of side 0.4 whose centre is at y = 0.04, the same shift as the two inner discs, so
    // it sits in the middle of the face.
    hole.points = {{-0.2f, -0.16f}, {0.2f, -0.16f}, {0.2f, 0.24f}, {-0.2f, 0.24f}};
    hole.color = platform::Color::rgb255(0xB8, 0x86, 0x1F);
    d.shapes.push_back(hole);
    return d;
}

void buildGridEntry(platform::Scene& scene) {
    auto entry = std::make_unique<Node>("pf_Image_Buy_Man");
    auto back = std::make_unique<platform::Image>();
    back->size = {136, 112};
    back->color = palette::kPaper;
    entry->setWidget(std::move(back));
    platform::Button* man = scene::addButton(*entry, "image_Man", "", {0, 16}, {76, 76}, platform::kWhite);
    man->picture = "portrait";
    platform::Button* buy =
        scene::addButton(*entry, "btn_BuyOrUsed", "", {0, -37}, {128, 36}, palette::kSlate);
    // The price and its coin are children of the button, so their positions count from its centre
    // and they move and hide with it.
    scene::addLabel(*buy->node(), "text_Price", "", {8, 0}, {100, 34}, palette::kSmallSize, palette::kPaper);
    scene::addPanel(*buy->node(), "image_PriceIcon", {-50, 0}, {24, 24}, platform::kWhite)
        ->as<platform::Image>()
        ->picture = kCoin;
    // Ownership passes to the scene once the subtree is complete; entry is empty from here on.
    scene.addTemplate(std::move(entry));
}

// The picture of a purchase window with the fighter's name and stats beside it (filled while it is
// open), the price with its coin, and the two buttons.
void buildPurchaseParts(Node& card, const std::string& prefix, float pictureY, float priceY, float buttonsY) {
    platform::Node* picture = card.addChild(prefix + "_tMan");
    picture->position = {-150, pictureY};
    auto image = std::make_unique<platform::Image>();
    image->size = {170, 170};
    image->radius = palette::kPanelRadius;
    picture->setWidget(std::move(image));
    // Drops the leading "image_", so "image_BuyMan_Minion" yields "text_BuyMan_Minion_Name". The
    // prefix must begin with those six characters; a shorter one would make substr throw.
    const std::string short_ = prefix.substr(std::string("image_").size());
    scene::addLabel(card, "text_" + short_ + "_Name", "", {110, pictureY + 60}, {250, 44},
                    palette::kButtonSize, palette::kInk, platform::Align::Left);
    // Two columns filled row by row: i / 2 is integer division, so i = 4 lands in the left column
    // of the third row, at pictureY - 70. All five labels share one name and are told apart only
    // by their order, which has to stay that of kStats.
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        const float x = i % 2 == 0 ? 55.0f : 175.0f;
        const float y = pictureY + 10 - 40.0f * static_cast<float>(i / 2);
        scene::addLabel(card, "text_" + short_ + "_Stat", "", {x, y}, {120, 36}, palette::kSmallSize,
                        palette::kInk, platform::Align::Left);
    }
    // The price ends beside its coin.
    scene::addLabel(card, "text_" + short_ + "_Price", "", {-25, priceY}, {300, 44}, palette::kBodySize,
                    palette::kInk, platform::Align::Right);
    // The right-aligned price ends at x = 125 (-25 + 150) and the coin starts at 130 (146 - 16),
    // leaving 5 units between them.
    scene::addPanel(card, prefix + "_PriceIcon", {146, priceY}, {32, 32}, platform::kWhite)
        ->as<platform::Image>()
        ->picture = kCoin;
    const std::string buttons = "btn_" + prefix.substr(std::string("image_").size());
    scene::addButton(card, buttons + "_No", "取消", {-130, buttonsY}, {220, 96}, palette::kSlate,
                     palette::kButtonSize, palette::kPaper);
    scene::addButton(card, buttons + "_Yes", "购买", {130, buttonsY}, {220, 96}, palette::kGold,
                     palette::kButtonSize, palette::kInk);
}

}  // namespace

void buildRosterWindow(platform::Scene& scene) {
    scene.definePicture(kCoin, coinDrawing());
    Node* window = scene::addPanel(scene.root(), "Image_BuyMan", {0, 0}, {720, 1280}, palette::kPanel);
    window->visible = false;
    scene::addLabel(*window, "text_BuyMan_Title", "角色", {0, 590}, {300, 60}, palette::kHeadingSize,
                    palette::kInk);
    scene::addButton(*window, "btn_CloseShowBuyMan", "关闭", {290, 590}, {120, 88}, palette::kSlate,
                     palette::kSmallSize, palette::kPaper);
    scene::addLabel(*window, "text_Gold_BuyMan_Caption", "金币", {-310, 590}, {70, 40}, palette::kSmallSize,
                    palette::kMuted, platform::Align::Left);
    scene::addLabel(*window, "text_Gold_BuyMan", "0", {-190, 590}, {170, 44}, palette::kBodySize,
                    palette::kInk, platform::Align::Left);

    Node* details = scene::addPanel(*window, "image_BuyMan_Details", {0, 380}, {660, 330}, palette::kPaper);
    Node* picture = details->addChild("Image_BuyMan_tMan");
    picture->position = {-210, 55};
    auto image = std::make_unique<platform::Image>();
    image->size = {180, 180};
    picture->setWidget(std::move(image));
    // The first three stats fill the left column and the other two restart at the top of the right
    // one: i = 2 sits at (-60, 30), i = 3 at (140, 130).
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        const float x = i < 3 ? -60.0f : 140.0f;
        const float y = 130.0f - 50.0f * static_cast<float>(i < 3 ? i : i - 3);
        scene::addLabel(*details, "text_BuyMan_Stat_Caption", kStats[i], {x, y}, {70, 40},
                        palette::kSmallSize, palette::kMuted, platform::Align::Left);
        scene::addLabel(*details, "BuyMan_ManInfo", "", {x + 95, y}, {120, 40}, palette::kBodySize,
                        palette::kInk, platform::Align::Left);
    }
    // Has the same name as the five stat values and is created after them, so position is what
    // distinguishes it; adding or moving a label of this name shifts that position.
    scene::addLabel(*details, "BuyMan_ManInfo", "", {0, -100}, {620, 110}, palette::kSmallSize, palette::kInk,
                    platform::Align::Left);

    // Starts without children; only the entry template is registered here. It spans y from -610 to
    // 150, below the details panel, which ends at 215.
    Node* grid = window->addChild("Content_BuyMan");
    grid->position = {0, -230};
    auto content = std::make_unique<platform::ScrollContent>();
    content->size = {600, 760};
    grid->setWidget(std::move(content));
    buildGridEntry(scene);

    Node* minion = scene::addWindow(scene, "image_BuyMan_Minion", {0, 0}, {560, 560});
    scene::addLabel(*minion, "text_BuyMan_Minion_Title", "购买角色", {0, 220}, {480, 60},
                    palette::kHeadingSize, palette::kInk);
    // With a card 560 high, buttons centred at -200 end at -248, 32 units above the lower edge.
    buildPurchaseParts(*minion, "image_BuyMan_Minion", 80, -90, -200);

    Node* boss = scene::addWindow(scene, "image_BuyMan_Boss", {0, 0}, {620, 820});
    scene::addLabel(*boss, "text_BuyMan_Boss_Title", "购买首领", {0, 350}, {480, 60}, palette::kHeadingSize,
                    palette::kInk);
    // Picture and price sit higher than in the minion window to free the middle for the needed
    // minions; the buttons again end 32 units above the edge (-378 of -410).
    buildPurchaseParts(*boss, "image_BuyMan_Boss", 200, 60, -330);
    scene::addLabel(*boss, "text_BuyMan_Boss_Need", "需要先拥有：", {0, 0}, {540, 40}, palette::kSmallSize,
                    palette::kMuted);
    // Four slots centred on the card, from x = -210 to 210, with 30 units between the 110-wide
    // pictures. They share one name, so their order identifies the slot.
    for (int j = 0; j < 4; ++j) {
        const float x = -210.0f + 140.0f * static_cast<float>(j);
        Node* need = boss->addChild("image_BuyMan_Boss_tNeedMan");
        need->position = {x, -100};
        auto needPicture = std::make_unique<platform::Image>();
        needPicture->size = {110, 110};
        need->setWidget(std::move(needPicture));
        // Under its picture, so an unused slot hides both.
        scene::addLabel(*need, "text_BuyMan_Boss_ifHave", "", {0, -85}, {130, 36}, palette::kSmallSize,
                        palette::kInk);
    }
}

// Needs the nodes of buildRosterWindow to exist. The click handlers and the hook hold the game by
// reference, so it must outlive them.
void bindRosterWindow(platform::Scene& scene, C_Fight& game) {
    scene::onClick(scene, "btn_CloseShowBuyMan", [&game] { game.click_CloseShowBuyMan(); });
    scene::onClick(scene, "btn_BuyMan_Minion_Yes", [&game] { game.click_BuyMan_Minion_Yes(); });
    scene::onClick(scene, "btn_BuyMan_Minion_No", [&game] { game.click_BuyMan_Minion_No(); });
    scene::onClick(scene, "btn_BuyMan_Boss_Yes", [&game] { game.click_BuyMan_Boss_Yes(); });
    scene::onClick(scene, "btn_BuyMan_Boss_No", [&game] { game.click_BuyMan_Boss_No(); });
    // While a purchase window is open it names the fighter on sale and shows its stats.
    struct Window {
        // Borrowed pointers into the scene's tree, looked up once and used on later hook runs, so
        // these nodes must stay alive as long as the hook.
        Node* node;
        platform::Label* name;
        std::vector<platform::Label*> stats;
    };
    std::vector<Window> windows;
    for (const char* which : {"BuyMan_Minion", "BuyMan_Boss"}) {
        Window w{scene.find(std::string("image_") + which),
                 scene.findAs<platform::Label>(std::string("text_") + which + "_Name"),
                 {}};
        for (Node* stat : scene.findAll(std::string("text_") + which + "_Stat"))
            w.stats.push_back(stat->as<platform::Label>());
        // A window lacking its node, its name label or exactly five stat labels is left out, which
        // lets the hook index stats without checking.
        if (w.node && w.name && w.stats.size() == kStats.size()) windows.push_back(w);
    }
    // The field's address serves as the hook's key. The windows are captured by copy because the
    // local vector ends with this function.
    scene.setSettleHook(&game.BuyMan_isShowingWhich, [&game, windows] {
        const int s = game.BuyMan_isShowingWhich;
        // An index outside the roster leaves the texts as they were and keeps the array reads
        // below in bounds.
        if (s < 0 || s >= C_Fight::kRosterSize) return;
        const auto at = static_cast<std::size_t>(s);
        // Must follow the order of kStats, since caption and value are paired by index.
        const std::array<std::string, 5> values{
            std::to_string(game.Man_HpMax[at]), std::to_string(game.Man_Power[at]),
            std::to_string(game.Man_AttCD[at]) + "%", std::to_string(game.Man_Crt[at]),
            std::to_string(game.Man_Evd[at])};
        for (const Window& w : windows) {
            if (!w.node->visible) continue;
            // Both kinds are numbered from 1: index 0 shows "角色 1", and index kFirstBoss starts
            // again at "首领 1".
            w.name->text = s < C_Fight::kFirstBoss ? "角色 " + std::to_string(s + 1)
                                                   : "首领 " + std::to_string(s - C_Fight::kFirstBoss + 1);
            for (std::size_t i = 0; i < kStats.size(); ++i)
                w.stats[i]->text = std::string(kStats[i]) + " " + values[i];
        }
    });
}
