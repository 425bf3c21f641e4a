// The daily challenge as a player sees it, drawn offscreen: the end of an attempt with its result code and a
// pasted code checked by its run played again, and the main screen's button with the day's score. Each is
// also written as a picture (`make screens` refreshes the ones the README shows).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/code_text.h"
#include "platform/audio.h"
#include "platform/json.h"
#include "platform/pref_store.h"
#include "scene/game_host.h"
#include "support/screen_host.h"

namespace {

class DailyScreens : public ScreenHostTest {
protected:
    void SetUp() override {
        openTarget(720, 1280);
        if (HasFatalFailure()) return;
        // A player who has cleared the first map.
        store_.setInt("agreeYSZC", 1);
        store_.setInt("IfHaveSaveData", 1);
        store_.setInt("tMap_ZuiQian", 1);
        store_.setInt("If_Buy_tMan70", 1);
        store_.setInt("If_Buy_tMan_Appear70", 1);
        HostOptions options = hostOptions();
        options.date = "2027-01-01";
        host_ = std::make_unique<GameHost>(options, audio_);
        host_->start();
        frames(2);
    }
    // Twenty frames on, the picture as a player sees it.
    void shoot(const std::string& name) {
        frames(20);
        ScreenHostTest::shoot(name);
    }
    std::string text(const std::string& name) {
        host_->scene().settle();
        auto* label = host_->scene().findAs<platform::Label>(name);
        return label ? label->text : "";
    }
};

TEST_F(DailyScreens, TheResultACheckedCodeAndTheButtonWithTheScore) {
    C_Fight& g = host_->game();
    EXPECT_EQ(text("text_Daily_Score"), "今日未挑战");
    g.click_Daily_Start();
    // Four offers taken, each fight played to its end, then given up at the next offer.
    for (int fight = 0; fight < 4 && g.dailyRun; ++fight) {
        g.click_LearnSkill(fight % 3);
        while (!g.FightIsEnd)
            frames(1);
    }
    if (g.dailyRun) g.click_GiveUp();
    ASSERT_FALSE(g.dailyRun);
    const std::string reached = std::to_string(g.dailyLast.position) + "/40";
    EXPECT_EQ(text("text_Daily_Position"), reached);
    EXPECT_EQ(text("text_Daily_Date"), "2027-01-01 · 第 5 世界");

    host_->clipboard().setText(" " + g.dailyCode + "\n");
    g.click_Daily_Paste();
    EXPECT_EQ(text("text_Daily_Verdict"), "2027-01-01 · 第 5 世界\n重播到达 " + reached + " · " +
                                              std::to_string(g.dailyLast.fights) + " 场");
    EXPECT_EQ(text("text_Daily_Error"), "");
    shoot("daily_result");

    // A claim edited is refused as one, anything else as no code; neither leaves a verdict.
    platform::Json claim = unpackCode("DD1-", "daily result code", "daily challenge", g.dailyCode);
    claim["p"] = g.dailyLast.position + 1;
    host_->clipboard().setText(packCode("DD1-", claim.dump()));
    g.click_Daily_Paste();
    EXPECT_EQ(text("text_Daily_Error"), "成绩码与重播结果不符");
    EXPECT_EQ(text("text_Daily_Verdict"), "");
    host_->clipboard().setText("DR1-AAAA");
    g.click_Daily_Paste();
    EXPECT_EQ(text("text_Daily_Error"), "这不是有效的成绩码");

    g.click_CloseShow_Daily();
    EXPECT_EQ(text("text_Daily_Score"), "今日 " + reached);
    shoot("main_screen_daily");
}

}  // namespace
