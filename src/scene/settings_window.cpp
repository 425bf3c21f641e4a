// The settings window (two volume sliders with their percentages, manual save, help, quit, close) and the
// sound sources of music and events; the main screen's row holds its button.

#include <array>
#include <memory>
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
const Color kMuted = palette::kMuted;
const Color kGold = palette::kGold;
const Color kSlate = palette::kSlate;
const Color kPaper = palette::kPaper;

// The suffix keeps the names of the rows apart, and bindSettingsWindow looks the sliders up by the
// same "slider_musicVol" plus suffix, so both must change together. `y` is the slider's centre
// line; with y = 180 the caption sits at 230.
void addVolumeRow(Node& card, const std::string& suffix, const std::string& caption, float y) {
    scene::addLabel(card, "text_musicVol_Caption" + suffix, caption, {-68, y + 50}, {400, 44}, 28, kInk,
                    platform::Align::Left);
    Node* node = card.addChild("slider_musicVol" + suffix);
    node->position = {-40, y};
    auto slider = std::make_unique<platform::Slider>();
    slider->size = {420, 36};
    slider->back = palette::kTrack;
    slider->fill = kGold;
    node->setWidget(std::move(slider));
    // The slider covers x from -250 to 170 and this label 180 to 270, which leaves 10 units
    // between them.
    scene::addLabel(card, "text_musicVol" + suffix, "0", {225, y}, {90, 44}, 28, kInk,
                    platform::Align::Right);
}

// Sources: the two looping pieces of music and the event sounds (the fight's own sounds are on its
// templates).
void addSoundSources(platform::Scene& scene, platform::Audio& audio) {
    struct Source {
        const char* name;
        const char* clip;
    };
    // The size must match the rows: one row fewer leaves a Source of null pointers that the loop
    // below still visits, and one more does not compile.
    static constexpr std::array<Source, 7> kSources{{{"tSound_BGM_Main", "bgm_main"},
                                                     {"tSound_BGM_Fight", "bgm_fight"},
                                                     {"tSound_Gold", "sfx_gold"},
                                                     {"tSound_Upgrade", "sfx_upgrade"},
                                                     {"tSound_BuyMan", "sfx_buy_man"},
                                                     {"tSound_MapWin", "sfx_map_win"},
                                                     {"tSound_FightWin", "sfx_fight_win"}}};
    // The group node has no widget, which also keeps bindWindowMotion from treating it as a
    // window, since that takes top-level nodes that have one.
    Node* sounds = scene.root().addChild("sounds");
    for (const Source& source : kSources) {
        sounds->addChild(source.name)->setWidget(std::make_unique<platform::Sound>(audio, source.clip));
    }
}

}  // namespace

void buildSettingsWindow(platform::Scene& scene, platform::Audio& audio) {
    addSoundSources(scene, audio);

    // Being a direct child of the root with a widget makes this backdrop a window for
    // bindWindowMotion, and the card hangs under it so that both are shown and hidden as one.
    Node* window = scene::addPanel(scene.root(), "image_Setting", {0, 0}, {720, 1280}, palette::kDim);
    window->visible = false;
    Node* card = scene::addPanel(*window, "image_Setting_Card", {0, 40}, {600, 760}, kPanel);
    scene::addLabel(*card, "text_Setting_Title", "设置", {0, 310}, {500, 60}, 40, kInk);
    scene::addButton(*card, "btn_close_Setting", "×", {250, 330}, {88, 88}, kPanel, 48);
    addVolumeRow(*card, "", "音乐与音效", 180);
    addVolumeRow(*card, "_2", "战斗音效", 30);
    // The odds of each skill offer in the learn window, on unless turned off.
    // The toggle reaches over its caption, which takes the tap as well.
    Node* toggleNode = card->addChild("toggle_ShowOdds");
    // Centred at -62.5 and 385 wide, the toggle covers x from -255 to 130. The caption covers -190
    // to 130, so both end together and 65 units stay free on the left for the mark.
    toggleNode->position = {-62.5f, -45};
    auto toggle = std::make_unique<platform::Toggle>();
    toggle->size = {385, 50};
    // The change handler is attached later, in bindSettingsWindow, so setting this default does
    // not reach the game.
    toggle->setIsOn(true);
    toggleNode->setWidget(std::move(toggle));
    scene::addLabel(*card, "text_ShowOdds", "显示胜率", {-30, -45}, {320, 50}, 28, kInk,
                    platform::Align::Left);
    scene::addLabel(*card, "text_Setting_Note", "关闭窗口时会自动保存设置和进度", {0, -105}, {520, 40}, 22,
                    kMuted);
    scene::addButton(*card, "btn_Save", "手动保存", {-140, -180}, {230, 96}, kGold, 32);
    scene::addButton(*card, "btn_Help_Setting", "游戏帮助", {140, -180}, {230, 96}, kGold, 32);
    platform::Button* quit =
        scene::addButton(*card, "btn_Quit", "退出游戏", {0, -300}, {300, 96}, kSlate, 32);
    // The caption is reached through the child "text" that addButton makes for a non-empty
    // caption; its default dark colour is replaced with the light one for the slate button.
    if (Node* caption = quit->node()->find("text")) caption->as<platform::Label>()->color = kPaper;
}

// Run this after the nodes are built, because each lookup is by name and a control not found is
// skipped without notice. The handlers keep a reference to `game`, so it must outlive them.
void bindSettingsWindow(platform::Scene& scene, C_Fight& game) {
    scene::onClick(scene, "btn_Setting", [&game] { game.click_Setting(); });
    scene::onClick(scene, "btn_Setting_inFight", [&game] { game.click_Setting(); });
    scene::onClick(scene, "btn_close_Setting", [&game] { game.click_close_Setting(); });
    scene::onClick(scene, "btn_Save", [&game] { game.click_Save(); });
    scene::onClick(scene, "btn_Help_Setting", [&game] { game.click_Help(); });
    scene::onClick(scene, "btn_Quit", [&game] { game.click_Quit(); });
    if (Node* node = scene.find("toggle_ShowOdds")) {
        if (auto* toggle = node->as<platform::Toggle>()) {
            toggle->onValueChanged = [&game](bool on) { game.click_ShowOdds(on); };
        }
    }
    // Pairs each slider with the member function to call. The first entry spells out the pair
    // type, from which the type of the whole list follows.
    for (const auto& [name, handler] :
         {std::pair<const char*, void (C_Fight::*)()>{"slider_musicVol", &C_Fight::Music_ValueChangeCheck},
          {"slider_musicVol_2", &C_Fight::Music_ValueChangeCheck_2}}) {
        if (Node* node = scene.find(name)) {
            if (auto* slider = node->as<platform::Slider>()) {
                // The init-capture copies the member pointer, because before C++20 a lambda cannot
                // capture a structured binding directly. The new slider value is dropped, as the
                // handlers take no argument.
                slider->onValueChanged = [&game, handler = handler](float) { (game.*handler)(); };
            }
        }
    }
}
