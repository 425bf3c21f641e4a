// The learn window (three offers after each win) and the removal window (striking skills from the pool).

#include <memory>
#include <string>

#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

using platform::Color;
namespace palette = scene::palette;

namespace {

const Color kInk = palette::kInk;

}  // namespace

void buildLearnWindows(platform::Scene& scene) {
    // The dimmed area leaves the fight screen's bottom bar free: between fights the skill list, the
    // statistics and the give-up stay at hand, and their windows open over this one.
    platform::Node* learn = scene::addPanel(scene.root(), "image_LearnSkill", {0, 65}, {720, 1150},
                                            Color{0.0f, 0.0f, 0.0f, 0.55f});
    learn->visible = false;
    scene::addLabel(*learn, "text_LearnSkill_Title", "选择一个技能", {0, 365}, {600, 70}, 44,
                    Color::rgb255(255, 255, 255));
    // Each card: the skill's name, its category as a tag, its description and the level already learned;
    // a legendary offer sits on a gold border.
    for (int i = 0; i < 3; ++i) {
        const float y = 185.0f - 230.0f * static_cast<float>(i);
        platform::Node* border =
            scene::addPanel(*learn, "image_LearnSkill_Legend", {0, y}, {636, 216}, palette::kGold);
        border->as<platform::Image>()->radius = palette::kPanelRadius + 6;
        border->visible = false;
        platform::Button* offer =
            scene::addButton(*learn, "btn_LearnSkill", "", {0, y}, {620, 200}, palette::kPanel);
        offer->radius = palette::kPanelRadius;
        platform::Node& node = *offer->node();
        scene::addLabel(node, "text_LearnSkill_Name", "", {-70, 58}, {440, 50}, 36, palette::kInk,
                        platform::Align::Left);
        platform::Node* tag =
            scene::addPanel(node, "image_LearnSkill_Tag", {225, 60}, {130, 40}, palette::kSlate);
        tag->as<platform::Image>()->radius = 20;
        scene::addLabel(*tag, "text_LearnSkill_Tag", "", {0, 0}, {130, 40}, palette::kSmallSize,
                        palette::kPaper);
        scene::addLabel(node, "text_LearnSkill_Info", "", {0, -16}, {580, 96}, 26, kInk,
                        platform::Align::Left);
        scene::addLabel(node, "text_LearnSkill_AlreadyLearnLv", "", {220, -75}, {160, 36},
                        palette::kSmallSize, palette::kMuted, platform::Align::Right);
        // The chance of winning the next fight with this skill, and its bar.
        scene::addLabel(node, "text_LearnSkill_Odds", "", {-200, -75}, {180, 36}, palette::kSmallSize,
                        palette::kInk, platform::Align::Left);
        platform::Node* bar = node.addChild("slider_LearnSkill_Odds");
        bar->position = {0, -75};
        auto slider = std::make_unique<platform::Slider>();
        slider->size = {200, 14};
        slider->interactable = false;
        slider->back = palette::kSlate;
        slider->fill = palette::kPlayer;
        slider->setMaxValue(100.0f);
        bar->setWidget(std::move(slider));
    }
    // The chance with no new skill, for comparison, between the cards and the re-roll.
    platform::Node* noSkill =
        scene::addPanel(*learn, "image_NoSkill_Odds", {0, -403}, {320, 40}, palette::kSlate);
    noSkill->as<platform::Image>()->radius = 20;
    scene::addLabel(*noSkill, "text_NoSkill_Odds", "", {0, 0}, {320, 40}, palette::kSmallSize,
                    palette::kPaper);
    // The re-roll under the cards: an advert for a new draw of the three offers.
    platform::Button* reroll =
        scene::addButton(*learn, "btn_if_HaveWatchAd_ReadomLearn", "", {0, -470}, {600, 96}, palette::kGold);
    reroll->picture = "panel";
    scene::addLabel(*reroll->node(), "text_if_HaveWatchAd_ReadomLearn", "", {0, 0}, {580, 90}, 30,
                    palette::kInk);

    platform::Node* removal =
        scene::addPanel(scene.root(), "Image_DestroySkill", {0, 0}, {720, 1280}, palette::kPanel);
    removal->visible = false;
    scene::addLabel(*removal, "text_DestroySkill_Title", "移除技能：被移除的技能本局不会再出现", {0, 560},
                    {660, 60}, 30, kInk);
    scene::addLabel(*removal, "text_AlreadySelect_Destroy", "已选 0/3", {0, 500}, {300, 50}, 30, kInk);
    platform::Node* view = removal->addChild("Content_DestroySkill");
    view->position = {0, 80};
    auto content = std::make_unique<platform::ScrollContent>();
    content->size = {580, 760};
    view->setWidget(std::move(content));
    scene::addLabel(*removal, "text_SkillInfo_DestroySkill", "可以点击一个来查看详情", {0, -400}, {600, 120},
                    26, kInk, platform::Align::Left);
    scene::addButton(*removal, "btn_CloseShowDestroySkill", "完成", {0, -540}, {260, 90}, palette::kGold,
                     palette::kButtonSize, palette::kInk);

    auto entry = std::make_unique<platform::Node>("pf_Image_DestroySkillInfo");
    auto button = std::make_unique<platform::Button>();
    button->size = {128, 108};
    entry->setWidget(std::move(button));
    scene::addLabel(*entry, "text_Name", "", {0, 12}, {120, 60}, 24, palette::kInk);
    scene::addLabel(*entry, "text_Lv", "", {0, -34}, {120, 30}, 22, palette::kInk);
    scene::addSelectionOutline(*entry, {128, 108});
    scene.addTemplate(std::move(entry));
}

void bindLearnWindows(platform::Scene& scene, C_Fight& game) {
    const auto offers = scene.findAll("btn_LearnSkill");
    for (std::size_t i = 0; i < offers.size() && i < 3; ++i) {
        if (auto* button = offers[i]->as<platform::Button>()) {
            button->onClick = [&game, i] { game.click_LearnSkill(static_cast<int>(i)); };
        }
    }
    scene::onClick(scene, "btn_if_HaveWatchAd_ReadomLearn", [&game] { game.click_show_AD_RandomLearn(); });
    scene::onClick(scene, "btn_CloseShowDestroySkill", [&game] { game.click_CloseShowDestroySkill(); });
    // A struck skill is a selected tile (light, in the gold outline), the others plain tiles: the game's
    // marks are shown in the scene's colours, and nothing there looks disabled.
    scene.setSettleHook(&game.view.images_AllDestroySkillInfo, [&game] {
        for (const SkillInfo_SelfUI& entry : game.view.images_AllDestroySkillInfo) {
            if (!entry.node) continue;
            if (auto* button = entry.node->as<platform::Button>())
                button->color = entry.isSelect ? palette::kPanel : palette::kTile;
            if (platform::Node* outline = entry.node->find("image_Selected"))
                outline->visible = entry.isSelect;
        }
    });
}
