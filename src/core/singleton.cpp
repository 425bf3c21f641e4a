/*
 * Gives a button node a click handler that destroys that node; other nodes stay unchanged.
 */
#include "core/singleton.h"

void attachClickSelfDestroy(platform::Scene& scene, platform::Node& buttonNode) {
    if (auto* button = buttonNode.as<platform::Button>()) {
        platform::Node* self = &buttonNode;
        button->onClick = [&scene, self] { scene.destroy(self); };
    }
}
