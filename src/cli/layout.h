#pragma once

// The driver's `layout` query: what the player sees, as data. One entry per shown widget and per floating
// text, burst and projectile, in drawing order (later entries on top), with its box and its colour after
// every tint, in canvas pixels: 720 x 1280, origin at the top left, y down.

#include "platform/json_fwd.h"

namespace platform {
class Scene;
}

namespace cli {

// Settles the scene and lists it: {"name","kind","rect":[x,y,w,h]} for every entry, "hit" for what takes
// taps, "text" and "size" for labels and floating texts, "color":[r,g,b,a] (0 to 255). Kinds: label, image,
// button, slider, toggle, scroll, and text (a floating text) or sprite (a burst or a projectile).
platform::Json layout(const platform::Scene& scene);

}  // namespace cli
