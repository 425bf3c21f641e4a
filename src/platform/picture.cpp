/*
 * Caches painted pictures by name until that name is registered again.
 */
#include "platform/picture.h"

namespace platform {

void PictureBook::add(const std::string& name, Painter painter) {
    // Pointers from an earlier get() stay valid but see an empty picture until the repaint.
    entries_[name] = Entry{std::move(painter), {}, false};
}

bool PictureBook::has(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

const Picture* PictureBook::get(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    Entry& entry = it->second;
    if (!entry.painted) {
        entry.picture = entry.painter ? entry.painter() : Picture{};
        // Set last, so a painter that throws is retried.
        entry.painted = true;
    }
    return &entry.picture;
}

}  // namespace platform
