// Back on every window of the game's scene: each top-level window shown on its own closes through its own
// close button, so a window added without one is caught here; the two that have none stay.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace {

TEST(Back, EveryWindowButTheLearnAndConsentWindowsClosesOnBack) {
    TestGame t;
    t.start();
    t.frames(1);
    // Windows that ask for a choice: Back must neither close them nor end the game.
    const std::set<std::string> stay{"image_LearnSkill", "image_YinSiZhengCe"};
    const std::set<std::string> screens{"image_Fight", "image_Main"};
    // Showing a window raises it, so the names are taken first.
    std::vector<platform::Node*> windows;
    for (const auto& top : t.scene().root().children()) {
        if (top->widget() && !screens.contains(top->name)) windows.push_back(top.get());
    }
    EXPECT_GE(windows.size(), 17u);
    for (platform::Node* window : windows) {
        SCOPED_TRACE(window->name);
        for (platform::Node* other : windows)
            other->visible = false;
        window->visible = true;
        t.scene().back();
        EXPECT_EQ(window->visible, stay.contains(window->name));
        EXPECT_FALSE(t.host().quitRequested());
        t.frames(1);
    }
}

}  // namespace
