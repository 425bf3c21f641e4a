#pragma once

// Building scenes by hand in tests.

#include <memory>
#include <string>

#include "platform/scene.h"

// A widget of type W on a new child of `parent`, at `pos` with `size`.
template <class W>
W* addWidget(platform::Node& parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size) {
    platform::Node* node = parent.addChild(name);
    node->position = pos;
    auto* w = node->setWidget(std::make_unique<W>());
    w->size = size;
    return w;
}
