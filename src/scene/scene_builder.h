#pragma once

// Small helpers for laying out scene content: each adds one named node with one widget under a parent.

#include <string>

#include "platform/scene.h"

namespace scene {

platform::Node* addPanel(platform::Node& parent, const std::string& name, platform::Vec2 pos,
                         platform::Vec2 size, platform::Color color);
platform::Label* addLabel(platform::Node& parent, const std::string& name, const std::string& text,
                          platform::Vec2 pos, platform::Vec2 size, float fontSize, platform::Color color,
                          platform::Align align = platform::Align::Center);
// A button with a centred caption label (a child node named "text").
platform::Button* addButton(platform::Node& parent, const std::string& name, const std::string& caption,
                            platform::Vec2 pos, platform::Vec2 size, platform::Color color,
                            float fontSize = 30.0f,
                            platform::Color captionColor = platform::Color{0.1f, 0.1f, 0.1f, 1.0f});
// The gold outline of a selected tile: a hidden node named "image_Selected" with a 4-unit frame just
// outside a box of `size` around the parent's origin; show it to mark the tile.
platform::Node* addSelectionOutline(platform::Node& parent, platform::Vec2 size);
// A hidden window on the canvas: a full-screen backdrop named `name` that dims what lies below and takes
// its clicks, holding a panel-coloured card named `name` + "_Card"; returns the card.
platform::Node* addWindow(platform::Scene& scene, const std::string& name, platform::Vec2 cardPos,
                          platform::Vec2 cardSize);
// Binds the click handler of the first button of that name, if the scene has one.
void onClick(platform::Scene& scene, const std::string& name, std::function<void()> handler);

}  // namespace scene
