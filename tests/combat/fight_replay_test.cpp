// Fight codes in the game: the statistics window's code row follows the last fight, and its button copies
// the whole code to the clipboard.

#include <gtest/gtest.h>

#include <string>

#include "combat/fight_code.h"
#include "support/test_game.h"

namespace {

// Runs the fight between the fighters in place to its end.
void fight(TestGame& g) {
    g->StartFight();
    for (int i = 0; i < 36000 && !g->FightIsEnd; ++i)
        g.frames(1);
    ASSERT_TRUE(g->FightIsEnd);
}

void clickCopy(TestGame& g) {
    platform::Node* node = g.scene().find("btn_CopyFightCode");
    ASSERT_TRUE(node && node->as<platform::Button>());
    node->as<platform::Button>()->click();
}

TEST(FightCodeRow, ShowsAndCopiesTheCodeOfTheLastFight) {
    TestGame g;
    g.start();
    g->click_show_DamageCensus();
    EXPECT_FALSE(g->view.node_FightCode->visible) << "no fight was fought yet";
    clickCopy(g);
    EXPECT_EQ(g.host().recordingClipboard().text(), "");

    g.fighter(1)->Power = 30;
    fight(g);
    g->click_show_DamageCensus();
    const std::string code = g->lastFightCode();
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(decodeFightCode(code).fighters[1]->Power, 30);
    EXPECT_TRUE(g->view.node_FightCode->shownInHierarchy());
    EXPECT_EQ(g->view.text_FightCode->text, "DR1-…" + code.substr(code.size() - 6));
    clickCopy(g);
    EXPECT_EQ(g.host().recordingClipboard().text(), code);
    EXPECT_EQ(g->newsLog.back(), "复盘码已复制");

    // Forced draws at the start of a fight: it cannot be played again, so it has no code.
    g.fighter(0);
    g.fighter(1);
    g.random().pushInt(0);
    fight(g);
    g->click_show_DamageCensus();
    EXPECT_EQ(g->lastFightCode(), "");
    EXPECT_FALSE(g->view.node_FightCode->visible);
}

// A system clipboard that refuses every text.
class RefusingClipboard : public platform::Clipboard {
public:
    bool setText(const std::string&) override { return false; }
};

TEST(FightCodeRow, ARefusedCopySaysSo) {
    RefusingClipboard clipboard;
    platform::NullAudio audio;
    HostOptions options;
    options.virtualTime = true;
    options.clipboard = &clipboard;
    GameHost host(options, audio);
    host.prefs().setInt("agreeYSZC", 1);
    host.start();
    C_Fight& g = host.game();
    g.tFighter[1] = makeHandle<BaseMan>();
    g.tFighter[1]->Where = 1;
    g.StartFight();
    for (int i = 0; i < 36000 && !g.FightIsEnd; ++i)
        host.frame();
    g.click_Copy_FightCode();
    EXPECT_EQ(g.newsLog.back(), "复制失败");
}

}  // namespace
