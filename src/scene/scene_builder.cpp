/*
 * Lays out scene content by one pattern: a named child is added to the parent and positioned, and
 * a widget filled in beforehand is handed over to it. Larger pieces are composed from smaller
 * ones, so a button's caption is a label under its node, and outlines and windows are panels.
 * Clicks are wired separately and by name, so a button must exist before its handler is bound.
 */
#include "scene/scene_builder.h"

#include <memory>

#include "scene/palette.h"

namespace scene {

platform::Node* addPanel(platform::Node& parent, const std::string& name, platform::Vec2 pos,
                         platform::Vec2 size, platform::Color color) {
    platform::Node* node = parent.addChild(name);
    node->position = pos;
    auto image = std::make_unique<platform::Image>();
    image->size = size;
    image->color = color;
    node->setWidget(std::move(image));
    return node;
}

platform::Label* addLabel(platform::Node& parent, const std::string& name, const std::string& text,
                          platform::Vec2 pos, platform::Vec2 size, float fontSize, platform::Color color,
                          platform::Align align) {
    platform::Node* node = parent.addChild(name);
    node->position = pos;
    auto label = std::make_unique<platform::Label>();
    label->text = text;
    label->size = size;
    label->fontSize = fontSize;
    label->color = color;
    label->align = align;
    return node->setWidget(std::move(label));
}

platform::Button* addButton(platform::Node& parent, const std::string& name, const std::string& caption,
                            platform::Vec2 pos, platform::Vec2 size, platform::Color color, float fontSize,
                            platform::Color captionColor) {
    platform::Node* node = parent.addChild(name);
    node->position = pos;
    auto button = std::make_unique<platform::Button>();
    button->size = size;
    button->color = color;
    // The move leaves `button` empty, so the pointer to return has to come from setWidget.
    platform::Button* raw = node->setWidget(std::move(button));
    // With an empty caption no "text" child exists, so code that looks it up must expect null.
    if (!caption.empty()) {
        addLabel(*node, "text", caption, {0, 0}, size, fontSize, captionColor);
    }
    return raw;
}

platform::Node* addSelectionOutline(platform::Node& parent, platform::Vec2 size) {
    platform::Node* outline = parent.addChild("image_Selected");
    outline->visible = false;
    constexpr float kWidth = 4.0f;
    // For a 100 by 60 tile, w is 108 and h is 68; the top bar is centred at y = 32 and covers 30
    // to 34, so it starts exactly at the tile's edge.
    const float w = size.x + 2 * kWidth;
    const float h = size.y + 2 * kWidth;
    addPanel(*outline, "image_Selected_Edge", {0, (h - kWidth) / 2}, {w, kWidth}, palette::kGold);
    addPanel(*outline, "image_Selected_Edge", {0, -(h - kWidth) / 2}, {w, kWidth}, palette::kGold);
    addPanel(*outline, "image_Selected_Edge", {-(w - kWidth) / 2, 0}, {kWidth, h}, palette::kGold);
    addPanel(*outline, "image_Selected_Edge", {(w - kWidth) / 2, 0}, {kWidth, h}, palette::kGold);
    return outline;
}

platform::Node* addWindow(platform::Scene& scene, const std::string& name, platform::Vec2 cardPos,
                          platform::Vec2 cardSize) {
    platform::Node* window = addPanel(scene.root(), name, {0, 0},
                                      {platform::Scene::kWidth, platform::Scene::kHeight}, palette::kDim);
    // The backdrop carries the hidden flag, not the returned card, so showing the window means
    // switching the node called `name`.
    window->visible = false;
    return addPanel(*window, name + "_Card", cardPos, cardSize, palette::kPanel);
}

void onClick(platform::Scene& scene, const std::string& name, std::function<void()> handler) {
    // A missing name or a node that is no button drops the handler silently; binding again
    // replaces the earlier handler.
    if (platform::Node* node = scene.find(name)) {
        if (auto* button = node->as<platform::Button>()) button->onClick = std::move(handler);
    }
}

}  // namespace scene
