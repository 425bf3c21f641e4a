// The game executable end to end: its offscreen screenshot (no display needed) and its command line.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "combat/fight_code.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder per test, with its own home so the game's default data folder is visible to the test.
class GameRun : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("duelrun_app_" + std::to_string(getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "home");
        fs::create_directories(dir_ / "tmp");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the game with these arguments and no display; returns its exit code. Output goes to `output_`.
    // `videoDriver` forces SDL's choice (empty: SDL picks one).
    int run(const std::vector<std::string>& args, const std::string& videoDriver = "") {
        std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u SDL_VIDEODRIVER HOME='" +
                              (dir_ / "home").string() + "' TMPDIR='" + (dir_ / "tmp").string() + "'";
        if (!videoDriver.empty()) command += " SDL_VIDEODRIVER=" + videoDriver;
        command += " '" DUELRUN_GAME_EXE "'";
        for (const std::string& a : args)
            command += " '" + a + "'";
        command += " >'" + (dir_ / "output.txt").string() + "' 2>&1";
        int status = std::system(command.c_str());
        std::ifstream in(dir_ / "output.txt");
        std::stringstream text;
        text << in.rdbuf();
        output_ = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // is_empty throws if the folder is missing, so this relies on SetUp having created it. Any
    // file or folder the game leaves there makes it false.
    bool homeUntouched() const { return fs::is_empty(dir_ / "home"); }

    fs::path dir_;
    std::string output_;
};

// The picture's pixels as 0xRRGGBB values.
std::vector<Uint32> pixels(SDL_Surface* picture) {
    // The conversion makes a new surface, which is freed here; the picture stays the caller's to
    // free. If it fails the result is empty, and the caller's size check catches that.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB888, 0);
    std::vector<Uint32> out;
    if (!rgb) return out;
    for (int y = 0; y < rgb->h; ++y) {
        // The pitch is in bytes and may exceed four times the width, so the row is found by byte
        // offset before the cast to pixels.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch);
        out.insert(out.end(), row, row + rgb->w);
    }
    SDL_FreeSurface(rgb);
    // The top byte of this format carries no colour. Clearing it makes equal colours compare
    // equal.
    for (Uint32& p : out)
        p &= 0xFFFFFF;
    return out;
}

}  // namespace

TEST_F(GameRun, ScreenshotIsTheCanvasWithDrawnText) {
    std::string shot = path("shot.png");
    ASSERT_EQ(run({"--screenshot", shot, "--frames", "30"}), 0) << output_;
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_TRUE(homeUntouched()) << "a screenshot keeps its preferences in memory";

    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 720);
    EXPECT_EQ(picture->h, 1280);
    std::vector<Uint32> all = pixels(picture);
    SDL_FreeSurface(picture);
    // This also stops the test if the conversion failed, before the share below would divide by
    // zero.
    ASSERT_EQ(all.size(), 720u * 1280u);

    std::map<Uint32, std::size_t> counts;
    for (Uint32 p : all)
        ++counts[p];
    std::size_t dominant = 0;
    for (const auto& [colour, n] : counts)
        dominant = std::max(dominant, n);
    // Panels alone give a handful of flat colours; anti-aliased glyph edges give many shades.
    EXPECT_GT(counts.size(), 32u);
    // One colour may fill at most 97% of the 921,600 pixels, so a nearly blank canvas fails even
    // if it has many stray shades.
    EXPECT_LT(static_cast<double>(dominant) / static_cast<double>(all.size()), 0.97);
}

TEST_F(GameRun, ScreenshotWithDataDirUsesTheStoreThere) {
    std::string data = path("data");
    // SetUp creates only the home folder, so the game has to make the data folder itself. Naming
    // one also turns on storage, which a plain screenshot does without.
    ASSERT_EQ(run({"--data-dir", data, "--screenshot", path("shot.png"), "--frames", "2"}), 0) << output_;
    EXPECT_TRUE(fs::exists(data) && !fs::is_empty(data));
    EXPECT_TRUE(homeUntouched());
}

// One line naming the fault, then the usage.
TEST_F(GameRun, BadArgumentsPrintTheFaultAndTheUsageAndExitTwo) {
    std::string shot = path("shot.png");
    // The list mixes unknown and stray words, missing or malformed values, numbers out of range,
    // options that need a partner, and options that exclude each other.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--seed"},
        {"--seed", "12x"},
        {"--seed", "-1"},
        {"--frames", "30"},
        {"--screenshot", shot},
        {"--screenshot", shot, "--frames", "0"},
        {"--screenshot", shot, "--frames", "ten"},
        {"--data-dir", ""},
        {"--ads", "fail"},
        {"--ads"},
        {"stray"},
        {"--replay"},
        {"--replay", "DR1-AAAA", "--data-dir", path("data")},
        {"--bench-frames", "5", "--screenshot", shot, "--frames", "2"},
        {"--bench-frames", "5", "--replay", "DR1-AAAA"},
        {"--bench-frames", "0"},
        {"--frames", "1000001", "--screenshot", shot},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const auto& a : args)
            line += a + " ";
        SCOPED_TRACE(line);
        EXPECT_EQ(run(args), 2);
        EXPECT_EQ(output_.rfind("duelrun: ", 0), 0u) << output_;
        // The first line break must be the one right before the usage, so the fault takes exactly
        // one line.
        EXPECT_EQ(output_.find("\nusage: duelrun "), output_.find('\n')) << output_;
        // Arguments must be rejected before any work starts: no picture is written and nothing is
        // stored.
        EXPECT_FALSE(fs::exists(shot));
        EXPECT_TRUE(homeUntouched());
    }
}

