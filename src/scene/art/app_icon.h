#pragma once

// The game's own icon, for the home screen, the installed app and the browser tab: two crossed blades,
// the player's blue and the enemy's red, meeting in a gold flash on the night sky.

#include "platform/picture.h"

namespace art {

enum class AppIconShape {
    // A rounded square with clear corners (the tab, the app list).
    Rounded,
    // Opaque to the edges, the blades inside the middle circle of 80 %, for launchers that cut their own
    // shape.
    FullBleed,
};

// The icon at `size` × `size` pixels (at least 16).
platform::Picture paintAppIcon(int size, AppIconShape shape);

}  // namespace art
