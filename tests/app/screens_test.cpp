// Screens of the game at fixed seeds and frames, drawn offscreen by the window's renderer and checked for
// what matters: the busy fight keeps its effects readable, nothing of a fight outlives it, the elite and
// the boss are announced and framed in gold, the timeline page draws. The rules of the look are checked
// on the driver's layout of the scene: the newest number on each fighter covered by nothing, every number
// ringed in contrast, banners clear of the clock and the speed column and above the fight's effects, no
// text under 22 and no tap target under 80 x 80, news banners opaque and within their window, the start
// button's text readable over the title colour's whole cycle. Each screen is also written as a picture
// (`make screens` refreshes the ones in docs/screens/ that the README shows).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cli/layout.h"

#include "platform/audio.h"
#include "platform/canvas_box.h"
#include "platform/json.h"
#include "platform/sdl/picture_png.h"
#include "platform/sdl/scene_renderer.h"
#include "scene/art/portraits.h"
#include "scene/art/worlds.h"
#include "scene/busy_fight.h"
#include "scene/game_host.h"
#include "scene/palette.h"
#include "support/screen_host.h"
#include "support/sprites.h"

namespace {

using platform::Json;

// An upright box in canvas pixels (top left, y down).
struct Box {
    double x, y, w, h;
    static Box of(const Json& rect) {
        return {rect[0].get<double>(), rect[1].get<double>(), rect[2].get<double>(), rect[3].get<double>()};
    }
    bool overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
};

platform::Color colourOf(const Json& rgba) {
    return platform::Color::rgb255(rgba[0].get<int>(), rgba[1].get<int>(), rgba[2].get<int>(),
                                   rgba[3].get<int>());
}

// The box a floating text's glyphs cover around its centre: a full-width character one em wide, an ASCII
// one a little over half.
Box inkOf(const Json& entry) {
    const std::string text = entry["text"].get<std::string>();
    const double size = entry["size"].get<double>();
    double ems = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            ems += 0.6;
        } else if ((byte & 0xC0) != 0x80) {
            ems += 1.0;
        }
    }
    const Box box = Box::of(entry["rect"]);
    return {box.cx() - ems * size / 2, box.cy() - size / 2, ems * size, size};
}

// The entries of that name, in drawing order.
std::vector<std::size_t> entriesNamed(const Json& layout, const std::string& name) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i]["name"] == name) found.push_back(i);
    }
    return found;
}

class Screens : public ScreenHostTest {
protected:
    void SetUp() override {
        openTarget(720, 1280);
        if (HasFatalFailure()) return;
        // The game's preferences in memory, as the window's screenshots keep them.
        HostOptions options = hostOptions();
        options.store = nullptr;
        host_ = std::make_unique<GameHost>(options, audio_);
    }

    C_Fight& game() { return host_->game(); }
    // Shown nodes under the fight screen whose name passes the test, its sprites included.
    int shownEffects(const std::function<bool(const std::string&)>& match) {
        host_->scene().settle();
        int n = 0;
        const auto count = [&](const platform::Node& node) {
            if (match(node.name) && node.shownInHierarchy() && !node.pendingDestroy() && node.tint.a > 0) ++n;
        };
        for (const auto& child : game().view.image_Fight->children())
            count(*child);
        for (std::size_t group = 0; group <= C_Fight::kNumbers; ++group) {
            for (const platform::Node* node : shownSprites(game().hitSprites, group))
                count(*node);
        }
        return n;
    }
    Json layout() { return cli::layout(host_->scene()); }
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
        if (game().view.image_Main) game().view.image_Main->visible = false;
        game().view.image_Fight->visible = true;
        if (game().view.image_ManPortrait[0])
            game().view.image_ManPortrait[0]->picture = game().portraitOf(game().which_isU);
        game().ifCanStartFight = true;
        game().beforeFight_SetE();
        game().beforeFight_SetU();
        game().click_StartFight();
    }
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

