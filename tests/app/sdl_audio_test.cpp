// The window's audio through SDL_mixer, on SDL's disk driver (which writes what it plays to a file), so
// the test hears what a player would without a sound card.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_audio.h"

namespace fs = std::filesystem;

namespace {

// The loudest 16-bit sample of the file.
int loudest(const std::string& path) {
    // A file that cannot be opened gives no bytes, and the result is then 0.
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int peak = 0;
    // Testing i + 1 rather than size() - 1 avoids unsigned wraparound on an empty file and skips
    // an odd last byte.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Low byte first; the unsigned casts stop a byte of 0x80 or more from sign-extending over
        // the other. Bytes 30 F8 make 0xF830, which is -2000 as 16 bits and counts as a peak of
        // 2000.
        const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                      (static_cast<unsigned char>(bytes[i + 1]) << 8));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

TEST(SdlAudio, MusicPlaysAtTheVolumeOfItsSourceAndLoops) {
    const std::string out =
        (fs::temp_directory_path() / ("duelrun_audio_" + std::to_string(getpid()) + ".raw")).string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        // As in the window: the scene's sources are made before the device opens, silent until it does.
        platform::sdl::SdlAudio audio;
        std::unique_ptr<platform::AudioSource> music = audio.makeSource("bgm_fight");
        std::unique_ptr<platform::AudioSource> gold = audio.makeSource("sfx_gold");
        music->setVolume(0.5f);
        music->play();
        EXPECT_FALSE(music->playing());
        ASSERT_TRUE(audio.start());
        music->play();
        gold->play();
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_TRUE(music->playing());
        music->stop();
        EXPECT_FALSE(music->playing());
    }
    EXPECT_GT(loudest(out), 2000);
    fs::remove(out);
}

TEST(SdlAudio, ASilentSourceAddsNothing) {
    const std::string out =
        (fs::temp_directory_path() / ("duelrun_silent_" + std::to_string(getpid()) + ".raw")).string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        platform::sdl::SdlAudio audio;
        ASSERT_TRUE(audio.start());
        std::unique_ptr<platform::AudioSource> music = audio.makeSource("bgm_main");
        music->setVolume(0.0f);
        music->play();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_TRUE(music->playing());
    }
    EXPECT_EQ(loudest(out), 0);
    fs::remove(out);
}

}  // namespace
