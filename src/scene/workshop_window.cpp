// The workshop: the window with the fighter, the six worn slots, the stats and the bag grid; the windows
// over it (an item's detail, forging, salvage); the bag entry template, the item pictures and the picture
// of the main screen's equipment button.
// Index: colours; the window; the detail window; the forge window; the salvage window; the bag entry
// template; building and button bindings.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/c_fight.h"
#include "equipment/forge_odds.h"
#include "scene/game_scene.h"
#include "scene/item_icons.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

using platform::Color;
using platform::Node;
using platform::Vec2;
namespace palette = scene::palette;

namespace {

const Color kSlot = palette::kTile;

// The colour of a row of stars: that of its grade (the number of stars), gold when there are none.
Color starColour(const std::string& stars) {
    std::size_t count = 0;
    for (std::size_t at = stars.find("★"); at != std::string::npos; at = stars.find("★", at + 1))
        ++count;
    return count >= 1 && count <= palette::kGrades.size() ? palette::kGrades[count - 1] : palette::kGold;
}
const Color kStatsBack = Color::rgb255(0xEA, 0xE2, 0xD2);

// The six worn slots in two columns beside the fighter: helmet, jewel and weapon on the left, armour,
// boots and potion on the right, each with its slot caption, picture, name and stars.
void buildSlots(Node& window) {
    static constexpr std::array<const char*, 6> kSlotCaptions{"头部", "饰品", "武器", "护甲", "鞋子", "药水"};
    for (int i = 0; i < 6; ++i) {
        const float x = i < 3 ? -250.0f : 250.0f;
        const float y = 475.0f - 145.0f * static_cast<float>(i % 3);
        scene::addLabel(window, "text_InEquipCaption", kSlotCaptions[static_cast<std::size_t>(i)],
                        {x + (i < 3 ? 86.0f : -86.0f), y + 34}, {70, 30}, 22, palette::kMuted);
        scene::addButton(window, "image_InEquip", "", {x, y}, {96, 96}, kSlot);
        scene::addLabel(window, "text_InEquipName", "", {x, y - 62}, {200, 28}, 22, palette::kInk);
        scene::addLabel(window, "text_InEquipStar", "", {x, y - 84}, {200, 28}, 22, palette::kGold);
    }
}

void buildWorkshop(platform::Scene& scene) {
    Node* window =
        scene::addPanel(scene.root(), "image_MainWindow_Equip", {0, 0}, {720, 1280}, palette::kPanel);
    window->visible = false;
    scene::addLabel(*window, "text_Equip_Title", "装备", {0, 580}, {300, 60}, 40, palette::kInk);
    scene::addButton(*window, "btn_CloseShowAllEquipBtn", "×", {300, 580}, {88, 88}, palette::kSlate, 44,
                     palette::kPaper);
    scene::addLabel(*window, "text_Equip_SuiPianCaption", "装备碎片", {-250, 580}, {160, 40}, 24,
                    palette::kMuted);
    scene::addLabel(*window, "text_how_EquipSuiPian_WaiMianJieMian", "0", {-140, 580}, {100, 40}, 28,
                    palette::kInk, platform::Align::Left);

    scene::addPanel(*window, "Image_Equip_tMan_Frame", {0, 330}, {236, 236}, palette::kSlate);
    scene::addPanel(*window, "Image_Equip_tMan", {0, 330}, {220, 220}, platform::kWhite);
    buildSlots(*window);

    static constexpr std::array<const char*, 5> kStatCaptions{"生命", "攻击", "暴击", "闪避", "攻速"};
    scene::addPanel(*window, "image_ManShuXing_Equip", {0, 30}, {660, 90}, kStatsBack);
    for (int i = 0; i < 5; ++i) {
        const float x = -264.0f + 132.0f * static_cast<float>(i);
        scene::addLabel(*window, "text_ManShuXing_EquipCaption", kStatCaptions[static_cast<std::size_t>(i)],
                        {x, 50}, {120, 30}, 22, palette::kMuted);
        scene::addLabel(*window, "text_ManShuXing_Equip", "0", {x, 15}, {120, 36}, 28, palette::kInk);
    }

    scene::addLabel(*window, "text_Equip_BagCaption", "背包", {-290, -35}, {100, 36}, 24, palette::kMuted);
    Node* view = window->addChild("Content_Equip");
    view->position = {0, -290};
    auto content = std::make_unique<platform::ScrollContent>();
    content->size = {580, 470};
    view->setWidget(std::move(content));

    scene::addButton(*window, "btn_show_MakeEquip", "打造装备", {0, -585}, {300, 96}, palette::kGold,
                     palette::kButtonSize, palette::kInk);
}

// The detail window: picture, name, stars, up to four stats, the skills, the description, and the wear
// and salvage buttons. The eleven labels are created in index order (label 9 is the wear button's caption).
void buildDetail(platform::Scene& scene) {
    Node* window = scene::addWindow(scene, "Image_tSelectEquip_Info", {0, 0}, {620, 860});
    scene::addButton(*window, "btn_CloseShowEquipInfo", "×", {250, 370}, {88, 88}, palette::kSlate, 44,
                     palette::kPaper);
    scene::addPanel(*window, "Image_tSelectEquip_Info_tEquipImage", {0, 290}, {150, 150}, platform::kWhite);
    const auto text = [&](Vec2 pos, Vec2 size, float fontSize, Color color,
                          platform::Align align = platform::Align::Center) {
        scene::addLabel(*window, "text_tSelectEquip_Info_texts", "", pos, size, fontSize, color, align);
    };
    text({0, 180}, {540, 50}, 40, palette::kInk);
    text({0, 135}, {540, 34}, 28, palette::kGold);
    text({-130, 88}, {240, 34}, 28, palette::kInk);
    text({130, 88}, {240, 34}, 28, palette::kInk);
    text({-130, 48}, {240, 34}, 28, palette::kInk);
    text({130, 48}, {240, 34}, 28, palette::kInk);
    text({0, -105}, {540, 190}, 24, palette::kInk, platform::Align::Left);
    scene::addLabel(*window, "text_tSelectEquip_Info_texts", "技能", {-230, 2}, {80, 30}, 22,
                    palette::kMuted);
    scene::addLabel(*window, "text_tSelectEquip_Info_texts", "说明", {-230, -215}, {80, 30}, 22,
                    palette::kMuted);
    platform::Button* wear =
        scene::addButton(*window, "btn_Equip_equipInOrOut", "", {-140, -350}, {240, 96}, palette::kGold);
    scene::addLabel(*wear->node(), "text_tSelectEquip_Info_texts", "装备", {0, 0}, {240, 96}, 32,
                    palette::kInk);
    text({0, -260}, {540, 60}, 24, palette::kInk, platform::Align::Left);
    scene::addButton(*window, "btn_show_FenJieEquip", "分解", {140, -350}, {240, 96}, palette::kSlate,
                     palette::kButtonSize, palette::kPaper);
}

// The forge window: the fragments owned, the cost and the odds of each grade, the equipment advert, and
// the forge button.
void buildForge(platform::Scene& scene) {
    Node* window = scene::addWindow(scene, "image_MakeEquip", {0, 0}, {620, 640});
    scene::addButton(*window, "btn_CloseShow_MakeEquip", "×", {250, 260}, {88, 88}, palette::kSlate, 44,
                     palette::kPaper);
    scene::addLabel(*window, "text_MakeEquip_Title", "打造装备", {0, 250}, {360, 56}, 40, palette::kInk);
    scene::addLabel(*window, "text_MakeEquip_SuiPianCaption", "拥有装备碎片", {-60, 170}, {220, 40}, 28,
                    palette::kMuted, platform::Align::Right);
    scene::addLabel(*window, "text_how_EquipSuiPian", "0", {125, 170}, {120, 40}, 32, palette::kInk,
                    platform::Align::Left);
    scene::addLabel(*window, "text_MakeEquip_Cost",
                    "每次打造消耗 " + std::to_string(forge::kForgeCost) + " 装备碎片，随机获得一件装备",
                    {0, 110}, {540, 40}, 24, palette::kInk);
    for (std::size_t i = 0; i < 6; ++i) {
        const float x = i % 2 == 0 ? -140.0f : 140.0f;
        const float y = 50.0f - 46.0f * static_cast<float>(i / 2);
        scene::addPanel(*window, "image_MakeEquip_OddsBack", {x, y}, {250, 40}, palette::kSlate);
        scene::addLabel(*window, "text_MakeEquip_Odds", forge::forgeOddsText(static_cast<int>(i) + 1), {x, y},
                        {250, 40}, 24, palette::kGrades[i]);
    }
    // The equipment advert: its button, today's count and the countdown (cooldown, or the day window once
    // today's adverts are used up).
    scene::addButton(*window, "btn_AD_GetGold", "看广告 免费领装备", {-115, -128}, {330, 88}, palette::kSlate,
                     palette::kBodySize, palette::kPaper);
    scene::addLabel(*window, "text_AD_GetGold", "", {165, -108}, {200, 36}, 26, palette::kInk);
    scene::addLabel(*window, "text_AD_GetGold_CD", "", {165, -146}, {200, 32}, palette::kSmallSize,
                    palette::kMuted);
    scene::addButton(*window, "btn_GetEquip_DaZao", "打造", {0, -250}, {300, 100}, palette::kGold, 36,
                     palette::kInk);
}

// The salvage window: the item, what it returns, and confirm or cancel.
void buildSalvage(platform::Scene& scene) {
    Node* window = scene::addWindow(scene, "image_FenJieEquip", {0, 0}, {560, 600});
    scene::addLabel(*window, "text_FenJieEquip_Title", "分解装备", {0, 240}, {360, 56}, 40, palette::kInk);
    scene::addPanel(*window, "image_FenJieEquip_tEquipImage", {0, 110}, {150, 150}, platform::kWhite);
    scene::addLabel(*window, "texts_FenJieEquip", "", {0, -5}, {480, 46}, 34, palette::kInk);
    scene::addLabel(*window, "texts_FenJieEquip", "", {0, -50}, {480, 34}, 28, palette::kGold);
    scene::addLabel(*window, "texts_FenJieEquip", "", {0, -110}, {480, 40}, 28, palette::kInk);
    scene::addButton(*window, "btn_FenJieEquip_OK", "分解", {-120, -215}, {200, 96}, palette::kGold,
                     palette::kButtonSize, palette::kInk);
    scene::addButton(*window, "btn_CloseShow_FenJieEquip", "取消", {120, -215}, {200, 96}, palette::kSlate,
                     palette::kButtonSize, palette::kPaper);
}

// One bag entry: picture, name and stars on a card; the entries fill four to a row.
void addEntryTemplate(platform::Scene& scene) {
    auto entry = std::make_unique<Node>("pf_Btn_Equip");
    auto button = std::make_unique<platform::Button>();
    button->size = {135, 170};
    button->color = kStatsBack;
    entry->setWidget(std::move(button));
    scene::addPanel(*entry, "image_tEquip", {0, 25}, {100, 100}, platform::kWhite);
    scene::addLabel(*entry, "text_tEquipName", "", {0, -45}, {130, 30}, 22, palette::kInk);
    scene::addLabel(*entry, "text_tEquipStar", "", {0, -70}, {130, 28}, 22, palette::kGold);
    scene.addTemplate(std::move(entry));
}

}  // namespace

