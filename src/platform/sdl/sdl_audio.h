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
class SdlAudio : public Audio {
public:
    // Opens the audio device, or gives nullptr after one warning line, so the caller falls back to silence.
    static std::unique_ptr<SdlAudio> open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::unique_ptr<AudioSource> makeSource(const std::string& clip) override;
    // The clip at a pitch (quantised to steps of 0.05); nullptr for a pitch of zero.
    Mix_Chunk* chunk(const std::string& clip, float pitch);

private:
    SdlAudio(int rate, int channels) : rate_(rate), channels_(channels) {}
    struct Pcm {
        std::vector<Sint16> samples;
        Mix_Chunk* chunk = nullptr;
    };

    int rate_;
    int channels_;
    std::map<std::string, std::vector<float>> clips_;
    std::map<std::pair<std::string, int>, Pcm> chunks_;
};

}  // namespace platform::sdl
