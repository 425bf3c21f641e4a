// The run history and the build-code duel as a player sees them, drawn offscreen: the list of runs, one
// run's skills, the charts, and the duel window with a pasted code. Each is also written as a picture
// (`make screens` refreshes the ones the README shows).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/build_code.h"
#include "persistence/run_history.h"
#include "platform/audio.h"
#include "platform/pref_store.h"
#include "scene/game_host.h"
#include "skills/factory.h"
#include "support/screen_host.h"

namespace {

class HistoryScreens : public ScreenHostTest {
protected:
    void SetUp() override {
        openTarget(720, 1280);
        if (HasFatalFailure()) return;
        // Twelve runs of one player: the first map lost and given up along the way, then cleared.
        const char* const skills[] = {"吸血", "反伤", "回血", "暴击提升", "攻击提升", "格挡"};
        for (int run = 0; run < 12; ++run) {
            RunRecord record;
            record.date =
                "2027-03-0" + std::to_string(1 + run / 4) + "T1" + std::to_string(run % 10) + ":05:00Z";
            record.result = run % 5 == 4   ? RunResult::Cleared
                            : run % 3 == 1 ? RunResult::GiveUp
                                           : RunResult::Lost;
            record.position = record.result == RunResult::Cleared ? 30 : 3 + (run * 7) % 25;
            record.gold = record.result == RunResult::Cleared ? 550 : record.position * 12;
            record.fighter = 70;
            for (int k = 0; k <= run % 6; ++k)
                record.skills.emplace_back(skills[(run + k) % 6], 1 + (run + k) % 4);
            history::write(store_, run, record);
        }
        store_.setInt("agreeYSZC", 1);
        host_ = std::make_unique<GameHost>(hostOptions(), audio_);
        host_->start();
        frames(2);
    }
    // Twenty frames on, the picture as a player sees it.
    void shoot(const std::string& name) {
        frames(20);
        ScreenHostTest::shoot(name);
    }
    int shown(const std::string& name) {
        host_->scene().settle();
        int n = 0;
        for (platform::Node* node : host_->scene().findAll(name))
            if (node->shownInHierarchy() && !node->pendingDestroy()) ++n;
        return n;
    }
    std::string text(const std::string& name) {
        auto* label = host_->scene().findAs<platform::Label>(name);
        return label ? label->text : "";
    }
};

TEST_F(HistoryScreens, TheListTheRunAndTheCharts) {
    C_Fight& g = host_->game();
    g.click_Show_History();
    EXPECT_EQ(shown("pf_HistoryRow"), 12);
    EXPECT_EQ(shown("text_HistoryEmpty"), 0);
    shoot("history_list");

    g.click_History_Run(0);
    EXPECT_EQ(text("text_HistoryRunTitle"), "第 1 世界 · 失败 · 位置 5");
    EXPECT_EQ(shown("text_HistoryRunSkill"), 6);
    shoot("history_run");
    g.click_CloseShow_HistoryRun();

    g.click_History_Page(1);
    EXPECT_EQ(shown("pf_HistoryRow"), 0);
    // Twelve position bars, and a track and a fill for each of the six skills.
    EXPECT_EQ(
        shown("image_HistoryBar_Cleared") + shown("image_HistoryBar_Lost") + shown("image_HistoryBar_GiveUp"),
        12);
    EXPECT_EQ(shown("image_HistoryBar_Cleared"), 2);
    EXPECT_EQ(shown("image_HistorySkill_Track"), 6);
    EXPECT_EQ(shown("image_HistorySkill_Won"), 6);
    EXPECT_EQ(host_->scene().findAs<platform::Button>("btn_History_Charts")->color,
              host_->scene().getTemplate("pf_HistoryTab_Current")->as<platform::Button>()->color);
    EXPECT_EQ(text("text_HistoryPositions_Caption"), "最近 12 局 · 最远 30 · 通关 2 局");
    shoot("history_charts");
}

TEST_F(HistoryScreens, TheDuelWindowReadsAPastedBuildCode) {
    C_Fight& g = host_->game();
    BaseMan fighter;
    fighter.HpMax = 3200;
    fighter.Power = 41;
    fighter.Skills = {makeSkill("吸血", 3), makeSkill("反伤", 2)};
    host_->clipboard().setText("  " + encodeBuildCode(fighter, {}) + "\n");
    g.click_Show_BuildDuel();
    EXPECT_FALSE(host_->scene().findAs<platform::Button>("btn_BuildDuel_Start")->interactable);
    g.click_BuildDuel_Paste();
    EXPECT_TRUE(host_->scene().findAs<platform::Button>("btn_BuildDuel_Start")->interactable);
    EXPECT_EQ(text("text_BuildDuel_Info"), "生命 3200 · 攻击 41 · 技能 2 个");
    shoot("build_duel");

    host_->clipboard().setText("DR1-AAAA");
    g.click_BuildDuel_Paste();
    EXPECT_EQ(text("text_BuildDuel_Error"), "这不是有效的阵容码");
    EXPECT_FALSE(host_->scene().findAs<platform::Button>("btn_BuildDuel_Start")->interactable);
}

}  // namespace
