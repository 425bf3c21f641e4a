// A new player's first session in the real window code: the SDL backend offscreen, mouse clicks
// synthesized as SDL events at the on-screen places of the widgets, the game on virtual time. Every click
// is checked by what it changed; a click that lands on the wrong window changes the wrong thing. Along the
// way it writes a picture of every window (`make screens` puts them in docs/screens/).

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/fight_code.h"
#include "platform/audio.h"
#include "platform/font_finder.h"
#include "platform/sdl/canvas_geometry.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/sdl_window.h"
#include "scene/game_host.h"
#include "support/screens_dir.h"

using platform::Node;
using platform::Vec2;

namespace {

class WindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::optional<platform::FontFace> font = platform::findChineseFont();
        if (!font) GTEST_SKIP() << "no Chinese font installed";
        window_ = platform::sdl::SdlWindow::openOffscreen(*font);
        HostOptions options;
        options.seed = 1;
        options.virtualTime = true;
        options.simulatedAds = ads_;
        options.scriptedRandom = ads_.has_value();
        host_ = std::make_unique<GameHost>(options, audio_);
        input_ = std::make_unique<platform::sdl::PointerInput>(host_->scene());
        screens_ = screensDir();
        host_->start();
        frames(1);
    }
    void TearDown() override {
        input_.reset();
        host_.reset();
        window_.reset();
    }

    C_Fight& game() { return host_->game(); }
    Node* node(const std::string& name, std::size_t index = 0) {
        const auto nodes = host_->scene().findAll(name);
        return index < nodes.size() ? nodes[index] : nullptr;
    }
    bool shown(const std::string& name, std::size_t index = 0) {
        Node* n = node(name, index);
        return n && n->shownInHierarchy();
    }
    std::string text(const std::string& name, std::size_t index = 0) {
        Node* n = node(name, index);
        const auto* label = n ? n->as<platform::Label>() : nullptr;
        return label ? label->text : "<no label " + name + ">";
    }

    // One frame of the window loop: the queued events, then the game's frame, then the pointer's look at
    // what the frame shows.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            window_->pollEvents(*input_);
            host_->frame();
            input_->observe(1.0 / platform::FrameLoop::kFramesPerSecond);
        }
    }
    // The canvas is drawn 1:1 on the offscreen target: canvas (0, 0) is pixel (360, 640), y down.
    static void pushMouse(Uint32 type, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(at.x + platform::Scene::kWidth / 2);
        const int y = static_cast<int>(platform::Scene::kHeight / 2 - at.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // A click as a player makes it: once what lies under the pointer has been on show long enough to take
    // it.
    void clickAt(Vec2 at) {
        for (int i = 0; i < 60 && !input_->takesPressAt(at); ++i)
            frames(1);
        pushMouse(SDL_MOUSEBUTTONDOWN, at);
        pushMouse(SDL_MOUSEBUTTONUP, at);
        frames(1);
    }
    // A click on the middle of the widget as it lies on screen.
    void click(const std::string& name, std::size_t index = 0) {
        Node* n = node(name, index);
        ASSERT_TRUE(n) << name;
        clickAt(platform::sdl::canvasBox(*n).centre);
    }
    // A drag from one point to another, as a player scrolls a list.
    void drag(Vec2 from, Vec2 to) {
        pushMouse(SDL_MOUSEBUTTONDOWN, from);
        for (int step = 1; step <= 4; ++step) {
            const float f = static_cast<float>(step) / 4;
            pushMouse(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        }
        pushMouse(SDL_MOUSEBUTTONUP, to);
        frames(1);
    }
    // Scrolls the roster grid until entry `which` lies in its upper half, or as high as the grid goes.
    void scrollRosterTo(int which) {
        Node* grid = node("Content_BuyMan");
        ASSERT_TRUE(grid);
        float lastAt = 0.0f;
        for (int guard = 0; guard < 40; ++guard) {
            const Vec2 at =
                platform::sdl::canvasBox(*node("btn_BuyOrUsed", static_cast<std::size_t>(which))).centre;
            const platform::sdl::CanvasBox view = platform::sdl::canvasBox(*grid);
            if (at.y < view.centre.y + view.half.y - 80 && at.y > view.centre.y) return;
            const float step = std::min(300.0f, at.y < view.centre.y ? view.centre.y - at.y + 100 : 0.0f);
            if (step <= 0) return;
            // The last rows reach no higher than the lower half: whole in view is enough there.
            const bool inView = at.y > view.centre.y - view.half.y + 80;
            if (inView && guard > 0 && at.y == lastAt) return;
            lastAt = at.y;
            drag({0, view.centre.y - 200}, {0, view.centre.y - 200 + step});
        }
        FAIL() << "entry " << which << " never came into view";
    }
    // Between fights the banners are let fade first, unless the picture is about one.
    void shot(const std::string& file, bool withNews = false) {
        for (int i = 0; i < 600 && !withNews && game().FightIsEnd && node("pf_image_News"); ++i)
            frames(1);
        // A window opened just before grows in from its first drawing, one closed fades out: let them
        // finish (0.15 s).
        window_->drawAndPresent(host_->scene(), nullptr);
        frames(10);
        window_->drawAndPresent(host_->scene(), nullptr);
        window_->savePng((screens_ / file).string());
    }
    // Whether top-level node `upper` is drawn after (over) `lower`.
    bool drawnAbove(const std::string& upper, const std::string& lower) {
        const auto& top = host_->scene().root().children();
        const auto at = [&](const std::string& name) {
            return std::find_if(top.begin(), top.end(), [&](const auto& n) { return n->name == name; }) -
                   top.begin();
        };
        return at(upper) > at(lower);
    }
    std::string lastNews() { return game().newsLog.empty() ? "" : game().newsLog.back(); }
    // Picks offer `pick` and runs the fight to its end (at most two minutes of game time).
    void fightAfterPicking(std::size_t pick) {
        ASSERT_TRUE(shown("image_LearnSkill"));
        click("btn_LearnSkill", pick);
        ASSERT_FALSE(game().FightIsEnd) << "the card started the fight";
        for (int i = 0; i < 7200 && !game().FightIsEnd; ++i)
            frames(1);
        ASSERT_TRUE(game().FightIsEnd);
    }

    // The simulated advertising service (with forced gameplay draws), for the fixture that plays adverts.
    std::optional<platform::SimulatedAdOptions> ads_;
    platform::NullAudio audio_;
    std::unique_ptr<platform::sdl::SdlWindow> window_;
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<platform::sdl::PointerInput> input_;
    std::filesystem::path screens_;
};

TEST_F(WindowRun, ANewPlayerPlaysTheFirstMapsWithTheMouse) {
    // The consent: the enter button appears once the box is ticked.
    ASSERT_TRUE(shown("image_YinSiZhengCe"));
    EXPECT_FALSE(shown("btn_YinSiZhengCe_JinRu"));
    click("toggle_YSZC");
    ASSERT_TRUE(shown("btn_YinSiZhengCe_JinRu"));
    click("btn_YinSiZhengCe_JinRu");
    ASSERT_FALSE(shown("image_YinSiZhengCe"));
    ASSERT_TRUE(shown("image_Main"));
    EXPECT_EQ(text("text_Main_Gold"), "2000");
    EXPECT_EQ(text("text_Map_Name"), "第 1 世界");
    EXPECT_EQ(text("text_MapPass"), "0/30");
    shot("main_screen.png");

    // Browsing to a locked map, and being refused it.
    click("btn_AddAndMin", 0);
    EXPECT_EQ(text("text_Map_Name"), "第 2 世界");
    EXPECT_EQ(text("text_MapPass"), "锁定");
    click("btn_Start");
    EXPECT_EQ(lastNews(), "请先通关前面世界");
    EXPECT_TRUE(shown("image_Main"));
    frames(20);
    shot("main_screen_locked_map.png", true);
    click("btn_AddAndMin", 1);
    EXPECT_EQ(text("text_MapPass"), "0/30");

    // The world chooser.
    click("btn_SelectWorld");
    ASSERT_TRUE(shown("image_SelectWorld"));
    EXPECT_EQ(text("text_selectWorld_Selected", 0), "当前选择");
    shot("world_chooser.png");
    click("btn_SelectWorld_OK");
    EXPECT_FALSE(shown("image_SelectWorld"));

    // Training is closed before the first map is cleared.
    click("btn_showXunLian");
    EXPECT_EQ(lastNews(), "通关第一世界后开放！");
    EXPECT_FALSE(shown("image_XunLian"));

    // The run: the learn window first.
    click("btn_Start");
    ASSERT_FALSE(shown("image_Main"));
    ASSERT_TRUE(shown("image_LearnSkill"));
    shot("learn_window.png");

    // The skill list opens over the learn window and takes its clicks; closing it gives them back.
    click("btn_ShowManAllSkill");
    ASSERT_TRUE(shown("image_ManAllSkill"));
    const Vec2 card = platform::sdl::canvasBox(*node("btn_LearnSkill", 1)).centre;
    Node* hit = platform::sdl::hitTarget(host_->scene(), card);
    bool inList = false;
    for (Node* n = hit; n; n = n->parent())
        inList = inList || n == node("image_ManAllSkill");
    EXPECT_TRUE(inList) << "the skill list lies over the offer cards";
    shot("skill_list_over_learn_window.png");
    click("btn_CloseManAllSkill");
    EXPECT_FALSE(shown("image_ManAllSkill"));
    // So do the statistics.
    click("btn_show_DamageCensus");
    ASSERT_TRUE(shown("image_DamageCensus"));
    EXPECT_TRUE(drawnAbove("image_DamageCensus", "image_LearnSkill"));
    click("btn_CloseDamageCensus");
    EXPECT_FALSE(shown("image_DamageCensus"));
    ASSERT_TRUE(shown("image_LearnSkill"));

    // Thirty fights: a card, the fight, the next card ... the boss.
    for (int fight = 0; fight < 30; ++fight) {
        SCOPED_TRACE(fight);
        ASSERT_EQ(game().EnemyLv, fight);
        if (fight == 0) {
            click("btn_LearnSkill", 1);
            frames(150);
            shot("fight.png");
            for (int i = 0; i < 7200 && !game().FightIsEnd; ++i)
                frames(1);
            ASSERT_TRUE(game().FightIsEnd);
        } else {
            fightAfterPicking(static_cast<std::size_t>((fight + 1) % 3));
        }
        ASSERT_TRUE(game().tFighter[0]->isLive) << "seed 1 and these picks win the first map";
    }
    // The boss is down: the main screen again with the statistics over it and the second map open.
    EXPECT_EQ(lastNews(), "通关！已解锁新地图\n金币 + 550\n解锁了新技能！");
    ASSERT_TRUE(shown("image_Main"));
    ASSERT_TRUE(shown("image_DamageCensus"));
    frames(300);
    shot("statistics.png");
    click("btn_CloseDamageCensus");
    EXPECT_FALSE(shown("image_DamageCensus"));
    EXPECT_EQ(text("text_Map_Name"), "第 2 世界");
    EXPECT_EQ(text("text_MapPass"), "0/35");
    EXPECT_EQ(text("text_Main_Gold"), "2550");

    // The second map opens with the start offer; declining it leads to the cards; a fight, then giving up.
    click("btn_Start");
    ASSERT_TRUE(shown("image_FirstADS"));
    EXPECT_FALSE(shown("image_LearnSkill"));
    shot("map_start_offer.png");
    click("btn_show_AD_FirstADS_No");
    EXPECT_FALSE(shown("image_FirstADS"));
    fightAfterPicking(0);
    ASSERT_TRUE(game().tFighter[0]->isLive);
    ASSERT_TRUE(shown("btn_GiveUp"));
    click("btn_GiveUp");
    EXPECT_EQ(lastNews(), "再接再厉!\n\n金币 + 14");
    ASSERT_TRUE(shown("image_Main"));
    click("btn_CloseDamageCensus");
    EXPECT_EQ(text("text_Main_Gold"), "2564");

    // Training is open now: one level of life.
    click("btn_showXunLian");
    ASSERT_TRUE(shown("image_XunLian"));
    EXPECT_EQ(text("text_XunLian_Price", 0), "100");
    click("btn_XunLian", 0);
    EXPECT_EQ(text("text_XunLian_Lv", 0), "1/300");
    EXPECT_EQ(text("text_XunLian_Gold"), "2464");
    shot("training.png");
    click("btn_XunLian_Close");
    EXPECT_FALSE(shown("image_XunLian"));
    EXPECT_EQ(text("text_Main_Gold"), "2464");

    // The roster: the enemies met in the two runs are known now.
    click("btn_ShowBuyMan");
    ASSERT_TRUE(shown("Image_BuyMan"));
    shot("roster.png");
    int minion = -1;
    int boss = -1;
    for (int i = 0; i < C_Fight::kRosterSize; ++i) {
        const bool met = game().If_Buy_tMan_Appear[static_cast<std::size_t>(i)] == 1 && i != 70;
        if (met && i < C_Fight::kFirstBoss && minion < 0) minion = i;
        if (met && i >= C_Fight::kFirstBoss && boss < 0) boss = i;
    }
    ASSERT_GE(minion, 0);
    ASSERT_GE(boss, 0) << "the first map's boss was met";

    scrollRosterTo(minion);
    click("image_Man", static_cast<std::size_t>(minion));
    EXPECT_EQ(text("BuyMan_ManInfo", 0), std::to_string(game().Man_HpMax[static_cast<std::size_t>(minion)]));
    click("btn_BuyOrUsed", static_cast<std::size_t>(minion));
    ASSERT_TRUE(shown("image_BuyMan_Minion"));
    EXPECT_EQ(text("text_BuyMan_Minion_Price"), "花费 1000 ");
    shot("roster_buy_minion.png");
    click("btn_BuyMan_Minion_Yes");
    EXPECT_EQ(lastNews(), "购买成功！");
    EXPECT_FALSE(shown("image_BuyMan_Minion"));
    EXPECT_EQ(text("text_Price", static_cast<std::size_t>(minion)), "选用");
    click("btn_BuyOrUsed", static_cast<std::size_t>(minion));
    EXPECT_EQ(lastNews(), "成功切换！");
    EXPECT_EQ(game().which_isU, minion);
    EXPECT_EQ(text("text_Price", static_cast<std::size_t>(minion)), "当前");

    scrollRosterTo(boss);
    click("btn_BuyOrUsed", static_cast<std::size_t>(boss));
    ASSERT_TRUE(shown("image_BuyMan_Boss"));
    EXPECT_EQ(text("text_BuyMan_Boss_Price"), "花费 6000 ");
    shot("roster_buy_boss.png");
    click("btn_BuyMan_Boss_Yes");
    EXPECT_EQ(lastNews(), "未达到购买条件！");
    click("btn_BuyMan_Boss_No");
    EXPECT_FALSE(shown("image_BuyMan_Boss"));
    click("btn_CloseShowBuyMan");
    EXPECT_FALSE(shown("Image_BuyMan"));
    EXPECT_EQ(text("text_Main_Gold"), "1464");
}

// A quick double tap on a card where a speed button of the fight lies under it: the first tap learns the
// card and starts the fight; the second finds a button that has just been uncovered and does nothing, so
// the fight runs on. The same tap once the button has been on show a while pauses it.
TEST_F(WindowRun, ADoubleTapOnACardLearnsItAndDoesNothingElse) {
    click("toggle_YSZC");
    click("btn_YinSiZhengCe_JinRu");
    click("btn_Start");
    ASSERT_TRUE(shown("image_LearnSkill"));
    // A point inside both a card and a speed button (the boxes are upright).
    std::optional<Vec2> finger;
    std::size_t card = 0;
    std::string control;
    for (const char* name : {"btn_PauseFight", "btn_FightSpeed1", "btn_FightSpeed2"}) {
        const platform::sdl::CanvasBox b = platform::sdl::canvasBox(*node(name));
        for (std::size_t i = 0; i < 3 && !finger; ++i) {
            const platform::sdl::CanvasBox a = platform::sdl::canvasBox(*node("btn_LearnSkill", i));
            const float left = std::max(a.centre.x - a.half.x, b.centre.x - b.half.x);
            const float right = std::min(a.centre.x + a.half.x, b.centre.x + b.half.x);
            const float bottom = std::max(a.centre.y - a.half.y, b.centre.y - b.half.y);
            const float top = std::min(a.centre.y + a.half.y, b.centre.y + b.half.y);
            if (left + 4 < right && bottom + 4 < top) {
                finger = Vec2{(left + right) / 2, (bottom + top) / 2};
                card = i;
                control = name;
            }
        }
        if (finger) break;
    }
    // Should no speed button lie under a card, the second tap goes to the pause button itself, which the
    // closing learn window has just uncovered.
    const Vec2 first = finger ? *finger : platform::sdl::canvasBox(*node("btn_LearnSkill", card)).centre;
    const Vec2 second = finger ? *finger : platform::sdl::canvasBox(*node("btn_PauseFight")).centre;
    if (!finger) control = "btn_PauseFight";
    SCOPED_TRACE(control);
    const std::string offered = game().tLearnSkills[card]->Name;
    const int speed = game().fightSpeed;
    for (int i = 0; i < 60 && !input_->takesPressAt(first); ++i)
        frames(1);
    // Two taps 0.1 s apart, as a finger double-taps.
    pushMouse(SDL_MOUSEBUTTONDOWN, first);
    pushMouse(SDL_MOUSEBUTTONUP, first);
    frames(6);
    pushMouse(SDL_MOUSEBUTTONDOWN, second);
    pushMouse(SDL_MOUSEBUTTONUP, second);
    frames(1);
    ASSERT_FALSE(game().FightIsEnd) << "the card started the fight";
    EXPECT_EQ(game().tFighter[0]->Skills.back()->Name, offered);
    EXPECT_FALSE(game().fightPaused);
    EXPECT_EQ(game().fightSpeed, speed);
    EXPECT_FALSE(shown("image_LearnSkill"));
    clickAt(second);
    EXPECT_TRUE(game().fightPaused || game().fightSpeed != speed) << "a settled tap works the button";
}

// Escape and the phone's Back key, as SDL reports them, press the top window's close button; a key held
// down (repeats) presses it once, and with no window open the keys do nothing.
TEST_F(WindowRun, EscapeAndTheBackKeyCloseTheTopWindow) {
    click("toggle_YSZC");
    click("btn_YinSiZhengCe_JinRu");
    const auto key = [](SDL_Scancode code, SDL_Keycode sym, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = sym;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    };
    struct Case {
        const char* what;
        SDL_Scancode code;
        SDL_Keycode sym;
    };
    for (const Case& c : {Case{"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},
                          Case{"Back key", SDL_SCANCODE_AC_BACK, SDLK_AC_BACK},
                          Case{"Back key by its symbol", SDL_SCANCODE_UNKNOWN, SDLK_AC_BACK}}) {
        SCOPED_TRACE(c.what);
        click("btn_Setting");
        click("btn_Help_Setting");
        ASSERT_TRUE(shown("image_Help"));
        key(c.code, c.sym, false);
        key(c.code, c.sym, true);
        frames(1);
        EXPECT_FALSE(shown("image_Help"));
        EXPECT_TRUE(shown("image_Setting")) << "a repeat of the held key closes nothing more";
        key(c.code, c.sym, false);
        frames(1);
        EXPECT_FALSE(shown("image_Setting"));
        key(c.code, c.sym, false);
        frames(1);
        EXPECT_TRUE(shown("image_Main"));
        EXPECT_FALSE(host_->quitRequested());
    }
}

// The mouse wheel over the roster, as SDL reports it: five notches towards the end scroll five of its 62
// rows, and the list stops at its ends.
TEST_F(WindowRun, FiveWheelNotchesScrollTheRosterFiveRows) {
    click("toggle_YSZC");
    click("btn_YinSiZhengCe_JinRu");
    click("btn_ShowBuyMan");
    auto* grid = node("Content_BuyMan")->as<platform::ScrollContent>();
    ASSERT_TRUE(grid);
    // Four entries to a row.
    const float row = node("pf_Image_Buy_Man", 0)->position.y - node("pf_Image_Buy_Man", 4)->position.y;
    ASSERT_GT(row, 0);
    const auto wheel = [&](float notches, int times) {
        const Vec2 over = platform::sdl::canvasBox(*grid->node()).centre;
        for (int i = 0; i < times; ++i) {
            SDL_Event e{};
            e.type = SDL_MOUSEWHEEL;
            e.wheel.y = static_cast<Sint32>(notches);
            e.wheel.preciseY = notches;
            e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            e.wheel.mouseX = static_cast<Sint32>(over.x + platform::Scene::kWidth / 2);
            e.wheel.mouseY = static_cast<Sint32>(platform::Scene::kHeight / 2 - over.y);
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        frames(1);
    };
    wheel(-1, 5);
    EXPECT_FLOAT_EQ(grid->offset.y, 5 * row);
    wheel(1, 2);
    EXPECT_FLOAT_EQ(grid->offset.y, 3 * row);
    wheel(-1, 100);
    EXPECT_FLOAT_EQ(grid->offset.y, grid->contentSize.y - grid->size.y);
    wheel(1, 100);
    EXPECT_FLOAT_EQ(grid->offset.y, 0);
}

// A player further on: the sixth map opens on the removal window once the start offer is declined.
TEST_F(WindowRun, TheSixthMapStrikesSkillsFromThePoolFirst) {
    click("toggle_YSZC");
    click("btn_YinSiZhengCe_JinRu");
    game().tMap_ZuiQian = 5;
    game().tMap_Select = 4;
    click("btn_AddAndMin", 0);
    EXPECT_EQ(text("text_Map_Name"), "第 6 世界");
    click("btn_Start");
    ASSERT_TRUE(shown("image_FirstADS"));
    click("btn_show_AD_FirstADS_No");
    ASSERT_TRUE(shown("Image_DestroySkill"));
    click("pf_Image_DestroySkillInfo", 0);
    EXPECT_EQ(text("text_AlreadySelect_Destroy"), "已选 1/4");
    shot("removal_window.png");
    click("btn_CloseShowDestroySkill");
    EXPECT_FALSE(shown("Image_DestroySkill"));
    EXPECT_TRUE(shown("image_LearnSkill"));
}

// A fight of the run played again from its code in the window, as duelrun --replay plays it: each shown
// frame one game frame of virtual time, so both fighters' life follows the original frame for frame. At
// its end the statistics show the code, and the copy button copies the whole of it.
TEST_F(WindowRun, AFightCodeReplaysItsFightFrameForFrame) {
    click("toggle_YSZC");
    click("btn_YinSiZhengCe_JinRu");
    click("btn_Start");
    ASSERT_TRUE(shown("image_LearnSkill"));
    click("btn_LearnSkill", 0);
    ASSERT_FALSE(game().FightIsEnd);
    const ManPtr player = game().tFighter[0];
    const ManPtr enemy = game().tFighter[1];
    std::vector<std::array<int, 2>> original;
    for (int i = 0; i < 7200 && !game().FightIsEnd; ++i) {
        frames(1);
        original.push_back({player->Hp, enemy->Hp});
    }
    ASSERT_TRUE(game().FightIsEnd);
    const std::string code = game().lastFightCode();
    ASSERT_FALSE(code.empty());

    ASSERT_TRUE(host_->replay(decodeFightCode(code)));
    const ManPtr again0 = game().tFighter[0];
    const ManPtr again1 = game().tFighter[1];
    game().click_StartFight();
    // The card's click took the original's first frame with it, unrecorded.
    frames(1);
    std::vector<std::array<int, 2>> replayed;
    for (int i = 0; i < 7200 && !game().FightIsEnd; ++i) {
        frames(1);
        window_->drawAndPresent(host_->scene(), input_->pressed());
        replayed.push_back({again0->Hp, again1->Hp});
    }
    EXPECT_EQ(replayed, original);
    // The run and the statistics come back on the next frame.
    frames(1);
    ASSERT_TRUE(shown("image_DamageCensus"));
    ASSERT_TRUE(shown("node_FightCode"));
    click("btn_CopyFightCode");
    EXPECT_EQ(host_->recordingClipboard().text(), code) << "the replay's own code is the original's";
    shot("statistics_fight_code.png");
}

}  // namespace

namespace {

// The window with the simulated advertising service: the bonuses are watched in its overlay and paid
// when the player closes it.
class WindowRunWithAdverts : public WindowRun {
protected:
    void SetUp() override {
        ads_ = platform::SimulatedAdOptions{};
        WindowRun::SetUp();
    }
};

TEST_F(WindowRunWithAdverts, TheMapStartBonusAndAReRollAreWatchedAndPaidOnClose) {
    click("toggle_YSZC");
    click("btn_YinSiZhengCe_JinRu");
    // The second map of the first world opens with the offer; the adverts are ready after 1.5 s.
    game().tMap_ZuiQian = 11;
    game().tMap_Select = 1;
    frames(100);
    click("btn_Start");
    ASSERT_TRUE(shown("image_FirstADS"));
    const int hpMax = game().tFighter[0]->HpMax;
    // A draw of 99 is above the 10 % chance: the advert plays.
    host_->scripted()->pushInt(99);
    click("btn_show_AD_FirstADS_Yes");
    ASSERT_TRUE(shown("image_AdOverlay"));
    frames(60);
    EXPECT_EQ(text("text_AdCountdown"), "4 秒");
    shot("advert_overlay.png");
    // The overlay takes the clicks meant for the offer below it.
    click("btn_show_AD_FirstADS_No");
    EXPECT_TRUE(shown("image_AdOverlay"));
    EXPECT_TRUE(game().view.image_FirstADS->visible);
    click("btn_AdClose");
    frames(1);
    EXPECT_FALSE(shown("image_AdOverlay"));
    EXPECT_EQ(game().tFighter[0]->HpMax, hpMax + 200);
    EXPECT_EQ(lastNews(), "观看了广告视频，提升了200点最大生命值！");
    ASSERT_TRUE(shown("image_LearnSkill"));

    click("btn_if_HaveWatchAd_ReadomLearn");
    ASSERT_TRUE(shown("image_AdOverlay"));
    click("btn_AdClose");
    frames(1);
    EXPECT_EQ(game().if_HaveWatchAd_ReadomLearn, 1);
    EXPECT_EQ(text("text_if_HaveWatchAd_ReadomLearn"), "看简短广告，更换一批技能（1/2）");
    // The next advert is not loaded yet: only the notice.
    click("btn_if_HaveWatchAd_ReadomLearn");
    EXPECT_FALSE(shown("image_AdOverlay"));
    EXPECT_TRUE(shown("image_AdToast"));
    EXPECT_EQ(game().if_HaveWatchAd_ReadomLearn, 1);
}

}  // namespace

namespace {

TEST_F(WindowRunWithAdverts, TheEquipmentAdvertPaysAnItemAndTheCooldownCountsDown) {
    click("toggle_YSZC");
    click("btn_YinSiZhengCe_JinRu");
    game().tMap_ZuiQian = 3;
    frames(100);
    click("btn_Show_Window_Equip");
    click("btn_show_MakeEquip");
    ASSERT_TRUE(shown("btn_AD_GetGold"));
    EXPECT_EQ(text("text_AD_GetGold"), "今日 0/12");
    click("btn_AD_GetGold");
    ASSERT_TRUE(shown("image_AdOverlay"));
    // Played to its end, then closed.
    frames(310);
    EXPECT_EQ(text("text_AdCountdown"), "播放完毕");
    click("btn_AdClose");
    frames(1);
    EXPECT_EQ(game().U_AllEquip.size(), 1u);
    EXPECT_EQ(lastNews().rfind("获得了", 0), 0u) << lastNews();
    frames(62);
    EXPECT_EQ(text("text_AD_GetGold"), "今日 1/12");
    EXPECT_EQ(text("text_AD_GetGold_CD"), "04:59");
    // A second advert within the cooldown is refused before any advert plays.
    frames(100);
    click("btn_AD_GetGold");
    EXPECT_FALSE(shown("image_AdOverlay"));
    EXPECT_EQ(lastNews(), "请等待广告冷却完成！");
}

}  // namespace

// A screen where nothing moves is drawn once and then never again; on the main screen only the title's colour
// moves, one step every 0.03 s, and the window draws at those steps (about every other frame) and no more.
TEST_F(WindowRun, AStaticScreenIsDrawnOnceAndTheMainScreenAtTheTitlesSteps) {
    const auto play = [&](int n) {
        const std::size_t before = window_->presents();
        for (int i = 0; i < n; ++i) {
            frames(1);
            window_->drawAndPresent(host_->scene(), nullptr);
        }
        return window_->presents() - before;
    };
    // A window's motion as it opens or closes (0.15 s at most) is over before each count starts.
    ASSERT_TRUE(shown("image_YinSiZhengCe"));
    play(15);
    EXPECT_EQ(play(60), 0u) << "the consent window, untouched";
    game().click_closeShow_YinSiZhengCe();
    play(15);
    const std::size_t drawn = play(120);
    EXPECT_GE(drawn, 55u) << "two seconds of title steps";
    EXPECT_LE(drawn, 70u);
}
