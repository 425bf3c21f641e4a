#pragma once

#include <string>
#include <vector>

namespace platform {

// The procedural sounds behind clip names: mono samples in [-1, 1] at `rate` samples per second.
// The name picks the kind by what it contains: "bgm" or "music" a looping melody of a few seconds (faster
// and brighter with "fight" or "battle"),
// "boom", "hit" or "dam" a thump with noise, "attack" or "shoot" a quick sweep, "gold" or "coin" two bell
// notes, "upgrade", "buy" or "win" a rising arpeggio; any other name a short blip whose tone follows it.
std::vector<float> synthesizeClip(const std::string& clip, int rate);
// Music clips loop while they play.
bool isMusicClip(const std::string& clip);
// The samples played at a pitch: resampled by |pitch| (faster and higher above 1), reversed when negative.
std::vector<float> pitched(const std::vector<float>& samples, float pitch);

}  // namespace platform
