#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"

namespace platform::sdl {

// Audio through SDL_mixer. Clips are procedural (see clip_synth.h), made once per clip and pitch.
// Every source plays on a mixer channel of its own choosing; the oldest voice gives way when all are busy.
// Sources can be made before the device is opened (the scene is built first, so that a store that cannot
// be opened is reported before the sound library is woken); until then, and without a device, they are
// silent.
class SdlAudio : public Audio {
public:
    SdlAudio() = default;
    // Opens the audio device; false after one warning line when there is none, and the game plays silently.
    bool start();
    bool started() const { return started_; }
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::unique_ptr<AudioSource> makeSource(const std::string& clip) override;
    // The clip at a pitch (quantised to steps of 0.05); nullptr for a pitch of zero.
    Mix_Chunk* chunk(const std::string& clip, float pitch);

private:
    struct Pcm {
        std::vector<Sint16> samples;
        Mix_Chunk* chunk = nullptr;
    };

    bool started_ = false;
    int rate_ = 0;
    int channels_ = 1;
    std::map<std::string, std::vector<float>> clips_;
    std::map<std::pair<std::string, int>, Pcm> chunks_;
};

}  // namespace platform::sdl
