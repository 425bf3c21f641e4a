#pragma once

// Storage that reuses its freed places: records that come and go many times a second (tweens, sprites) keep
// their room instead of allocating anew.

#include <cstdint>
#include <vector>

namespace platform {

// A slot of `items`: the last one freed, or a new one at the end.
template <class T>
std::uint32_t takeSlot(std::vector<T>& items, std::vector<std::uint32_t>& freed) {
    if (freed.empty()) {
        items.emplace_back();
        return static_cast<std::uint32_t>(items.size() - 1);
    }
    const std::uint32_t slot = freed.back();
    freed.pop_back();
    return slot;
}

}  // namespace platform
