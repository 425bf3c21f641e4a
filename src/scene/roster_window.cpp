// The roster window: the gold, the details of the shown entry (picture, five stats, innate skills), the
// scrolling grid of all entries and its entry template; and the two purchase windows over it, for a
// minion and for a boss with the minions it needs.
// Index: the roster window; the grid entry template; the minion window; the boss window; bindings.

#include <array>
#include <memory>
#include <string>

#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

using platform::Node;
namespace palette = scene::palette;

namespace {

// Builds one entry off-screen as a template instead of placing it in the grid. The portrait is a
// button as well as the price bar below it, so each can carry its own click action; neither gets
// one here.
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
    // The price and its icon hang under the button's node, so they move and hide with it.
    scene::addLabel(*buy->node(), "text_Price", "", {8, 0}, {100, 34}, palette::kSmallSize, palette::kPaper);
    scene::addPanel(*buy->node(), "image_PriceIcon", {-50, 0}, {20, 20}, palette::kGold);
    // The scene takes ownership here and `entry` is empty afterwards, so every child has to be
    // attached before this line.
    scene.addTemplate(std::move(entry));
}

// The picture and price of a purchase window, and its two buttons.
void buildPurchaseParts(Node& card, const std::string& prefix, float pictureY, float priceY, float buttonsY) {
    // All part names derive from `prefix`, which must begin with "image_": the calls below cut off
    // that many characters without checking what they are, and a shorter prefix would make substr
    // throw.
    platform::Node* picture = card.addChild(prefix + "_tMan");
    picture->position = {0, pictureY};
    auto image = std::make_unique<platform::Image>();
    image->size = {180, 180};
    picture->setWidget(std::move(image));
    // With "image_BuyMan_Minion" the six leading characters go and the label becomes
    // "text_BuyMan_Minion_Price".
    scene::addLabel(card, "text_" + prefix.substr(std::string("image_").size()) + "_Price", "", {-20, priceY},
                    {300, 44}, palette::kBodySize, palette::kInk);
    scene::addPanel(card, prefix + "_PriceIcon", {150, priceY}, {28, 28}, palette::kGold);
    // For the same prefix this gives "btn_BuyMan_Minion", and the suffixes complete the names that
    // bindRosterWindow uses. A changed prefix or suffix has to be changed there too.
    const std::string buttons = "btn_" + prefix.substr(std::string("image_").size());
    scene::addButton(card, buttons + "_No", "取消", {-130, buttonsY}, {220, 96}, palette::kSlate,
                     palette::kButtonSize, palette::kPaper);
    scene::addButton(card, buttons + "_Yes", "购买", {130, buttonsY}, {220, 96}, palette::kGold,
                     palette::kButtonSize, palette::kInk);
}

}  // namespace

// The roster starts hidden and covers the whole canvas. The purchase windows are created through
// the scene rather than as children of the roster node, and after it.
void buildRosterWindow(platform::Scene& scene) {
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

    // Spans y 215 to 545 in the window, clear of the grid, whose upper edge lies at -230 + 380 =
    // 150.
    Node* details = scene::addPanel(*window, "image_BuyMan_Details", {0, 380}, {660, 330}, palette::kPaper);
    Node* picture = details->addChild("Image_BuyMan_tMan");
    picture->position = {-210, 55};
    auto image = std::make_unique<platform::Image>();
    image->size = {180, 180};
    picture->setWidget(std::move(image));
    static constexpr std::array<const char*, 5> kStats{"生命", "攻击", "攻速", "暴击", "闪避"};
    // Three stats fill the left column and two the right. Index 2 lands at x -60, y 30; index 3
    // starts the right column at x 140, y 130.
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        const float x = i < 3 ? -60.0f : 140.0f;
        const float y = 130.0f - 50.0f * static_cast<float>(i < 3 ? i : i - 3);
        scene::addLabel(*details, "text_BuyMan_Stat_Caption", kStats[i], {x, y}, {70, 40},
                        palette::kSmallSize, palette::kMuted, platform::Align::Left);
        // The value labels share one name with the longer text below, so only their creation order
        // tells them apart: 0 to 4 follow kStats and 5 is the wide label. Reordering the stats or
        // adding one shifts these positions.
        scene::addLabel(*details, "BuyMan_ManInfo", "", {x + 95, y}, {120, 40}, palette::kBodySize,
                        palette::kInk, platform::Align::Left);
    }
    scene::addLabel(*details, "BuyMan_ManInfo", "", {0, -100}, {620, 110}, palette::kSmallSize, palette::kInk,
                    platform::Align::Left);

    Node* grid = window->addChild("Content_BuyMan");
    grid->position = {0, -230};
    auto content = std::make_unique<platform::ScrollContent>();
    content->size = {600, 760};
    grid->setWidget(std::move(content));
    buildGridEntry(scene);

    Node* minion = scene::addWindow(scene, "image_BuyMan_Minion", {0, 0}, {560, 560});
    scene::addLabel(*minion, "text_BuyMan_Minion_Title", "购买角色", {0, 220}, {480, 60},
                    palette::kHeadingSize, palette::kInk);
    // The picture ends at y -30, the price covers -102 to -58 and the buttons start at -152, so
    // the parts stay apart on the smaller card.
    buildPurchaseParts(*minion, "image_BuyMan_Minion", 60, -80, -200);

    Node* boss = scene::addWindow(scene, "image_BuyMan_Boss", {0, 0}, {620, 820});
    scene::addLabel(*boss, "text_BuyMan_Boss_Title", "购买首领", {0, 350}, {480, 60}, palette::kHeadingSize,
                    palette::kInk);
    // Picture and price sit high and the buttons low, leaving y -282 to 38 free for the caption
    // and the row of required minions.
    buildPurchaseParts(*boss, "image_BuyMan_Boss", 190, 60, -330);
    scene::addLabel(*boss, "text_BuyMan_Boss_Need", "需要先拥有：", {0, 0}, {540, 40}, palette::kSmallSize,
                    palette::kMuted);
    // Four slots centred on the card: x runs -210, -70, 70, 210, with 30 units between pictures
    // 110 wide. They share one name, so their order from left to right identifies them.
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

void bindRosterWindow(platform::Scene& scene, C_Fight& game) {
    scene::onClick(scene, "btn_CloseShowBuyMan", [&game] { game.click_CloseShowBuyMan(); });
    scene::onClick(scene, "btn_BuyMan_Minion_Yes", [&game] { game.click_BuyMan_Minion_Yes(); });
    scene::onClick(scene, "btn_BuyMan_Minion_No", [&game] { game.click_BuyMan_Minion_No(); });
    scene::onClick(scene, "btn_BuyMan_Boss_Yes", [&game] { game.click_BuyMan_Boss_Yes(); });
    scene::onClick(scene, "btn_BuyMan_Boss_No", [&game] { game.click_BuyMan_Boss_No(); });
}
