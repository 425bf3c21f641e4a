// Line breaking of label texts, with every character one unit wide.

#include "platform/sdl/line_breaking.h"

#include <gtest/gtest.h>

#include <string>

using platform::sdl::breakLines;

namespace {

int characters(const std::string& line) {
    int n = 0;
    for (unsigned char c : line)
        n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

TEST(BreakLines, ChineseBreaksAnywhereButPunctuationAndLatinRunsStayPut) {
    struct Case {
        const char* text;
        int width;
        const char* lines;
    };
    const Case cases[] = {
        {"对决之路", 10, "对决之路"},
        {"自动对战构筑技能", 3, "自动对\n战构筑\n技能"},
        {"金币，训练。", 2, "金币，\n训练。"},            // closing marks hang on the line before
        {"获得「神剑」一把", 3, "获得\n「神剑」\n一把"},  // an opening bracket moves down with its word
        {"生命+200攻击", 4, "生命\n+200\n攻击"},
        {"1234/5678", 4, "1234/5678"},  // a number never splits, even when wider than the box
        {"attack speed up", 7, "attack\nspeed\nup"},
        {"第一页\n\n第二页", 2, "第一\n页\n\n第二\n页"},
        {"不换行的文字", 0, "不换行的文字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(breakLines(c.text, c.width, characters), c.lines);
    }
}
