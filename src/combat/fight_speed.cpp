// Fight speed and pause. The host runs `fightSteps()` game steps per frame, each a whole frame of the
// game (scheduler tick, tweens, destroys) on a clock moved on by one frame, so a fight at x4 has exactly
// the events of a fight at x1, only sooner. Outside a fight the game runs at its own pace.

#include <array>

#include "core/c_fight.h"
#include "core/colours.h"
#include "core/save_keys.h"
#include "platform/pref_store.h"

namespace {

constexpr std::array<int, 3> kSpeeds{1, 2, 4};

int speedIndex(int speed) {
    for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
        if (kSpeeds[i] == speed) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

// A stored value that is not one of the three speeds is read as x1.
void C_Fight::loadFightSpeed() {
    if (platform::Node* node = scene().find("text_FightPaused")) view.text_FightPaused = node;
    for (std::size_t i = 0; i < view.btn_FightSpeed.size(); ++i)
        view.btn_FightSpeed[i] = scene().findAs<platform::Button>("btn_FightSpeed" + std::to_string(i));
    scene().bind("btn_PauseFight", view.btn_PauseFight);
    fightSpeed =
        kSpeeds[static_cast<std::size_t>(speedIndex(prefs().getInt(save_keys::kFightSpeed.name, 1)))];
    fightPaused = false;
    show_FightSpeed();
}

void C_Fight::click_FightSpeed(int which) {
    if (which < 0 || which >= static_cast<int>(kSpeeds.size())) return;
    fightSpeed = kSpeeds[static_cast<std::size_t>(which)];
    hooks.Save();
    show_FightSpeed();
}

// Pausing only means something while a fight runs.
void C_Fight::click_PauseFight() {
    if (FightIsEnd) return;
    fightPaused = !fightPaused;
    show_FightSpeed();
}

void C_Fight::show_FightSpeed() {
    const int selected = speedIndex(fightSpeed);
    const platform::Color gold = colours::kGold;
    const platform::Color slate = colours::kSlate;
    for (std::size_t i = 0; i < view.btn_FightSpeed.size(); ++i) {
        platform::Button* button = view.btn_FightSpeed[i];
        if (!button) continue;
        const bool on = static_cast<int>(i) == selected;
        button->color = on ? gold : slate;
        if (platform::Node* caption = button->node()->find("text")) {
            if (auto* label = caption->as<platform::Label>()) {
                label->color = on ? colours::kInk : colours::kPaper;
            }
        }
    }
    if (view.btn_PauseFight) {
        view.btn_PauseFight->interactable = !FightIsEnd;
        view.btn_PauseFight->color = fightPaused ? gold : slate;
        if (platform::Node* caption = view.btn_PauseFight->node()->find("text")) {
            if (auto* label = caption->as<platform::Label>()) {
                label->text = fightPaused ? "继续" : "暂停";
                label->color = fightPaused ? colours::kInk : colours::kPaper;
            }
        }
    }
    if (view.text_FightPaused) view.text_FightPaused->visible = fightPaused && !FightIsEnd;
}

int C_Fight::fightSteps() const {
    if (FightIsEnd) return 1;
    return fightPaused ? 0 : fightSpeed;
}
