#pragma once

// The colours of the game's look, shared by every screen and window and by the fight's presentation, which
// may not include the scene's headers (scene/palette.h adds the type sizes, radii and contrast helpers).

#include <array>

#include "platform/scene.h"

namespace colours {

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
// Equipment grades by star count (1 to 6): stars, tiles and frames of that grade.
inline const std::array<platform::Color, 6> kGrades{
    platform::Color::rgb255(0xB8, 0xBC, 0xC8), platform::Color::rgb255(0x6C, 0xCB, 0x5F),
    platform::Color::rgb255(0x4F, 0xA3, 0xF7), platform::Color::rgb255(0xA6, 0x6B, 0xE8),
    platform::Color::rgb255(0xF2, 0xC1, 0x4E), platform::Color::rgb255(0xFF, 0x7A, 0x45)};
// The background of a tile or slot on a panel, and the track of a slider on one.
inline const platform::Color kTile = platform::Color::rgb255(0xE4, 0xDC, 0xCB);
inline const platform::Color kTrack = platform::Color::rgb255(0xD6, 0xCE, 0xBE);

// The ring around texts drawn over pictures and effects (floating numbers): darker than night, so every
// text colour of the fight keeps 4.5 : 1 against it.
inline const platform::Color kOutline = platform::Color::rgb255(0x0B, 0x0D, 0x14);
// The backdrop of a window: it dims what lies below and keeps the clicks from it.
inline const platform::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};

// Text on a background the game tints (the start button and the title follow the title colour): black or
// white, whichever reads better. Ink and paper cannot both keep 4.5 : 1 over mid-light tints (3.5 : 1 at
// worst); black and white keep at least 4.58 : 1 over any colour.
inline const platform::Color kTextOnDark = platform::Color::rgb255(0xFF, 0xFF, 0xFF);
inline const platform::Color kTextOnLight = platform::Color::rgb255(0x00, 0x00, 0x00);

}  // namespace colours
