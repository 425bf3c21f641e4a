// The screenshot mode's --click: windows a player opens can be captured, and a name that is not a shown
// button is a clear error.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Result {
    int status;
    std::string output;
};

Result runGame(const std::string& args, const fs::path& dir) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY HOME='" + dir.string() +
                                "' '" DUELRUN_GAME_EXE "' " + args + " >'" + (dir / "out.txt").string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(dir / "out.txt");
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(ClickOption, OpensTheSettingsWindowBeforeTheScreenshotAndRefusesUnknownNames) {
    const fs::path dir = fs::temp_directory_path() / ("duelrun_click_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string shot = (dir / "settings.png").string();
    const std::string consent = "--click toggle_YSZC --click btn_YinSiZhengCe_JinRu ";
    Result ok = runGame("--screenshot '" + shot + "' --frames 3 " + consent + "--click btn_Setting", dir);
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_TRUE(fs::exists(shot));

    // The close button of the settings window is hidden until the window opens.
    Result hidden =
        runGame("--screenshot '" + shot + "' --frames 3 " + consent + "--click btn_close_Setting", dir);
    EXPECT_EQ(hidden.status, 1);
    EXPECT_NE(hidden.output.find("--click btn_close_Setting: no shown button"), std::string::npos)
        << hidden.output;

    Result alone = runGame("--click btn_Setting", dir);
    EXPECT_EQ(alone.status, 2) << alone.output;
    fs::remove_all(dir);
}

}  // namespace
