// The odds of each skill offer: they change nothing the game does, they are honest, a new offer never
// shows the figures of an old one, the setting stops them, and threads change no figure.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/c_fight.h"
#include "platform/audio.h"
#include "platform/pref_store.h"
#include "progression/odds_state.h"
#include "scene/duel.h"
#include "scene/game_host.h"
#include "scene/odds_estimator.h"

namespace {

// A started game on the virtual clock, consent given, at the learn window of the first map's opening.
struct OddsGame {
    explicit OddsGame(OddsMode mode, std::uint64_t seed = 7, bool presentation = false, int fights = 20,
                      platform::PrefStore* store = nullptr) {
        HostOptions options;
        options.seed = seed;
        options.virtualTime = true;
        options.presentation = presentation;
        options.odds = mode;
        options.oddsThreads = 2;
        options.oddsFights = fights;
        options.store = store;
        host = std::make_unique<GameHost>(options, audio);
        host->prefs().setInt("agreeYSZC", 1);
        host->start();
        game().click_Map_Start();
    }
    C_Fight& game() { return host->game(); }
    // Frames until the fight ends; false when it was still running after `max` frames.
    bool fightToEnd(int max = 36000) {
        for (int i = 0; i < max && !game().FightIsEnd; ++i)
            host->frame();
        return game().FightIsEnd;
    }
    platform::NullAudio audio;
    std::unique_ptr<GameHost> host;
};

std::vector<std::string> names(const std::array<SkillPtr, 3>& offers) {
    std::vector<std::string> out;
    for (const SkillPtr& s : offers)
        out.push_back(s ? s->Name + ":" + std::to_string(s->Lv) : "-");
    return out;
}

std::vector<std::string> skillsOf(const ManPtr& man) {
    std::vector<std::string> out;
    for (const SkillPtr& s : man->Skills)
        out.push_back(s->Name + ":" + std::to_string(s->Lv));
    return out;
}

// The same seeded run played with the odds estimated at every offer and without them: the same offers,
// enemies, fights and outcomes, and the gameplay stream ends in the same state.
TEST(OfferOdds, ARunWithTheOddsOnIsTheRunWithThemOff) {
    OddsGame on(OddsMode::Background);
    OddsGame off(OddsMode::Off);
    int estimated = 0;
    for (int fight = 0; fight < 12; ++fight) {
        SCOPED_TRACE(fight);
        ASSERT_TRUE(on.game().offerAwaitsChoice());
        ASSERT_EQ(names(on.game().tLearnSkills), names(off.game().tLearnSkills));
        ASSERT_EQ(on.host->random().state(), off.host->random().state());
        // Figures computed and handed in, then a few frames with fresh work running for nothing.
        if (on.host->waitForOdds()) ++estimated;
        EXPECT_NE(on.game().offerOdds[0], -1);
        for (int i = 0; i < 3; ++i) {
            on.host->frame();
            off.host->frame();
        }
        on.game().click_LearnSkill(fight % 3);
        off.game().click_LearnSkill(fight % 3);
        ASSERT_EQ(on.game().tFighter[1]->HpMax, off.game().tFighter[1]->HpMax);
        ASSERT_EQ(skillsOf(on.game().tFighter[1]), skillsOf(off.game().tFighter[1]));
        ASSERT_EQ(skillsOf(on.game().tFighter[0]), skillsOf(off.game().tFighter[0]));
        ASSERT_TRUE(on.fightToEnd());
        ASSERT_TRUE(off.fightToEnd());
        ASSERT_EQ(on.game().EnemyLv, off.game().EnemyLv);
        ASSERT_EQ(on.game().tFighter[0]->Hp, off.game().tFighter[0]->Hp);
        ASSERT_EQ(on.game().tGold, off.game().tGold);
        ASSERT_EQ(on.game().If_Buy_tMan_Appear, off.game().If_Buy_tMan_Appear);
        if (!on.game().offerAwaitsChoice()) break;
    }
    EXPECT_GT(estimated, 0);
    EXPECT_EQ(on.host->random().state(), off.host->random().state());
    EXPECT_EQ(on.host->cosmetic().state(), off.host->cosmetic().state());
}

// The estimate of a fixed match-up against 2,000 fights of it played through the game itself: the offer
// learned by a click, the enemy generated and the fight fought by the live game, each from its own seed.
TEST(OfferOdds, TheEstimateMatchesTheOutcomesOfTheMatchUpPlayedInTheGame) {
    constexpr int kPosition = 6;
    constexpr int kEstimated = OddsEstimator::kFightsPerFigure;
    constexpr int kPlayed = 2000;
    constexpr int kThreads = 4;
    const auto atTheOffer = [](OddsGame& g) {
        g.host->reseed(11);
        g.game().click_Map_Start();
        g.game().EnemyLv = kPosition;
        g.game().show_Learn();
    };
    OddsGame live(OddsMode::Off);
    atTheOffer(live);
    const OddsState state = captureOddsState(live.game());
    const auto estimate = countOddsWins(state, kEstimated, kThreads);
    ASSERT_TRUE(estimate);
    for (const int figure : {0, kOddsNoSkill}) {
        SCOPED_TRACE(figure);
        // Fight i is played from seed 1000 + i, in a game of its thread's own brought to the same offer.
        std::array<int, kThreads> won{};
        std::atomic<bool> otherOffer{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                OddsGame g(OddsMode::Off);
                for (int i = t; i < kPlayed; i += kThreads) {
                    atTheOffer(g);
                    if (names(g.game().tLearnSkills) != names(state.offers)) {
                        otherOffer.store(true);
                        return;
                    }
                    g.host->reseed(1000 + static_cast<std::uint64_t>(i));
                    const int before = g.game().EnemyLv;
                    if (figure == kOddsNoSkill) {
                        g.game().beforeFight_SetE();
                        g.game().beforeFight_SetU();
                        g.game().StartFight();
                    } else {
                        g.game().click_LearnSkill(figure);
                    }
                    if (g.fightToEnd() && g.game().EnemyLv > before) ++won[static_cast<std::size_t>(t)];
                }
            });
        }
        for (std::thread& t : threads)
            t.join();
        ASSERT_FALSE(otherOffer.load());
        int wins = 0;
        for (const int w : won)
            wins += w;
        const int estimated = (*estimate)[static_cast<std::size_t>(figure)];
        const double p = static_cast<double>(wins) / kPlayed;
        const double q = static_cast<double>(estimated) / kEstimated;
        // The standard error of the difference of the two shares, from their pooled rate.
        const double pooled = (wins + estimated) / static_cast<double>(kPlayed + kEstimated);
        const double se = std::sqrt(pooled * (1 - pooled) * (1.0 / kPlayed + 1.0 / kEstimated));
        EXPECT_GT(p, 0.1);
        EXPECT_LT(p, 0.9);
        EXPECT_LE(std::abs(p - q), 3 * se) << "played " << p << ", estimated " << q;
    }
}

