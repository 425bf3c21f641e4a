#include <emscripten.h>

#include <string>

#include "platform/json.h"
#include "platform/web/browser.h"

namespace platform::web {

namespace {

Scene* probed = nullptr;

}  // namespace

void exposeScene(Scene& scene) {
    probed = &scene;
}

}  // namespace platform::web

// The page's view of the scene: {"shown":B,"x":X,"y":Y} for the first node of that name (its origin on
// the canvas: 720 x 1280, origin at the centre, y up), with "text" for a label; null for no such node.
// Automated tests find what to tap, and read what the screen says, with it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* duelrun_node(const char* name) {
    static std::string answer;
    const platform::Node* node = platform::web::probed && name ? platform::web::probed->find(name) : nullptr;
    if (!node) return "null";
    platform::web::probed->settle();
    const platform::Vec2 at = node->canvasPosition();
    platform::Json j{{"shown", node->shownInHierarchy()}, {"x", at.x}, {"y", at.y}};
    if (const auto* label = node->as<platform::Label>()) j["text"] = label->text;
    answer = j.dump(-1, ' ', false, platform::Json::error_handler_t::replace);
    return answer.c_str();
}
