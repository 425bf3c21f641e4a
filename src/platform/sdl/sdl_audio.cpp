#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/clip_synth.h"
#include "platform/log.h"

namespace platform::sdl {

namespace {

constexpr int kVoices = 32;

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// ALSA's library prints its own lines for a machine without a sound card before SDL gives up on it; the one
// line that matters is ours. SDL loads the library at run time, so its error handler is set the same way.
void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

void quietSoundLibrary() {
    using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
    static void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsa);
}
#else
void quietSoundLibrary() {}
#endif

// One voice of a clip. Pitch takes effect at the next play; volume at once.
class SdlSource : public AudioSource {
public:
    SdlSource(SdlAudio& audio, std::string clip) : audio_(audio), clip_(std::move(clip)) {}

    void play() override {
        stop();
        Mix_Chunk* chunk = audio_.chunk(clip_, pitch_);
        if (!chunk) return;
        // Group -1 means all channels. With none free, the longest-playing one is halted to make
        // room.
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) {
            channel = Mix_GroupOldest(-1);
            if (channel < 0) return;
            Mix_HaltChannel(channel);
        }
        Mix_Volume(channel, mixVolume());
        // A loop count of -1 repeats a music clip until it is halted; 0 plays any other clip once.
        channel_ = Mix_PlayChannel(channel, chunk, isMusicClip(clip_) ? -1 : 0);
        chunk_ = channel_ >= 0 ? chunk : nullptr;
    }
    void stop() override {
        if (playing()) Mix_HaltChannel(channel_);
        channel_ = -1;
        chunk_ = nullptr;
    }
    // The channel is still ours only while it plays our chunk; another source may have taken it over.
    // A source that never played has no channel, so nothing here asks an unopened mixer.
    bool playing() const override {
        return channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_;
    }
    void setVolume(float volume) override {
        volume_ = std::clamp(volume, 0.0f, 1.0f);
        if (playing()) Mix_Volume(channel_, mixVolume());
    }
    float volume() const override { return volume_; }
    void setPitch(float pitch) override { pitch_ = pitch; }
    float pitch() const override { return pitch_; }

private:
    // A volume of 0.5 becomes 64 of SDL_mixer's 128.
    int mixVolume() const { return static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)); }

    SdlAudio& audio_;
    std::string clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    int channel_ = -1;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace

bool SdlAudio::start() {
    if (started_) return true;
    quietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        logWarning(std::string("no sound (") + SDL_GetError() + "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate_, &format, &channels);
    if (format != AUDIO_S16SYS) {
        logWarning("no sound (the audio device has no 16-bit output); the game plays silently");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    channels_ = std::max(channels, 1);
    Mix_AllocateChannels(kVoices);
    started_ = true;
    return true;
}

SdlAudio::~SdlAudio() {
    if (!started_) return;
    Mix_HaltChannel(-1);
    for (auto& [key, pcm] : chunks_)
        Mix_FreeChunk(pcm.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioSource> SdlAudio::makeSource(const std::string& clip) {
    return std::make_unique<SdlSource>(*this, clip);
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip, float pitch) {
    if (!started_) return nullptr;
    int step = static_cast<int>(std::lround(pitch * 20));
    if (step == 0) return nullptr;
    auto key = std::make_pair(clip, step);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk;

    auto base = clips_.find(clip);
    if (base == clips_.end()) base = clips_.emplace(clip, synthesizeClip(clip, rate_)).first;
    std::vector<float> mono = pitched(base->second, static_cast<float>(step) / 20);
    Pcm pcm;
    pcm.samples.reserve(mono.size() * static_cast<std::size_t>(channels_));
    for (float s : mono) {
        auto value = static_cast<Sint16>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        pcm.samples.insert(pcm.samples.end(), static_cast<std::size_t>(channels_), value);
    }
    if (pcm.samples.empty()) return nullptr;
    // The chunk borrows the samples, which stay in the cache as long as the device is open.
    pcm.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.samples.data()),
                                  static_cast<Uint32>(pcm.samples.size() * sizeof(Sint16)));
    return chunks_.emplace(std::move(key), std::move(pcm)).first->second.chunk;
}

}  // namespace platform::sdl
