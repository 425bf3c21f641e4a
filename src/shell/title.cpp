// The title colour animation: each channel of the title and start button drifts by its step every 0.03 s
// and turns at the ends of its range. The chain stops at its first tick during a fight and is started
// again when the player returns to the main screen.

#include "core/c_fight.h"
#include "core/timer.h"

void C_Fight::GameTitle_TimeByTimeChangeColor() {
    if (titleChainAlive) return;
    titleChainAlive = true;
    timer().Wait(0.03, [this] { titleColourTick(); });
}

int C_Fight::Set_color_GameTitle_FangXiang() {
    if (cosmetic().range(0, 2) != 0) return cosmetic().range(1, 3);
    return cosmetic().range(-2, 0);
}

void C_Fight::titleColourTick() {
    if (!FightIsEnd) {
        titleChainAlive = false;
        return;
    }
    for (std::size_t c = 0; c < color_GameTitle_int.size(); ++c) {
        std::int32_t& value = color_GameTitle_int[c];
        value += color_GameTitle_FangXiang[c];
        if (value < 1) {
            value = 0;
            color_GameTitle_FangXiang[c] = cosmetic().range(1, 3);
        } else if (value > 254) {
            value = 255;
            color_GameTitle_FangXiang[c] = cosmetic().range(-2, 0);
        }
    }
    const platform::Color colour{static_cast<float>(color_GameTitle_int[0]) / 255.0f,
                                 static_cast<float>(color_GameTitle_int[1]) / 255.0f,
                                 static_cast<float>(color_GameTitle_int[2]) / 255.0f, 1.0f};
    if (view.image_GameTitle) {
        if (auto* image = view.image_GameTitle->as<platform::Image>()) image->color = colour;
    }
    if (view.btn_Start) {
        if (auto* button = view.btn_Start->as<platform::Button>()) button->color = colour;
    }
    timer().Wait(0.03, [this] { titleColourTick(); });
}
