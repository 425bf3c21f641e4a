// Screens of the game at fixed seeds and frames, drawn offscreen by the window's renderer and checked for
// what matters: the busy fight keeps its effects readable, nothing of a fight outlives it, the elite and
// the boss are announced and framed in gold, the timeline page draws. Each screen is also written as a
// picture (`make screens` refreshes the ones in docs/screens/ that the README shows).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/sdl/picture_png.h"
#include "platform/sdl/scene_renderer.h"
#include "scene/art/portraits.h"
#include "scene/art/worlds.h"
#include "scene/busy_fight.h"
#include "scene/game_host.h"
#include "support/render_target.h"
#include "support/screens_dir.h"
#include "support/sprites.h"

namespace {

class Screens : public RenderTargetTest {
protected:
    void SetUp() override {
        openTarget(720, 1280);
        if (HasFatalFailure()) return;
        HostOptions options;
        options.seed = 3;
        options.virtualTime = true;
        host_ = std::make_unique<GameHost>(options, audio_);
    }
    void TearDown() override {
        host_.reset();
        RenderTargetTest::TearDown();
    }

    C_Fight& game() { return host_->game(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            host_->frame();
    }
    // Draws the scene and writes it as NAME.png in the screens folder.
    void shoot(const std::string& name) {
        drawer_->draw(host_->scene());
        SDL_RenderPresent(renderer_);
        const std::filesystem::path dir = screensDir();
        const std::string path = (dir / (name + ".png")).string();
        EXPECT_EQ(IMG_SavePNG(target_, path.c_str()), 0) << SDL_GetError();
    }
    // Shown nodes under the fight screen whose name passes the test, its sprites included.
    int shownEffects(const std::function<bool(const std::string&)>& match) {
        host_->scene().settle();
        int n = 0;
        const auto count = [&](const platform::Node& node) {
            if (match(node.name) && node.shownInHierarchy() && !node.pendingDestroy() && node.tint.a > 0) ++n;
        };
        for (const auto& child : game().image_Fight->children())
            count(*child);
        for (std::size_t group = 0; group <= C_Fight::kNumbers; ++group) {
            for (const platform::Node* node : shownSprites(game().hitSprites, group))
                count(*node);
        }
        return n;
    }
    // Floating numbers near one side's centre.
    int numbersOf(int side) {
        host_->scene().settle();
        int n = 0;
        for (const platform::Node* node : shownSprites(game().hitSprites, C_Fight::kNumbers)) {
            const float dy = node->position.y - C_Fight::Vector2_Man[static_cast<std::size_t>(side)].y;
            if (node->name.starts_with("pf_InManFlyTMP") && dy > -200 && dy < 200) ++n;
        }
        return n;
    }
    // A first-world line-up of 30 with the enemy at `position` set up for its fight.
    void enemyAt(int position) {
        host_->prefs().setInt("agreeYSZC", 1);
        host_->start();
        game().tEnemySet = {30, 0, 0, 0, 0};
        game().tEnemySet_All = {{30, 0, 0, 0, 0}};
        game().EnemyLv = position;
        if (game().image_Main) game().image_Main->visible = false;
        game().image_Fight->visible = true;
        if (game().image_ManPortrait[0])
            game().image_ManPortrait[0]->picture = game().portraitOf(game().which_isU);
        game().ifCanStartFight = true;
        game().beforeFight_SetE();
        game().beforeFight_SetU();
        game().click_StartFight();
    }

    platform::NullAudio audio_;
    std::unique_ptr<GameHost> host_;
};

}  // namespace

TEST_F(Screens, ABusyFightKeepsItsNumbersReadable) {
    startBusyFight(*host_);
    for (int i = 0; i < 240; ++i) {
        frames(1);
        ASSERT_LE(numbersOf(0), 8) << "frame " << i;
        ASSERT_LE(numbersOf(1), 8) << "frame " << i;
    }
    EXPECT_GE(numbersOf(0) + numbersOf(1), 6) << "a busy fight shows many numbers";
    shoot("fight_busiest");
}

TEST_F(Screens, NothingOfAFightOutlivesIt) {
    startBusyFight(*host_);
    frames(200);
    const auto effect = [](const std::string& name) {
        return name == "pf_Attack" || name == "pf_AttackTrail" || name == "pf_DamBoom";
    };
    EXPECT_GT(shownEffects(effect), 0) << "projectiles fly during the fight";
    game().tFighter[1]->Hp = 1;
    game().click_GiveUp();
    frames(1);
    EXPECT_EQ(shownEffects(effect), 0) << "no projectile or burst is left once the fight is over";
    frames(120);
    EXPECT_EQ(shownEffects(effect), 0);
    EXPECT_EQ(shownEffects([](const std::string& name) { return name.starts_with("pf_InManFlyTMP"); }), 0);
}

TEST_F(Screens, TheEliteAndTheBossAreAnnouncedAndFramedInGold) {
    struct Case {
        int position;
        const char* title;
        const char* screen;
    };
    bool first = true;
    for (const Case& c : {Case{14, "精英", "announce_elite"}, Case{29, "首领", "announce_boss"}}) {
        // One game at a time: the scheduler belongs to the newest host.
        if (!first) SetUp();
        first = false;
        enemyAt(c.position);
        frames(12);
        ASSERT_TRUE(game().text_ManRank);
        EXPECT_EQ(game().text_ManRank->text, c.title);
        EXPECT_TRUE(game().image_ManRank->shownInHierarchy());
        platform::Node* banner = host_->scene().find("pf_Announce");
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->find("text_Announce")->as<platform::Label>()->text, c.title);
        shoot(c.screen);
        // The enemy's frame, just outside its portrait, is gold.
        const Uint32 frame = at({C_Fight::Vector2_Man[1].x - 104, C_Fight::Vector2_Man[1].y + 20});
        EXPECT_GT((frame >> 16) & 0xFF, 200u);
        EXPECT_GT((frame >> 8) & 0xFF, 150u);
        frames(150);
        EXPECT_EQ(host_->scene().find("pf_Announce"), nullptr) << "the banner goes by itself";
        TearDown();
    }
    SetUp();
    enemyAt(3);
    EXPECT_FALSE(game().image_ManRank->shownInHierarchy());
    EXPECT_EQ(host_->scene().find("pf_Announce"), nullptr) << "an ordinary enemy is not announced";
}

