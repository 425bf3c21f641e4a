#pragma once

#include <functional>
#include <string>

namespace platform::sdl {

// Breaks UTF-8 text into lines no wider than `width` (as `measure` reports a line's width), joined by
// line breaks. Chinese breaks between any two characters, except that closing punctuation (，。、！？ ...)
// never starts a line (it hangs at the end of the line before) and opening brackets never end one.
// A run of Latin letters, digits and signs ("+200", "1234/5678") stays whole, even if wider than the box.
// Spaces at a break are dropped; existing line breaks are kept. A width of 0 or less breaks nothing.
std::string breakLines(const std::string& text, int width,
                       const std::function<int(const std::string&)>& measure);

}  // namespace platform::sdl
