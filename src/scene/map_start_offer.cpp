// The map-start offer: 200 extra maximum life for watching an advert, with the chance to skip the video,
// or setting off without it.

#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

namespace palette = scene::palette;

void buildMapStartOffer(platform::Scene& scene) {
    platform::Node* card = scene::addWindow(scene, "image_FirstADS", {0, 0}, {600, 600});
    scene::addLabel(*card, "text_FirstADS_Title", "出发前的补给", {0, 200}, {520, 60}, palette::kHeadingSize,
                    palette::kInk);
    scene::addLabel(*card, "text_FirstADS_Info", "观看一段简短的广告视频，本局最大生命值 +200", {0, 80},
                    {520, 110}, palette::kBodySize, palette::kInk);
    scene::addLabel(*card, "text_FirstADS_WatchHowTime", "", {0, -20}, {520, 40}, palette::kSmallSize,
                    palette::kMuted);
    // The buttons keep the card's 32-unit margin below them.
    scene::addButton(*card, "btn_show_AD_FirstADS_Yes", "看广告，生命 +200", {0, -105}, {400, 96},
                     palette::kGold, palette::kButtonSize, palette::kInk)
        ->picture = "panel";
    scene::addButton(*card, "btn_show_AD_FirstADS_No", "直接出发", {0, -220}, {300, 96}, palette::kSlate,
                     palette::kButtonSize, palette::kPaper);
}

// The handlers hold the game by reference, so it must outlive these buttons.
void bindMapStartOffer(platform::Scene& scene, C_Fight& game) {
    scene::onClick(scene, "btn_show_AD_FirstADS_Yes", [&game] { game.click_show_AD_FirstADS_Yes(); });
    scene::onClick(scene, "btn_show_AD_FirstADS_No", [&game] { game.click_show_AD_FirstADS_No(); });
}
