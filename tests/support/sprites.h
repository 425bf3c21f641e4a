#pragma once

// Reading what a sprite layer shows, as the last settle of the scene wrote it.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/sprite_layer.h"

// The shown nodes of one group of the layer, oldest sprite first.
inline std::vector<platform::Node*> shownSprites(const platform::SpriteLayer& layer, std::size_t group) {
    std::vector<platform::Node*> shown;
    if (!layer.node()) return shown;
    platform::Node* nodes = layer.node()->find("node_SpriteGroup" + std::to_string(group));
    if (!nodes) return shown;
    for (const auto& child : nodes->children()) {
        if (child->visible) shown.push_back(child.get());
    }
    return shown;
}
