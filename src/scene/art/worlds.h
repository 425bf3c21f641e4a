#pragma once

// Procedural pictures of the worlds: a layered landscape per map of the first world (sky gradient, far
// hills, near ground, a few props and a road, one mood per map), one for the broken second world and one
// for the distant third; and the map icon shown on the enemy side when a run starts.

#include "platform/picture.h"

namespace art {

// Half the size of the main screen's picture panel (660 x 560).
constexpr int kWorldWidth = 330;
constexpr int kWorldHeight = 280;
constexpr int kFirstWorldPictures = 11;
constexpr int kMapIconSize = 160;

// world 0 with map 0 to 10, or world 1 or 2 (map ignored); other values are brought into range.
platform::Picture paintWorld(int world, int map);
platform::Picture paintMapIcon();
// Every world picture at half size, the first world's maps in order, then the other two worlds.
platform::Picture paintWorldSheet();

}  // namespace art