TEST_F(GameRun, HelpListsEveryOption) {
    ASSERT_EQ(run({"--help"}), 0) << output_;
    for (const char* option : {"--seed", "--data-dir", "--ads", "--replay", "--screenshot", "--frames",
                               "--click", "--bench-frames"})
        EXPECT_NE(output_.find(option), std::string::npos) << option;
    EXPECT_FALSE(fs::exists(path("shot.png")));
}

TEST_F(GameRun, WindowWithoutADisplayExplainsAndExitsOne) {
    // No desktop, and SDL's stand-in drivers that show nothing: the game must not run an invisible window.
    for (const char* driver : {"", "offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        // An empty driver leaves SDL_VIDEODRIVER unset, so SDL chooses for itself. Exit code 1
        // marks a failure at run time, while 2 is kept for a bad command line.
        EXPECT_EQ(run({"--seed", "3"}, driver), 1);
        // The text is matched up to the opening bracket only, which leaves the reason inside it
        // free to differ between drivers.
        EXPECT_NE(output_.find("duelrun: cannot open a window ("), std::string::npos) << output_;
        EXPECT_NE(output_.find("run it in a desktop session, or under xvfb-run"), std::string::npos);
        EXPECT_TRUE(homeUntouched()) << "nothing is stored when the game cannot start";
    }
}

TEST_F(GameRun, AReplayPlaysInMemoryAndABadCodeIsOneLineAndExitOne) {
    FightStart start;
    for (int side = 0; side < 2; ++side) {
        auto man = makeHandle<BaseMan>();
        man->Where = side;
        man->isPlayerMan = side == 0;
        start.fighters[static_cast<std::size_t>(side)] = man;
    }
    start.random = {1, 2, 3, 4};
    start.replayable = true;
    const std::string shot = path("replay.png");
    ASSERT_EQ(run({"--replay", encodeFightCode(start), "--screenshot", shot, "--frames", "20"}), 0)
        << output_;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_TRUE(homeUntouched()) << "a replay keeps nothing";

    EXPECT_EQ(run({"--replay", "DR1-AAAA!"}), 1);
    EXPECT_EQ(output_, "duelrun: not a fight code: the code has a character that does not belong in it\n");
    EXPECT_TRUE(homeUntouched());
}

// The frame benchmark plays through at least one fight's end and the learn window (a fight lasts about two
// seconds of frames at x4), prints its one line of figures, and removes the store it saved into.
TEST_F(GameRun, BenchFramesPrintsItsFiguresAndLeavesNoStoreBehind) {
    ASSERT_EQ(run({"--bench-frames", "240"}), 0) << output_;
    EXPECT_TRUE(std::regex_match(
        output_, std::regex(R"(frames 240 mean [0-9.]+ ms p95 [0-9.]+ ms p99 [0-9.]+ ms max [0-9.]+ ms\n)")))
        << output_;
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "the benchmark's store is removed";
    EXPECT_TRUE(homeUntouched());
}

// make play asks for a display before it builds anything: without one it fails at once and names the remedy;
// a display whose socket is there passes.
TEST_F(GameRun, ThePlayDisplayCheckAnswersAtOnce) {
    const std::string script = DUELRUN_SOURCE_DIR "/scripts/check-display.sh";
    const auto check = [&](const std::string& env) {
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + env + " bash '" + script + "' >'" +
                                    path("check.txt") + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(path("check.txt"));
        std::stringstream text;
        text << in.rdbuf();
        output_ = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(check(""), 1);
    EXPECT_NE(output_.find("no display found"), std::string::npos) << output_;
    EXPECT_NE(output_.find("xvfb-run make play"), std::string::npos) << output_;
    EXPECT_EQ(check("DISPLAY=:7391"), 1);
    EXPECT_NE(output_.find("the display :7391 does not answer"), std::string::npos) << output_;
    EXPECT_EQ(check("XDG_RUNTIME_DIR='" + dir_.string() + "' WAYLAND_DISPLAY=absent-0"), 1);

    // A listening socket where the compositor would have it.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = path("wayland-test");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(fd, 1), 0);
    EXPECT_EQ(check("XDG_RUNTIME_DIR='" + dir_.string() + "' WAYLAND_DISPLAY=wayland-test"), 0) << output_;
    close(fd);
}