void buildWorkshopWindow(platform::Scene& scene) {
    // The picture of the main screen's equipment button in its row of round buttons.
    scene.definePicture("icon_btn_Show_Window_Equip", scene::equipmentButtonIcon());
    buildWorkshop(scene);
    buildDetail(scene);
    buildForge(scene);
    buildSalvage(scene);
    addEntryTemplate(scene);
}

void bindWorkshopWindow(platform::Scene& scene, C_Fight& game) {
    game.sprite_Equip = scene::defineItemIcons(scene);
    scene::onClick(scene, "btn_Show_Window_Equip", [&game] { game.Click_Show_Window_Equip(); });
    // The button's picture brings its own disc and colours.
    if (platform::Node* node = scene.find("btn_Show_Window_Equip")) {
        if (auto* button = node->as<platform::Button>()) button->color = platform::kWhite;
    }
    scene::onClick(scene, "btn_CloseShowAllEquipBtn", [&game] { game.click_CloseShowAllEquipBtn(); });
    const auto slots = scene.findAll("image_InEquip");
    for (std::size_t i = 0; i < slots.size() && i < 6; ++i) {
        if (auto* button = slots[i]->as<platform::Button>()) {
            button->onClick = [&game, i] { game.click_Equip_ShowEquipInfo_tInEquip(static_cast<int>(i)); };
        }
    }
    scene::onClick(scene, "btn_CloseShowEquipInfo", [&game] { game.click_CloseShowEquipInfo(); });
    scene::onClick(scene, "btn_Equip_equipInOrOut", [&game] { game.click_Equip_equipInOrOut(); });
    scene::onClick(scene, "btn_show_FenJieEquip", [&game] { game.click_show_FenJieEquip(); });
    scene::onClick(scene, "btn_show_MakeEquip", [&game] { game.click_show_MakeEquip(); });
    scene::onClick(scene, "btn_CloseShow_MakeEquip", [&game] { game.click_CloseShow_MakeEquip(); });
    scene::onClick(scene, "btn_GetEquip_DaZao", [&game] { game.click_GetEquip_DaZao(); });
    scene::onClick(scene, "btn_AD_GetGold", [&game] { game.click_show_AD_GetGold(); });
    scene::onClick(scene, "btn_FenJieEquip_OK", [&game] { game.click_FenJieEquip_OK(); });
    scene::onClick(scene, "btn_CloseShow_FenJieEquip", [&game] { game.click_CloseShow_FenJieEquip(); });
    // Stars take their grade's colour, in the worn slots and in the bag, while the workshop is open.
    Node* window = scene.find("image_MainWindow_Equip");
    Node* bag = scene.find("Content_Equip");
    if (!window || !bag) return;
    std::vector<platform::Label*> worn;
    for (Node* node : scene.findAll("text_InEquipStar"))
        worn.push_back(node->as<platform::Label>());
    scene.setSettleHook(window, [window, bag, worn] {
        if (!window->visible) return;
        for (platform::Label* label : worn)
            label->color = starColour(label->text);
        for (const auto& entry : bag->children()) {
            for (const auto& child : entry->children()) {
                if (auto* label = child->as<platform::Label>(); label && child->name == "text_tEquipStar")
                    label->color = starColour(label->text);
            }
        }
    });
}
