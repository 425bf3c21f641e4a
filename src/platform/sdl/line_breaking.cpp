#include "platform/sdl/line_breaking.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace platform::sdl {

namespace {

// Marks that must not begin a line, and brackets that must not end one.
constexpr std::string_view kNoLineStart[] = {"，", "。", "、", "；", "：", "！", "？", "）", "】",
                                             "」", "』", "》", "〉", "”",  "’",  "…",  "·",  ")"};
constexpr std::string_view kNoLineEnd[] = {"（", "【", "「", "『", "《", "〈", "“", "‘", "("};

bool oneOf(std::string_view unit, const auto& set) {
    for (std::string_view s : set) {
        if (unit == s) return true;
    }
    return false;
}

std::size_t codepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Latin text breaks only at spaces and brackets, so numbers and words with their signs stay whole.
bool wordChar(char c) {
    return static_cast<unsigned char>(c) < 0x80 && c != ' ' && c != '(' && c != ')';
}

// The paragraph cut into units that are never split: Latin runs, single spaces, single other characters.
std::vector<std::string_view> units(std::string_view paragraph) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        std::size_t end = i;
        if (wordChar(paragraph[i])) {
            while (end < paragraph.size() && wordChar(paragraph[end]))
                ++end;
        } else {
            end = std::min(paragraph.size(), i + codepointLength(static_cast<unsigned char>(paragraph[i])));
        }
        out.push_back(paragraph.substr(i, end - i));
        i = end;
    }
    return out;
}

void breakParagraph(std::string_view paragraph, int width,
                    const std::function<int(const std::string&)>& measure, std::string& out) {
    std::string line;
    for (std::string_view unit : units(paragraph)) {
        if (line.empty() && unit == " ") continue;
        std::string longer = line + std::string(unit);
        if (line.empty() || measure(longer) <= width || oneOf(unit, kNoLineStart)) {
            line = std::move(longer);
            continue;
        }
        // An opening bracket at the end of the full line moves down with the unit after it.
        std::string carried;
        for (std::string_view open : kNoLineEnd) {
            if (line.size() > open.size() && line.ends_with(open)) {
                carried = std::string(open);
                line.erase(line.size() - open.size());
                break;
            }
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line;
        out += '\n';
        line = carried + (unit == " " ? std::string() : std::string(unit));
    }
    out += line;
}

}  // namespace

std::string breakLines(const std::string& text, int width,
                       const std::function<int(const std::string&)>& measure) {
    if (width <= 0) return text;
    std::string out;
    std::string_view rest = text;
    while (true) {
        std::size_t newline = rest.find('\n');
        breakParagraph(rest.substr(0, newline), width, measure, out);
        if (newline == std::string_view::npos) break;
        out += '\n';
        rest.remove_prefix(newline + 1);
    }
    return out;
}

}  // namespace platform::sdl