TEST_F(Screens, TheTimelinePageDrawsBothCurves) {
    enemyAt(2);
    // A fight of some twenty seconds with big attacks on both sides.
    game().tFighter[0]->HpMax = game().tFighter[0]->Hp = 2400;
    game().tFighter[0]->Power = 25;
    game().tFighter[1]->HpMax = game().tFighter[1]->Hp = 2000;
    game().tFighter[1]->Power = 14;
    for (int i = 0; i < 6000 && !game().FightIsEnd; ++i)
        frames(1);
    ASSERT_TRUE(game().FightIsEnd);
    frames(5);
    if (game().image_LearnSkill) game().image_LearnSkill->visible = false;
    game().click_show_DamageCensus();
    game().click_show_Timeline();
    frames(1);
    shoot("timeline");
    ASSERT_GE(game().timelineSamples.size(), 10u);
    // The enemy's life curve ends at the bottom right of the life plot, in the enemy's red.
    const platform::Vec2 origin = game().line_Timeline[1]->node()->canvasPosition();
    bool red = false;
    for (float dx = -6; dx <= 0 && !red; dx += 1) {
        for (float dy = -2; dy <= 6 && !red; dy += 1) {
            const Uint32 c = at({origin.x + 250 + dx, origin.y - 140 + dy});
            red = ((c >> 16) & 0xFF) > 180 && (c & 0xFF) < 120;
        }
    }
    EXPECT_TRUE(red);
}

// The sheets of every portrait and every world picture, for looking the art over.
TEST_F(Screens, ContactSheetsOfTheArt) {
    const std::filesystem::path dir = screensDir();
    const platform::Picture portraits = art::paintContactSheet();
    EXPECT_EQ(portraits.width, 13 * (art::kPortraitSize / 2 + 8) + 8);
    EXPECT_EQ(portraits.height, 19 * (art::kPortraitSize / 2 + 8) + 8);
    platform::sdl::savePicturePng(portraits, (dir / "portraits.png").string());
    platform::sdl::savePicturePng(art::paintWorldSheet(), (dir / "worlds.png").string());
    EXPECT_TRUE(std::filesystem::exists(dir / "portraits.png"));
}

TEST_F(Screens, TheLearnWindowShowsTheOddsOfEachOffer) {
    HostOptions options;
    options.seed = 1;
    options.virtualTime = true;
    options.odds = OddsMode::OnRequest;
    options.oddsThreads = 4;
    host_ = std::make_unique<GameHost>(options, audio_);
    host_->prefs().setInt("agreeYSZC", 1);
    host_->start();
    // The first enemy of the last map, for a fighter with nothing learned yet.
    game().tMap_ZuiQian = 10;
    game().tMap_Select = 10;
    game().click_Map_Start();
    game().click_show_AD_FirstADS_No();
    game().click_CloseShowDestroySkill();
    frames(2);
    ASSERT_TRUE(game().offerAwaitsChoice());
    EXPECT_EQ(game().text_LearnSkill_Odds[2]->text, "胜率 …");
    EXPECT_EQ(game().text_NoSkill_Odds->text, "不学新技能 胜率 …");
    ASSERT_TRUE(host_->waitForOdds());
    frames(2);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(game().text_LearnSkill_Odds[k]->text, "胜率 " + std::to_string(game().offerOdds[k]) + "%");
        EXPECT_FLOAT_EQ(game().slider_LearnSkill_Odds[k]->value(), static_cast<float>(game().offerOdds[k]));
    }
    shoot("learn_window_odds");
}
