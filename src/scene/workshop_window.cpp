// The workshop: the equipment button of the main screen, the window with the fighter, the six worn
// slots, the stats and the bag grid, and the windows over it (an item's detail, forging, salvage), with
// the bag entry template and the item pictures.
// Index: palette; the main screen's button; the window; the detail window; the forge window; the salvage
// window; the bag entry template; button bindings.

#include <array>
#include <memory>
#include <string>

#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/item_icons.h"
#include "scene/scene_builder.h"

using platform::Color;
using platform::Node;
using platform::Vec2;

namespace {

const Color kPanel = Color::rgb255(0xF5, 0xEF, 0xE3);
const Color kInk = Color::rgb255(0x2B, 0x2B, 0x33);
const Color kMuted = Color::rgb255(0x9A, 0xA0, 0xB4);
const Color kGold = Color::rgb255(0xF2, 0xC1, 0x4E);
const Color kSlate = Color::rgb255(0x2A, 0x30, 0x47);
const Color kPaper = Color::rgb255(0xF4, 0xF1, 0xEA);
const Color kSlot = Color::rgb255(0xE4, 0xDC, 0xCB);
const Color kDim{0.0f, 0.0f, 0.0f, 0.55f};

// A button with its caption in the colour that reads on it.
platform::Button* addCaptioned(Node& parent, const std::string& name, const std::string& caption, Vec2 pos,
                               Vec2 size, Color color, Color text, float fontSize = 32.0f) {
    platform::Button* button = scene::addButton(parent, name, "", pos, size, color);
    scene::addLabel(*button->node(), "text", caption, {0, 0}, size, fontSize, text);
    return button;
}

// A window over the workshop: a dimmed full screen that takes every click, with a panel in the middle.
Node* addOverWindow(Node& parent, const std::string& name, Vec2 panelSize) {
    Node* window = scene::addPanel(parent, name, {0, 0}, {720, 1280}, kDim);
    window->visible = false;
    scene::addPanel(*window, "panel", {0, 0}, panelSize, kPanel);
    return window;
}

void buildEquipButton(platform::Scene& scene) {
    Node* main = scene.find("image_Main");
    if (!main) return;
    scene.definePicture("icon_Equip", scene::equipmentButtonIcon());
    platform::Button* button =
        scene::addButton(*main, "btn_Show_Window_Equip", "", {0, -380}, {120, 120}, platform::kWhite);
    button->picture = "icon_Equip";
    scene::addLabel(*main, "text_Show_Window_Equip", "装备", {0, -462}, {120, 36}, 24, kInk);
}

// The six worn slots in two columns beside the fighter: helmet, jewel and weapon on the left, armour,
// boots and potion on the right, each with its slot caption, picture, name and stars.
void buildSlots(Node& window) {
    static constexpr std::array<const char*, 6> kSlotCaptions{"头部", "饰品", "武器", "护甲", "鞋子", "药水"};
    for (int i = 0; i < 6; ++i) {
        const float x = i < 3 ? -250.0f : 250.0f;
        const float y = 475.0f - 145.0f * static_cast<float>(i % 3);
        scene::addLabel(window, "text_InEquipCaption", kSlotCaptions[static_cast<std::size_t>(i)],
                        {x + (i < 3 ? 86.0f : -86.0f), y + 34}, {70, 30}, 20, kMuted);
        scene::addButton(window, "image_InEquip", "", {x, y}, {96, 96}, kSlot);
        scene::addLabel(window, "text_InEquipName", "", {x, y - 62}, {200, 28}, 22, kInk);
        scene::addLabel(window, "text_InEquipStar", "", {x, y - 84}, {200, 24}, 20, kGold);
    }
}

void buildWorkshop(platform::Scene& scene) {
    Node* window = scene::addPanel(scene.root(), "image_MainWindow_Equip", {0, 0}, {720, 1280}, kPanel);
    window->visible = false;
    scene::addLabel(*window, "text_Equip_Title", "装备", {0, 580}, {300, 60}, 40, kInk);
    addCaptioned(*window, "btn_CloseShowAllEquipBtn", "×", {300, 580}, {88, 88}, kSlate, kPaper, 44);
    scene::addLabel(*window, "text_Equip_SuiPianCaption", "装备碎片", {-250, 580}, {160, 40}, 24, kMuted);
    scene::addLabel(*window, "text_how_EquipSuiPian_WaiMianJieMian", "0", {-140, 580}, {100, 40}, 28, kInk,
                    platform::Align::Left);

    scene::addPanel(*window, "Image_Equip_tMan_Frame", {0, 330}, {236, 236}, kSlate);
    scene::addPanel(*window, "Image_Equip_tMan", {0, 330}, {220, 220}, platform::kWhite);
    buildSlots(*window);

    static constexpr std::array<const char*, 5> kStatCaptions{"生命", "攻击", "暴击", "闪避", "攻速"};
    scene::addPanel(*window, "image_ManShuXing_Equip", {0, 30}, {660, 90}, Color::rgb255(0xEA, 0xE2, 0xD2));
    for (int i = 0; i < 5; ++i) {
        const float x = -264.0f + 132.0f * static_cast<float>(i);
        scene::addLabel(*window, "text_ManShuXing_EquipCaption", kStatCaptions[static_cast<std::size_t>(i)],
                        {x, 50}, {120, 30}, 22, kMuted);
        scene::addLabel(*window, "text_ManShuXing_Equip", "0", {x, 15}, {120, 36}, 28, kInk);
    }

    scene::addLabel(*window, "text_Equip_BagCaption", "背包", {-290, -35}, {100, 36}, 24, kMuted);
    Node* view = window->addChild("Content_Equip");
    view->position = {0, -290};
    auto content = std::make_unique<platform::ScrollContent>();
    content->size = {580, 470};
    view->setWidget(std::move(content));

    addCaptioned(*window, "btn_show_MakeEquip", "打造装备", {0, -585}, {300, 96}, kGold, kInk);
}

// The detail window: picture, name, stars, up to four stats, the skills, the description, and the wear
// and salvage buttons. The eleven labels are created in index order (label 9 is the wear button's caption).
void buildDetail(Node& workshop) {
    Node* window = addOverWindow(workshop, "Image_tSelectEquip_Info", {620, 860});
    addCaptioned(*window, "btn_CloseShowEquipInfo", "×", {250, 370}, {88, 88}, kSlate, kPaper, 44);
    scene::addPanel(*window, "Image_tSelectEquip_Info_tEquipImage", {0, 290}, {150, 150}, platform::kWhite);
    const auto text = [&](Vec2 pos, Vec2 size, float fontSize, Color color,
                          platform::Align align = platform::Align::Center) {
        scene::addLabel(*window, "text_tSelectEquip_Info_texts", "", pos, size, fontSize, color, align);
    };
    text({0, 180}, {540, 50}, 40, kInk);
    text({0, 135}, {540, 34}, 28, kGold);
    text({-130, 88}, {240, 34}, 28, kInk);
    text({130, 88}, {240, 34}, 28, kInk);
    text({-130, 48}, {240, 34}, 28, kInk);
    text({130, 48}, {240, 34}, 28, kInk);
    text({0, -105}, {540, 190}, 24, kInk, platform::Align::Left);
    scene::addLabel(*window, "text_tSelectEquip_Info_texts", "技能", {-230, 2}, {80, 30}, 22, kMuted);
    scene::addLabel(*window, "text_tSelectEquip_Info_texts", "说明", {-230, -215}, {80, 30}, 22, kMuted);
    platform::Button* wear =
        scene::addButton(*window, "btn_Equip_equipInOrOut", "", {-140, -350}, {240, 96}, kGold);
    scene::addLabel(*wear->node(), "text_tSelectEquip_Info_texts", "装备", {0, 0}, {240, 96}, 32, kInk);
    text({0, -260}, {540, 60}, 24, kInk, platform::Align::Left);
    addCaptioned(*window, "btn_show_FenJieEquip", "分解", {140, -350}, {240, 96}, kSlate, kPaper);
}

// The forge window: the fragments owned, the cost and the odds of each grade, and the forge button.
void buildForge(Node& workshop) {
    Node* window = addOverWindow(workshop, "image_MakeEquip", {620, 640});
    addCaptioned(*window, "btn_CloseShow_MakeEquip", "×", {250, 260}, {88, 88}, kSlate, kPaper, 44);
    scene::addLabel(*window, "text_MakeEquip_Title", "打造装备", {0, 250}, {360, 56}, 40, kInk);
    scene::addLabel(*window, "text_MakeEquip_SuiPianCaption", "拥有装备碎片", {-60, 170}, {220, 40}, 28,
                    kMuted, platform::Align::Right);
    scene::addLabel(*window, "text_how_EquipSuiPian", "0", {125, 170}, {120, 40}, 32, kInk,
                    platform::Align::Left);
    scene::addLabel(*window, "text_MakeEquip_Cost", "每次打造消耗 20 装备碎片，随机获得一件装备", {0, 110},
                    {540, 40}, 24, kInk);
    static constexpr std::array<const char*, 6> kOdds{"★ 25%",    "★★ 27%",    "★★★ 20%",
                                                      "★★★★ 15%", "★★★★★ 10%", "★★★★★★ 3%"};
    static constexpr std::array<std::uint32_t, 6> kGrades{0xB8BCC8, 0x6CCB5F, 0x4FA3F7,
                                                          0xA66BE8, 0xF2C14E, 0xFF7A45};
    for (std::size_t i = 0; i < 6; ++i) {
        const float x = i % 2 == 0 ? -140.0f : 140.0f;
        const float y = 40.0f - 46.0f * static_cast<float>(i / 2);
        const std::uint32_t rgb = kGrades[i];
        scene::addPanel(*window, "image_MakeEquip_OddsBack", {x, y}, {250, 40}, kSlate);
        scene::addLabel(*window, "text_MakeEquip_Odds", kOdds[i], {x, y}, {250, 40}, 24,
                        Color::rgb255(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
                                      static_cast<int>(rgb & 0xFF)));
    }
    addCaptioned(*window, "btn_GetEquip_DaZao", "打造", {0, -230}, {300, 100}, kGold, kInk, 36);
}

// The salvage window: the item, what it returns, and confirm or cancel.
void buildSalvage(Node& workshop) {
    Node* window = addOverWindow(workshop, "image_FenJieEquip", {560, 600});
    scene::addLabel(*window, "text_FenJieEquip_Title", "分解装备", {0, 240}, {360, 56}, 40, kInk);
    scene::addPanel(*window, "image_FenJieEquip_tEquipImage", {0, 110}, {150, 150}, platform::kWhite);
    scene::addLabel(*window, "texts_FenJieEquip", "", {0, -5}, {480, 46}, 34, kInk);
    scene::addLabel(*window, "texts_FenJieEquip", "", {0, -50}, {480, 34}, 28, kGold);
    scene::addLabel(*window, "texts_FenJieEquip", "", {0, -110}, {480, 40}, 28, kInk);
    addCaptioned(*window, "btn_FenJieEquip_OK", "分解", {-120, -215}, {200, 96}, kGold, kInk);
    addCaptioned(*window, "btn_CloseShow_FenJieEquip", "取消", {120, -215}, {200, 96}, kSlate, kPaper);
}

// One bag entry: picture, name and stars on a card; the entries fill four to a row.
void addEntryTemplate(platform::Scene& scene) {
    auto entry = std::make_unique<Node>("pf_Btn_Equip");
    auto button = std::make_unique<platform::Button>();
    button->size = {135, 170};
    button->color = Color::rgb255(0xEA, 0xE2, 0xD2);
    entry->setWidget(std::move(button));
    scene::addPanel(*entry, "image_tEquip", {0, 25}, {100, 100}, platform::kWhite);
    scene::addLabel(*entry, "text_tEquipName", "", {0, -45}, {130, 30}, 22, kInk);
    scene::addLabel(*entry, "text_tEquipStar", "", {0, -70}, {130, 24}, 20, kGold);
    scene.addTemplate(std::move(entry));
}

}  // namespace

void buildWorkshopWindow(platform::Scene& scene) {
    buildEquipButton(scene);
    buildWorkshop(scene);
    Node* workshop = scene.find("image_MainWindow_Equip");
    buildDetail(*workshop);
    buildForge(*workshop);
    buildSalvage(*workshop);
    addEntryTemplate(scene);
}

void bindWorkshopWindow(platform::Scene& scene, C_Fight& game) {
    game.sprite_Equip = scene::defineItemIcons(scene);
    scene::onClick(scene, "btn_Show_Window_Equip", [&game] { game.Click_Show_Window_Equip(); });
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
    scene::onClick(scene, "btn_FenJieEquip_OK", [&game] { game.click_FenJieEquip_OK(); });
    scene::onClick(scene, "btn_CloseShow_FenJieEquip", [&game] { game.click_CloseShow_FenJieEquip(); });
}