TEST_F(Screens, TheNewestNumberOnEachFighterIsCoveredByNothing) {
    startBusyFight(*host_);
    int checked = 0;
    for (int i = 0; i < 240; ++i) {
        frames(1);
        const Json shown = layout();
        for (std::size_t side = 0; side < 2; ++side) {
            const double centreY = platform::Scene::kHeight / 2 - C_Fight::Vector2_Man[side].y;
            std::size_t newest = shown.size();
            for (std::size_t k = 0; k < shown.size(); ++k) {
                if (shown[k]["kind"] != "text") continue;
                const Json& text = shown[k];
                const platform::Color ink = colourOf(text["color"]);
                ASSERT_TRUE(text.contains("outline")) << text.dump();
                EXPECT_GE(scene::palette::contrast(ink, colourOf(text["outline"])), 4.5) << text.dump();
                if (std::fabs(Box::of(text["rect"]).cy() - centreY) < 200) newest = k;
            }
            if (newest == shown.size()) continue;
            ++checked;
            const Box ink = inkOf(shown[newest]);
            for (std::size_t later = newest + 1; later < shown.size(); ++later) {
                ASSERT_FALSE(Box::of(shown[later]["rect"]).overlaps(ink))
                    << "frame " << i << ": " << shown[later].dump() << " covers " << shown[newest].dump();
            }
        }
    }
    EXPECT_GT(checked, 300) << "both fighters show numbers on most frames";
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
        ASSERT_TRUE(game().view.text_ManRank);
        EXPECT_EQ(game().view.text_ManRank->text, c.title);
        EXPECT_TRUE(game().view.image_ManRank->shownInHierarchy());
        platform::Node* banner = host_->scene().find("pf_Announce");
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->find("text_Announce")->as<platform::Label>()->text, c.title);
        shoot(c.screen);
        // The banner covers neither the clock nor the speed column nor the bottom bar, and lies above every
        // projectile, burst and number.
        const Json shown = layout();
        const std::vector<std::size_t> banners = entriesNamed(shown, "pf_Announce");
        ASSERT_EQ(banners.size(), 1u);
        frames(20);
        const Json grown = layout();
        const Box bannerBox = Box::of(grown[entriesNamed(grown, "pf_Announce").at(0)]["rect"]);
        for (const char* kept :
             {"text_FightTime", "text_FightTime_Caption", "btn_FightSpeed0", "btn_FightSpeed1",
              "btn_FightSpeed2", "btn_PauseFight", "btn_ShowManAllSkill", "btn_GiveUp",
              "btn_show_DamageCensus", "btn_Help", "btn_Setting_inFight"}) {
            const platform::Node* node = host_->scene().find(kept);
            ASSERT_TRUE(node) << kept;
            const platform::CanvasBox box = platform::canvasBox(*node);
            const Box pixels{box.centre.x - box.half.x + platform::Scene::kWidth / 2,
                             platform::Scene::kHeight / 2 - box.centre.y - box.half.y, 2 * box.half.x,
                             2 * box.half.y};
            EXPECT_FALSE(bannerBox.overlaps(pixels)) << kept << " lies under the banner";
        }
        for (std::size_t k = banners[0]; k < shown.size(); ++k)
            EXPECT_NE(shown[k]["kind"], "sprite") << "a sprite drawn over the banner: " << shown[k].dump();
        // The enemy's frame, just outside its portrait, is gold.
        const Uint32 frame = at({C_Fight::Vector2_Man[1].x - 104, C_Fight::Vector2_Man[1].y + 20});
        EXPECT_GT((frame >> 16) & 0xFF, 200u);
        EXPECT_GT((frame >> 8) & 0xFF, 150u);
        frames(130);
        EXPECT_EQ(host_->scene().find("pf_Announce"), nullptr) << "the banner goes by itself";
        TearDown();
    }
    SetUp();
    enemyAt(3);
    EXPECT_FALSE(game().view.image_ManRank->shownInHierarchy());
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
    if (game().view.image_LearnSkill) game().view.image_LearnSkill->visible = false;
    game().click_show_DamageCensus();
    game().click_show_Timeline();
    // The window grows in from its first drawing.
    host_->scene().settle();
    frames(10);
    shoot("timeline");
    ASSERT_GE(game().timelineSamples.size(), 10u);
    // The enemy's life curve ends at the bottom right of the life plot, in the enemy's red.
    const platform::Vec2 origin = game().view.line_Timeline[1]->node()->canvasPosition();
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
    EXPECT_EQ(game().view.text_LearnSkill_Odds[2]->text, "胜率 …");
    EXPECT_EQ(game().view.text_NoSkill_Odds->text, "不学新技能 胜率 …");
    ASSERT_TRUE(host_->waitForOdds());
    frames(2);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(game().view.text_LearnSkill_Odds[k]->text,
                  "胜率 " + std::to_string(game().offerOdds[k]) + "%");
        EXPECT_FLOAT_EQ(game().view.slider_LearnSkill_Odds[k]->value(),
                        static_cast<float>(game().offerOdds[k]));
    }
    shoot("learn_window_odds");
}

