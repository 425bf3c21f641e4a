#pragma once

// The round icons of the main screen's buttons: a slate disc with a light rim and a gold symbol.

#include <string>

#include "platform/picture.h"

namespace art {

enum class Icon { Training, Roster, Settings, Help };

platform::Picture paintIcon(Icon icon);

}  // namespace art
