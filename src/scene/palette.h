#pragma once

// The look of every screen and window: the game's colours (core/colours.h), type sizes, corner radii and
// the contrast of a text on its background.

#include <algorithm>
#include <array>
#include <cmath>

#include "core/colours.h"
#include "platform/scene.h"

namespace scene::palette {

using namespace ::colours;

// Type sizes on the canvas.
inline constexpr float kTitleSize = 64.0f;
inline constexpr float kHeadingSize = 40.0f;
inline constexpr float kButtonSize = 32.0f;
inline constexpr float kBodySize = 28.0f;
inline constexpr float kSmallSize = 22.0f;

// Corner radii on the canvas: windows and panels, buttons.
inline constexpr float kPanelRadius = 20.0f;
inline constexpr float kButtonRadius = 16.0f;

// Relative luminance of a colour (its alpha left out), and the contrast ratio of two colours (1 to 21).
inline double luminance(platform::Color c) {
    const auto linear = [](float v) {
        return v <= 0.03928f ? v / 12.92 : std::pow((static_cast<double>(v) + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
inline double contrast(platform::Color a, platform::Color b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
inline platform::Color textOn(platform::Color background) {
    return contrast(kTextOnDark, background) >= contrast(kTextOnLight, background) ? kTextOnDark
                                                                                   : kTextOnLight;
}

}  // namespace scene::palette