// The start button follows the title colour through its cycle; its text stays readable on every step.
TEST_F(Screens, TheStartButtonsTextReadsOverTheWholeTitleColourCycle) {
    host_->prefs().setInt("agreeYSZC", 1);
    host_->start();
    double darkest = 1.0;
    double lightest = 0.0;
    for (int i = 0; i < 1200; i += 3) {
        frames(3);
        const Json shown = layout();
        const std::vector<std::size_t> start = entriesNamed(shown, "btn_Start");
        ASSERT_EQ(start.size(), 1u);
        const Json& button = shown[start[0]];
        const Json& caption = shown[start[0] + 1];
        ASSERT_EQ(caption["text"], "开始挑战");
        const platform::Color tint = colourOf(button["color"]);
        darkest = std::min(darkest, scene::palette::luminance(tint));
        lightest = std::max(lightest, scene::palette::luminance(tint));
        EXPECT_GE(scene::palette::contrast(tint, colourOf(caption["color"])), 4.5)
            << "frame " << i << ": " << button.dump() << " " << caption.dump();
    }
    EXPECT_GT(lightest - darkest, 0.4) << "the title colour went through dark and light tints";
}

// Every window the player can open: no text under 22 canvas pixels, no tap target under 80 x 80.
TEST_F(Screens, NoTextUnder22AndNoTargetUnder80) {
    host_->prefs().setInt("agreeYSZC", 1);
    host_->start();
    game().tMap_ZuiQian = 5;
    game().tGold = 100000;
    game().tEquipSuiPian = 1000;
    C_Fight& g = game();
    const std::vector<std::pair<const char*, std::function<void()>>> screens{
        {"main", [] {}},
        {"settings", [&g] { g.click_Setting(); }},
        {"help fight", [&g] { g.click_Help(); }},
        {"help other", [&g] { g.click_Help_Other(); }},
        {"world chooser", [&g] { g.click_SelectWorld(); }},
        {"training", [&g] { g.click_showXunLian(); }},
        {"roster", [&g] { g.click_ShowBuyMan(); }},
        {"workshop", [&g] { g.Click_Show_Window_Equip(); }},
        {"map start", [&g] { g.click_Map_Start(); }},
        {"removal", [&g] { g.click_show_AD_FirstADS_No(); }},
        {"learn", [&g] { g.click_CloseShowDestroySkill(); }},
    };
    for (const auto& [what, open] : screens) {
        open();
        // Past the windows' growing in, which starts when they are first drawn.
        host_->scene().settle();
        frames(10);
        const Json shown = layout();
        int texts = 0;
        for (const Json& entry : shown) {
            if (entry.contains("text") && !entry["text"].get<std::string>().empty() &&
                entry["color"][3] > 0) {
                ++texts;
                EXPECT_GE(entry["size"].get<double>(), 22.0) << what << ": " << entry.dump();
            }
            if (entry.contains("hit")) {
                const Box hit = Box::of(entry["hit"]);
                EXPECT_GE(hit.w, 80.0) << what << ": " << entry.dump();
                EXPECT_GE(hit.h, 80.0) << what << ": " << entry.dump();
            }
        }
        EXPECT_GT(texts, 5) << what;
        // Each window over the last, as a player opens them, back to the main screen for the next.
        const std::string name = what;
        if (name == "settings") g.close_Setting();
        if (name == "help other") g.clickClose_Help();
        if (name == "world chooser") g.click_SelectWorld_OK();
        if (name == "training" || name == "workshop") g.close_AllMainScene();
        if (name == "roster") g.click_CloseShowBuyMan();
    }
}

