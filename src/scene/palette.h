#pragma once

// The colours of the game's look, shared by every screen and window.

#include "platform/scene.h"

namespace scene::palette {

inline const platform::Color kNight = platform::Color::rgb255(0x1B, 0x1F, 0x2E);
inline const platform::Color kSlate = platform::Color::rgb255(0x2A, 0x30, 0x47);
inline const platform::Color kPanel = platform::Color::rgb255(0xF5, 0xEF, 0xE3);
inline const platform::Color kInk = platform::Color::rgb255(0x2B, 0x2B, 0x33);
inline const platform::Color kPaper = platform::Color::rgb255(0xF4, 0xF1, 0xEA);
inline const platform::Color kMuted = platform::Color::rgb255(0x9A, 0xA0, 0xB4);
inline const platform::Color kGold = platform::Color::rgb255(0xF2, 0xC1, 0x4E);
inline const platform::Color kPlayer = platform::Color::rgb255(0x4F, 0xA3, 0xF7);
inline const platform::Color kEnemy = platform::Color::rgb255(0xE5, 0x53, 0x3D);
inline const platform::Color kLife = platform::Color::rgb255(0x5B, 0xD1, 0x6A);
inline const platform::Color kEnergy = platform::Color::rgb255(0xF6, 0xD7, 0x43);
inline const platform::Color kPoison = platform::Color::rgb255(0xA6, 0x6B, 0xE8);
inline const platform::Color kShield = platform::Color::rgb255(0x7F, 0xD3, 0xE6);
inline const platform::Color kWound = platform::Color::rgb255(0xC0, 0x39, 0x2B);
// The backdrop of a window: it dims what lies below and keeps the clicks from it.
inline const platform::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};

// Type sizes on the canvas.
inline constexpr float kTitleSize = 64.0f;
inline constexpr float kHeadingSize = 40.0f;
inline constexpr float kButtonSize = 32.0f;
inline constexpr float kBodySize = 28.0f;
inline constexpr float kSmallSize = 22.0f;

// Corner radii on the canvas: windows and panels, buttons.
inline constexpr float kPanelRadius = 20.0f;
inline constexpr float kButtonRadius = 16.0f;

}  // namespace scene::palette
