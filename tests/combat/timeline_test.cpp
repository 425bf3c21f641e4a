// The fight timeline: samples every 0.1 s from the first instant to the last, marks for big attacks, stuns
// and sudden death, bounded memory, and the statistics page that plots it.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/duel_test.h"

namespace {

// Sets up a duel the player is meant to win: 3000 life and 40 power against 2500 and 10. The base
// SetUp has to run first, because the fighters p and e are changed right after it.
class TimelineTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        p->HpMax = p->Hp = 3000;
        p->Power = 40;
        e->HpMax = e->Hp = 2500;
        e->Power = 10;
    }
    // Runs the fight to its end; the number of frames it took.
    int runFight() {
        // The limit of 20000 frames, about 333 s at 60 frames a second, keeps a fight that never
        // ends from hanging the test. On reaching it the function returns with FightIsEnd still
        // false.
        t->StartFight();
        int frames = 0;
        while (!t->FightIsEnd && frames < 20000) {
            t.frames(1);
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(TimelineTest, SamplesFromTheFirstInstantToTheEndWithTheBigAttacks) {
    const int frames = runFight();
    const auto& samples = t->timelineSamples;
    // Makes front() and back() valid and leaves at least one sample between the two ends.
    ASSERT_GE(samples.size(), 3u);
    EXPECT_EQ(samples.front().time, 0.0);
    EXPECT_EQ(samples.front().Hp[0], 3000);
    EXPECT_EQ(samples.front().Hp[1], 2500);
    EXPECT_EQ(samples.front().Energy[0], 0);

    const FightSample& last = samples.back();
    EXPECT_EQ(last.Hp[1], 0) << "the last sample is the enemy's fall";
    EXPECT_GT(last.Hp[0], 0);
    EXPECT_EQ(last.HpMax[0], 3000);
    // The closing sample must carry the moment of the fall, within one frame of the frames
    // counted, and not the last regular 0.1 s step.
    EXPECT_NEAR(last.time, frames / 60.0, 1.0 / 60 + 1e-9);
    // One sample per 0.1 s (each lands on the first frame after it is due), plus the first and the last.
    EXPECT_NEAR(static_cast<double>(samples.size()), last.time / 0.1 + 2, last.time / 0.1 * 0.25);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Strictly rising times also show that the closing sample never repeats the instant of a
        // regular one.
        EXPECT_GT(samples[i].time, samples[i - 1].time);
        // A sample waits for the first frame after it is due, so a gap may exceed 0.1 s by a
        // little; two frames of slack allow up to about 0.133 s.
        EXPECT_LE(samples[i].time - samples[i - 1].time, 0.1 + 2.0 / 60) << i;
    }

    const auto big = std::find_if(t->timelineMarks.begin(), t->timelineMarks.end(),
                                  [](const FightMark& m) { return m.kind == FightMarkKind::BigAttack; });
    ASSERT_NE(big, t->timelineMarks.end()) << "the fight saw a big attack";
    // Energy reaches 1000 after about six seconds (4 every 0.025 s, and 4 or 1 per attack).
    EXPECT_GT(big->time, 3.0);
    EXPECT_LT(big->time, last.time);
    EXPECT_TRUE(big->side == 0 || big->side == 1);
    // The energy line drops at the mark: the release costs 650.
    const auto before = std::find_if(samples.rbegin(), samples.rend(),
                                     [&](const FightSample& s) { return s.time <= big->time; });
    const auto after = std::find_if(samples.begin(), samples.end(),
                                    [&](const FightSample& s) { return s.time > big->time; });
    ASSERT_TRUE(before != samples.rend() && after != samples.end());
    // The drop between the two samples is less than 650 because energy keeps coming in: 4 every
    // 0.025 s is 16 in 0.1 s, plus the attacks. The bound of 500 leaves room for that.
    EXPECT_GT(before->Energy[big->side] - after->Energy[big->side], 500);
}

TEST_F(TimelineTest, StunsAndSuddenDeathAreMarked) {
    // Replaces the fixture's life totals with ones large enough for the fight to last until sudden
    // death at 60 s.
    p->HpMax = p->Hp = 900000;
    e->HpMax = e->Hp = 800000;
    t->StartFight();
    t.seconds(2);
    t->change_XuanYun(e, 0.5);
    for (int frames = 0; !t->FightIsEnd && frames < 20000; ++frames)
        t.frames(1);
    const auto& marks = t->timelineMarks;
    const auto stun = std::find_if(marks.begin(), marks.end(),
                                   [](const FightMark& m) { return m.kind == FightMarkKind::Stun; });
    ASSERT_NE(stun, marks.end());
    EXPECT_EQ(stun->side, 1);
    EXPECT_NEAR(stun->time, 2.0, 0.05);
    const auto sudden = std::find_if(marks.begin(), marks.end(),
                                     [](const FightMark& m) { return m.kind == FightMarkKind::SuddenDeath; });
    ASSERT_NE(sudden, marks.end());
    // Sudden death belongs to neither fighter, so its side is -1, where 0 is the player and 1 the
    // enemy.
    EXPECT_EQ(sudden->side, -1);
    EXPECT_NEAR(sudden->time, 60.0, 0.05);
}

TEST_F(TimelineTest, MemoryStaysBoundedAndTheNextFightStartsAfresh) {
    t->StartFight();
    // Records directly, with no time passing, to overfill the list. The count must stay between
    // half the limit and the limit while the interval grows past 0.1 s, so later samples come less
    // often.
    for (int i = 0; i < 5000; ++i)
        t->recordTimelineSample();
    EXPECT_LE(t->timelineSamples.size(), C_Fight::kMaxTimelineSamples);
    EXPECT_GE(t->timelineSamples.size(), C_Fight::kMaxTimelineSamples / 2);
    EXPECT_GT(t->timelineInterval, 0.1);
    for (int i = 0; i < 1000; ++i)
        t->markTimeline(p, FightMarkKind::Stun);
    EXPECT_EQ(t->timelineMarks.size(), C_Fight::kMaxTimelineMarks);
    // The list is already at its limit, yet this mark must still get in. It has no fighter, hence
    // the null.
    t->markTimeline(nullptr, FightMarkKind::SuddenDeath);
    EXPECT_EQ(t->timelineMarks.back().kind, FightMarkKind::SuddenDeath) << "sudden death is always marked";

    t->click_GiveUp();
    // Puts the same player back in the slot before the next start, whatever giving up left there.
    t->tFighter[0] = p;
    t->StartFight();
    // StartFight itself takes the sample at time 0, so a fresh timeline holds one entry and not
    // none.
    EXPECT_EQ(t->timelineSamples.size(), 1u);
    EXPECT_TRUE(t->timelineMarks.empty());
    EXPECT_DOUBLE_EQ(t->timelineInterval, 0.1);
}

TEST_F(TimelineTest, ThePagePlotsBothFightersAndGivesWayToTheLists) {
    // The plot is drawn from the recorded samples, so a whole fight has to run before the page is
    // opened.
    runFight();
    t->click_show_DamageCensus();
    ASSERT_TRUE(t->view.image_Timeline);
    EXPECT_FALSE(t->view.image_Timeline->visible);
    t->click_show_Timeline();
    EXPECT_TRUE(t->view.image_Timeline->shownInHierarchy());
    ASSERT_TRUE(t->view.content_DamageCensus);
    EXPECT_FALSE(t->view.content_DamageCensus->node()->visible);
    for (platform::Polyline* line : t->view.line_Timeline) {
        ASSERT_TRUE(line);
        // Each line has one point per sample, and the fight's full length is stretched over x from
        // -250 to 250, however long it lasted.
        ASSERT_EQ(line->points.size(), t->timelineSamples.size());
        EXPECT_FLOAT_EQ(line->points.front().x, -250.0f);
        EXPECT_FLOAT_EQ(line->points.back().x, 250.0f);
    }
    EXPECT_FLOAT_EQ(t->view.line_Timeline[0]->points.front().y, 140.0f) << "full life at the top";
    EXPECT_FLOAT_EQ(t->view.line_Timeline[1]->points.back().y, -140.0f) << "the fallen enemy at the bottom";
    ASSERT_TRUE(t->view.node_TimelineMarks);
    EXPECT_EQ(t->view.node_TimelineMarks->children().size(), t->timelineMarks.size());
    ASSERT_TRUE(t->view.text_TimelineEnd);
    EXPECT_NE(t->view.text_TimelineEnd->text.find("秒"), std::string::npos);

    // Choosing a fighter's list hides the plot and shows the list again, the reverse of
    // click_show_Timeline.
    t->click_changeCensus_UE(0);
    EXPECT_FALSE(t->view.image_Timeline->visible);
    EXPECT_TRUE(t->view.content_DamageCensus->node()->visible);
}