// A news banner fits its text, is opaque, and is no wider than the window it shows over.
TEST_F(Screens, NewsBannersAreOpaqueAndWithinTheirWindow) {
    host_->prefs().setInt("agreeYSZC", 1);
    host_->start();
    game().click_Setting();
    frames(2);
    for (const std::string news : {"保存失败，请检查存储空间", "复盘码已复制",
                                   "请先加载广告或等广告加载完成，请先加载广告或等广告加载完成",
                                   "通关！已解锁新地图\n金币 + 550\n解锁了新技能！"}) {
        game().show_News(news);
        frames(30);
        const Json shown = layout();
        const std::vector<std::size_t> banners = entriesNamed(shown, "pf_image_News");
        ASSERT_FALSE(banners.empty());
        const Json& banner = shown[banners.back()];
        const Json& card = shown[entriesNamed(shown, "image_Setting_Card").at(0)];
        EXPECT_EQ(banner["color"][3], 255) << banner.dump();
        EXPECT_LE(Box::of(banner["rect"]).w, Box::of(card["rect"]).w) << news;
        EXPECT_NEAR(Box::of(banner["rect"]).cx(), platform::Scene::kWidth / 2, 1.0);
        EXPECT_NEAR(Box::of(banner["rect"]).cy(), platform::Scene::kHeight / 2, 1.0);
        const Json& text = shown[banners.back() + 1];
        EXPECT_EQ(text["text"], news);
        EXPECT_GE(scene::palette::contrast(colourOf(text["color"]), colourOf(banner["color"])), 4.5);
        // The banner fits its text: as wide as its longest line and a margin, as tall as its lines.
        std::size_t lines = 1;
        double longest = 0;
        for (std::size_t from = 0; from <= news.size();) {
            const std::size_t to = std::min(news.find('\n', from), news.size());
            Json line = text;
            line["text"] = news.substr(from, to - from);
            longest = std::max(longest, inkOf(line).w);
            from = to + 1;
            lines += to < news.size() ? 1 : 0;
        }
        EXPECT_LE(Box::of(banner["rect"]).w, std::min(longest, 440.0) + 120) << news;
        EXPECT_GE(Box::of(text["rect"]).h, 1.3 * 28 * static_cast<double>(lines) - 0.5) << news;
    }
}

// Beating a map's last enemy brings the main screen back with a "胜利" banner and the gold counting up from
// what it was to what the game now holds.
TEST_F(Screens, AClearedMapIsHailedAndItsGoldCountedUp) {
    enemyAt(29);
    game().tFighter[1]->Hp = 1;
    const std::int32_t before = game().tGold;
    // Settled every frame, as the window draws them.
    for (int i = 0; i < 600 && !game().view.image_Main->visible; ++i) {
        frames(1);
        host_->scene().settle();
    }
    ASSERT_TRUE(game().view.image_Main->visible);
    ASSERT_GT(game().tGold, before);
    frames(6);
    const Json shown = layout();
    const std::vector<std::size_t> banners = entriesNamed(shown, "pf_Announce");
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(shown[banners[0] + 2]["text"], "胜利");
    const std::vector<std::size_t> counting = entriesNamed(shown, "text_Main_Gold_Counting");
    ASSERT_EQ(counting.size(), 1u);
    const int figure = std::stoi(shown[counting[0]]["text"].get<std::string>());
    EXPECT_GT(figure, before);
    EXPECT_LT(figure, game().tGold) << "still counting";
    EXPECT_EQ(game().view.text_Main_Gold->text, std::to_string(game().tGold))
        << "the game's own text is whole";
    shoot("map_cleared");
    for (int i = 0; i < 150; ++i) {
        frames(1);
        host_->scene().settle();
    }
    const Json later = layout();
    EXPECT_TRUE(entriesNamed(later, "pf_Announce").empty()) << "the banner goes by itself";
    EXPECT_TRUE(entriesNamed(later, "text_Main_Gold_Counting").empty());
}

