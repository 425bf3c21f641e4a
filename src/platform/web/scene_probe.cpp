#include <emscripten.h>

#include <cstdio>
#include <string>

#include "platform/web/browser.h"

namespace platform::web {

namespace {

const Scene* probed = nullptr;

}  // namespace

void exposeScene(const Scene& scene) {
    probed = &scene;
}

}  // namespace platform::web

// The page's view of the scene: {"shown":B,"x":X,"y":Y} for the first node of that name (its origin on
// the canvas: 720 x 1280, origin at the centre, y up), or null. Automated tests find what to tap with it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* duelrun_node(const char* name) {
    static std::string answer;
    const platform::Node* node =
        platform::web::probed && name ? const_cast<platform::Scene*>(platform::web::probed)->find(name) : nullptr;
    if (!node) return "null";
    const platform::Vec2 at = node->canvasPosition();
    char buf[96];
    std::snprintf(buf, sizeof buf, "{\"shown\":%s,\"x\":%.1f,\"y\":%.1f}", node->shownInHierarchy() ? "true" : "false",
                  static_cast<double>(at.x), static_cast<double>(at.y));
    answer = buf;
    return answer.c_str();
}
