#pragma once

// Item pictures: one procedural icon per catalogue item, drawn from its body slot (the shape), its star
// grade (the tile's frame colour) and its name (material colours and ornaments), so no two items look alike.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace scene {

// The picture name of the item with that Id.
std::string itemPictureName(std::int32_t id);
// The icon of an item: a tile framed in its grade colour with the slot's shape on it.
platform::Drawing itemIcon(std::int32_t whichBuWei, std::int32_t star, const std::string& name);
// The round icon of the main screen's equipment button: a helmet on a slate disc.
platform::Drawing equipmentButtonIcon();
// Defines the icon of every catalogue item and returns the picture table by Id (1000 names).
std::vector<std::string> defineItemIcons(platform::Scene& scene);

}  // namespace scene