// Buttons are drawn as whole shapes: across a face, below its caption and above its darker edge, one colour
// from side to side at every window scale (no seam where parts of a shape meet, no highlight overhang).
TEST_F(Screens, ButtonFacesHaveNoSeamAtAnyScale) {
    host_->prefs().setInt("agreeYSZC", 1);
    host_->start();
    frames(2);
    for (const float scale : {1.0f, 1.5f, 3.0f}) {
        SCOPED_TRACE(scale);
        RenderTargetTest::TearDown();
        renderer_ = nullptr;
        target_ = nullptr;
        openTarget(static_cast<int>(720 * scale), static_cast<int>(1280 * scale));
        drawer_->draw(host_->scene());
        SDL_RenderPresent(renderer_);
        // The start button (560 x 120 at y -500, corners of 16) below its caption and through its highlight,
        // and the world chooser (320 x 88 at 425).
        for (const auto& [y, halfWidth] :
             {std::pair{-535.0f, 276.0f}, std::pair{-452.0f, 272.0f}, std::pair{395.0f, 156.0f}}) {
            std::set<Uint32> colours;
            for (float x = -halfWidth; x <= halfWidth; x += 1.0f / scale)
                colours.insert(at({x, y}));
            EXPECT_EQ(colours.size(), 1u) << "a row across a face at y " << y;
        }
    }
}

// A new world picture opens from dark, and ends in the game's own tint: white for an open map, black for
// a locked one.
TEST_F(Screens, AWorldPictureOpensIntoTheGamesTint) {
    host_->prefs().setInt("agreeYSZC", 1);
    host_->start();
    const auto worldColour = [this] {
        const Json shown = layout();
        return colourOf(shown[entriesNamed(shown, "image_World").at(0)]["color"]);
    };
    // The first map's picture opens as the main screen first shows.
    host_->scene().settle();
    frames(40);
    EXPECT_GT(worldColour().r, 0.99f);
    game().click_Map_Add();
    host_->scene().settle();
    frames(2);
    const float opening = worldColour().r;
    frames(40);
    EXPECT_LT(worldColour().r, 0.05f) << "the locked map's picture is black-tinted";
    game().click_Map_Min();
    host_->scene().settle();
    frames(2);
    EXPECT_LT(worldColour().r, 0.9f) << "the open map's picture opens from dark";
    frames(40);
    EXPECT_GT(worldColour().r, 0.99f);
    EXPECT_LT(opening, 0.05f);
}

// A window grows in from 0.95 and fades in over 0.15 s as it is first drawn, and leaves a fading copy of its
// look for 0.1 s when it closes; the window itself is open, and closed, at once.
TEST_F(Screens, WindowsGrowInAndFadeOut) {
    host_->prefs().setInt("agreeYSZC", 1);
    host_->start();
    frames(2);
    const auto card = [this](const Json& shown, const std::string& name) -> const Json* {
        for (const Json& entry : shown) {
            if (entry["name"] == name && entry["kind"] == "image" && Box::of(entry["rect"]).w > 500 &&
                Box::of(entry["rect"]).w < 700)
                return &entry;
        }
        return nullptr;
    };
    game().click_Setting();
    EXPECT_TRUE(game().view.image_Setting->visible);
    const Json first = layout();
    ASSERT_TRUE(card(first, "image_Setting_Card"));
    EXPECT_NEAR(Box::of((*card(first, "image_Setting_Card"))["rect"]).w, 570.0, 1.0) << "from 0.95";
    EXPECT_LT((*card(first, "image_Setting_Card"))["color"][3].get<int>(), 128);
    frames(10);
    const Json grown = layout();
    EXPECT_NEAR(Box::of((*card(grown, "image_Setting_Card"))["rect"]).w, 600.0, 0.1);
    EXPECT_EQ((*card(grown, "image_Setting_Card"))["color"][3], 255);

    game().close_Setting();
    EXPECT_FALSE(game().view.image_Setting->visible);
    frames(2);
    const Json closing = layout();
    EXPECT_FALSE(card(closing, "image_Setting_Card")) << "the window is closed at once";
    const Json* copy = card(closing, "");
    ASSERT_TRUE(copy) << "its look fades out";
    EXPECT_EQ(Box::of((*copy)["rect"]).w, 600.0);
    frames(8);
    EXPECT_FALSE(card(layout(), "")) << "the copy is gone after 0.1 s";
}