// A re-roll while the figures of the first offer are being played: the labels wait for the new offer's
// figures, and late figures of the old offer are refused.
TEST(OfferOdds, ANewOfferNeverShowsTheFiguresOfTheOldOne) {
    OddsGame g(OddsMode::Background, 7, true, 200);
    C_Fight& f = g.game();
    g.host->frame();
    ASSERT_TRUE(g.host->odds()->offer());
    const std::uint64_t first = f.offerSerial;
    EXPECT_EQ(f.view.text_LearnSkill_Odds[0]->text, "胜率 …");
    f.show_Learn();
    ASSERT_NE(f.offerSerial, first);
    const OddsState rerolled = captureOddsState(f);
    f.receiveOfferOdds(first, {11, 22, 33, 44});
    EXPECT_EQ(f.offerOdds, (std::array<int, 4>{-1, -1, -1, -1}));
    // Frames as the window runs them, in real time: the figures come from other threads.
    for (int frames = 0; f.offerOdds[0] < 0 && frames < 30000; ++frames) {
        EXPECT_EQ(f.view.text_LearnSkill_Odds[1]->text, "胜率 …");
        g.host->frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(f.offerOdds[0], 0);
    EXPECT_EQ(g.host->odds()->offer(), f.offerSerial);
    const auto wins = countOddsWins(rerolled, 200, 1);
    ASSERT_TRUE(wins);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(f.offerOdds[k], static_cast<int>(std::lround((*wins)[k] * 100.0 / 200))) << k;
    EXPECT_EQ(f.view.text_LearnSkill_Odds[0]->text, "胜率 " + std::to_string(f.offerOdds[0]) + "%");
    EXPECT_EQ(f.view.text_NoSkill_Odds->text, "不学新技能 胜率 " + std::to_string(f.offerOdds[3]) + "%");
    // Choosing closes the window: the work stops and nothing more is estimated.
    f.click_LearnSkill(0);
    g.host->frame();
    EXPECT_FALSE(g.host->odds()->offer());
}

// Work started for one offer and then for another hands out only the second one's figures.
TEST(OfferOdds, TheEstimatorHandsOutOnlyTheLatestOffer) {
    OddsGame g(OddsMode::Off);
    const OddsState a = captureOddsState(g.game());
    g.game().show_Learn();
    const OddsState b = captureOddsState(g.game());
    OddsEstimator estimator(2, 30);
    estimator.start(a, 1);
    estimator.start(b, 2);
    const auto odds = estimator.wait();
    ASSERT_TRUE(odds);
    EXPECT_EQ(odds->offer, 2u);
    EXPECT_EQ(odds->wins, *countOddsWins(b, 30, 1));
    EXPECT_FALSE(estimator.poll());
    estimator.cancel();
    EXPECT_FALSE(estimator.wait());
}

// The setting is saved, a game loaded with it off starts no work and hides the labels, and a save from
// before the setting existed loads with the odds on.
TEST(OfferOdds, TheSettingIsSavedAndTurnsTheWorkOff) {
    platform::MemoryPrefStore store;
    {
        OddsGame g(OddsMode::Background, 7, true, 20, &store);
        auto* toggle = g.host->scene().find("toggle_ShowOdds")->as<platform::Toggle>();
        ASSERT_TRUE(toggle->isOn());
        toggle->setIsOn(false);
        EXPECT_FALSE(g.game().showOdds);
        EXPECT_EQ(store.getInt("showOdds", -1), 0);
    }
    {
        OddsGame g(OddsMode::Background, 7, true, 20, &store);
        EXPECT_FALSE(g.game().showOdds);
        EXPECT_FALSE(g.host->scene().find("toggle_ShowOdds")->as<platform::Toggle>()->isOn());
        ASSERT_TRUE(g.game().offerAwaitsChoice());
        for (int i = 0; i < 30; ++i)
            g.host->frame();
        EXPECT_FALSE(g.host->odds()->offer());
        EXPECT_FALSE(g.host->waitForOdds());
        EXPECT_FALSE(g.game().view.text_LearnSkill_Odds[0]->node()->visible);
        EXPECT_FALSE(g.game().view.image_NoSkill_Odds->visible);
        // Turned on again: the work starts with the next frame and the labels come back.
        g.game().click_ShowOdds(true);
        g.host->frame();
        EXPECT_TRUE(g.host->odds()->offer());
        EXPECT_TRUE(g.game().view.text_LearnSkill_Odds[0]->node()->visible);
    }
    store.deleteKey("showOdds");
    OddsGame g(OddsMode::Background, 7, true, 20, &store);
    EXPECT_TRUE(g.game().showOdds);
    EXPECT_TRUE(g.host->scene().find("toggle_ShowOdds")->as<platform::Toggle>()->isOn());
}

// The figures depend on the game's state alone: the same for one thread or several, and for two copies of
// one state; another state of the gameplay stream plays other fights.
TEST(OfferOdds, TheFiguresOfAStateAreTheSameOnAnyNumberOfThreads) {
    OddsGame g(OddsMode::Off);
    g.game().EnemyLv = 5;
    g.game().show_Learn();
    const OddsState state = captureOddsState(g.game());
    const auto one = countOddsWins(state, 40, 1);
    ASSERT_TRUE(one);
    EXPECT_EQ(*countOddsWins(state, 40, 3), *one);
    EXPECT_EQ(*countOddsWins(captureOddsState(g.game()), 40, 5), *one);
    EXPECT_EQ(captureOddsState(g.game()).seed, state.seed);
    g.host->random().range(0, 100);
    EXPECT_NE(captureOddsState(g.game()).seed, state.seed);
}

// A worker game holds none of the state's records, only clones of them: handles count without atomic
// operations, so a record held by games on several threads at once would lose counts. The threads leave the
// state's counts as they were.
TEST(OfferOdds, WorkerGamesHoldNoneOfTheStatesRecords) {
    OddsGame g(OddsMode::Off);
    g.game().EnemyLv = 5;
    g.game().show_Learn();
    const OddsState state = captureOddsState(g.game());
    std::vector<SkillPtr> skills = state.allLearnSkill_E;
    skills.insert(skills.end(), state.allLearnSkill_Legend.begin(), state.allLearnSkill_Legend.end());
    skills.insert(skills.end(), state.offers.begin(), state.offers.end());
    skills.insert(skills.end(), state.player->Skills.begin(), state.player->Skills.end());
    ASSERT_FALSE(state.allLearnSkill_E.empty());
    std::set<const void*> records{state.player.get(), state.lastEnemy.get()};
    for (const SkillPtr& skill : skills)
        records.insert(skill.get());
    const auto held = [&records](const std::vector<SkillPtr>& list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const SkillPtr& s) { return records.count(s.get()); });
    };
    DuelWorker worker;
    const OddsPools pools = cloneOddsPools(state);
    for (int figure = 0; figure < kOddsFigures; ++figure) {
        const std::array<ManPtr, 2> men = placeOddsFight(worker.host->game(), state, pools, figure);
        const C_Fight& w = worker.host->game();
        EXPECT_FALSE(held(w.allLearnSkill_E)) << figure;
        EXPECT_FALSE(held(w.allLearnSkill_Legend)) << figure;
        for (const ManPtr& man : men) {
            EXPECT_FALSE(records.count(man.get())) << figure;
            EXPECT_FALSE(held({man->Skills.begin(), man->Skills.end()})) << figure;
        }
    }
    ASSERT_TRUE(countOddsWins(state, 60, 6));
    skills.clear();
    for (const auto* list : {&state.allLearnSkill_E, &state.allLearnSkill_Legend}) {
        for (const SkillPtr& skill : *list)
            EXPECT_EQ(skill.use_count(), 1) << skill->Name;
    }
    EXPECT_EQ(state.player.use_count(), 1);
}

}  // namespace
