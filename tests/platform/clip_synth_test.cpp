// The synthesized sounds behind every clip the scene uses: audible, within range, music looping.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/clip_synth.h"

namespace {

constexpr int kRate = 44100;

// Largest distance from zero, so a negative swing counts like a positive one. An empty clip gives
// 0.
float peak(const std::vector<float>& samples) {
    float p = 0.0f;
    for (float s : samples)
        p = std::max(p, std::fabs(s));
    return p;
}

TEST(ClipSynth, EveryClipOfTheSceneIsAudibleAndOnlyMusicLoops) {
    struct Clip {
        const char* name;
        bool music;
    };
    for (const Clip& c :
         {Clip{"bgm_main", true}, Clip{"bgm_fight", true}, Clip{"sfx_gold", false},
          Clip{"sfx_upgrade", false}, Clip{"sfx_buy_man", false}, Clip{"sfx_map_win", false},
          Clip{"sfx_fight_win", false}, Clip{"sfx_attack", false}, Clip{"sfx_dam_boom", false}}) {
        SCOPED_TRACE(c.name);
        const std::vector<float> samples = platform::synthesizeClip(c.name, kRate);
        ASSERT_FALSE(samples.empty());
        EXPECT_GT(peak(samples), 0.1f);
        EXPECT_LE(peak(samples), 1.0f);
        EXPECT_EQ(platform::isMusicClip(c.name), c.music);
    }
}

TEST(ClipSynth, TheFightMusicIsItsOwnFasterPiece) {
    const std::vector<float> main = platform::synthesizeClip("bgm_main", kRate);
    const std::vector<float> fight = platform::synthesizeClip("bgm_fight", kRate);
    // The sample counts pin the lengths: 6.4 s at 44100 samples per second is 282240 samples, and
    // 4.0 s is 176400. A change of tempo or number of beats shows up here.
    EXPECT_EQ(main.size(), static_cast<std::size_t>(6.4 * kRate));
    EXPECT_EQ(fight.size(), static_cast<std::size_t>(4.0 * kRate));
    // A second call must give the same samples, so the synthesis may not depend on a random seed
    // or on state left by an earlier call.
    EXPECT_EQ(platform::synthesizeClip("bgm_fight", kRate), fight);
}

}  // namespace
