#pragma once

// Pictures of the fight's effects: the glowing bolt of an attack and the star of a hit's flash, both
// white so the node's tint colours them.

#include "platform/picture.h"

namespace art {

platform::Picture paintBolt();
platform::Picture paintBurst();

}  // namespace art
