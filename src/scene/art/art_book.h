#pragma once

// The names of every procedural picture and their registration in the scene's picture book.

#include <string>

#include "platform/picture.h"

namespace art {

// "portrait_minion_I" below 197, else "portrait_boss_I" with I = entry - 197; the dark silhouette of an
// entry not yet met is the same name with "silhouette" for "portrait".
std::string portraitName(int entry);
std::string silhouetteName(int entry);
// "world_0_M" for map M of the first world, "world_1" and "world_2" for the other two.
std::string worldName(int world, int map);
inline const std::string kMapIcon = "icon_map";
// The glowing bolt of an attack and the star of a hit's flash.
inline const std::string kBolt = "fx_bolt";
inline const std::string kBurst = "fx_burst";

// Adds every portrait, silhouette, world picture, the map icon and the effects; each is painted on first
// use.
void registerArt(platform::PictureBook& book);

}  // namespace art
