#pragma once

#include "platform/clipboard.h"

namespace platform::sdl {

// The desktop clipboard through SDL's video subsystem (which must be started while it is used).
class SdlClipboard : public Clipboard {
public:
    bool setText(const std::string& text) override;
    std::optional<std::string> paste() override;
};

}  // namespace platform::sdl
