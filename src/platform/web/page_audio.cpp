#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/clip_synth.h"
#include "platform/web/browser.h"

namespace platform::web {

namespace {

// The page's mixer (web/audio.js, web/audio_worklet.js): clips by number, voices by handle.
EM_JS(int, pageAudioOpen, (), { return Module.duelrunAudio ? Module.duelrunAudio.open() : 0; });
EM_JS(void, pageAudioDefineClip, (int clip, const float* samples, int count),
      { Module.duelrunAudio.defineClip(clip, HEAPF32.slice(samples >> 2, (samples >> 2) + count)); });
EM_JS(int, pageAudioPlay, (int clip, double gain, int loop),
      { return Module.duelrunAudio.play(clip, gain, loop ? true : false); });
EM_JS(void, pageAudioStop, (int voice), { Module.duelrunAudio.stop(voice); });
EM_JS(void, pageAudioSetGain, (int voice, double gain), { Module.duelrunAudio.setGain(voice, gain); });
EM_JS(int, pageAudioPlaying, (int voice), { return Module.duelrunAudio.playing(voice) ? 1 : 0; });

// What the desktop's mixer makes of a volume: steps of 1/128.
double gainOf(float volume) {
    return static_cast<double>(std::lround(volume * 128.0f)) / 128.0;
}

// The clips, synthesised as the window synthesises them and handed to the page once per pitch.
class PageAudio : public Audio {
public:
    explicit PageAudio(int rate) : rate_(rate) {}
    std::unique_ptr<AudioSource> makeSource(const std::string& clip) override;

    // The page's number for the clip at a pitch (quantised to steps of 0.05); -1 for a pitch of zero or
    // an empty clip.
    int clip(const std::string& name, float pitch) {
        const int step = static_cast<int>(std::lround(pitch * 20));
        if (step == 0) return -1;
        auto key = std::make_pair(name, step);
        if (auto it = numbers_.find(key); it != numbers_.end()) return it->second;
        auto base = clips_.find(name);
        if (base == clips_.end()) base = clips_.emplace(name, synthesizeClip(name, rate_)).first;
        std::vector<float> samples = pitched(base->second, static_cast<float>(step) / 20);
        // The 16-bit samples the window plays, as the browser's mixer takes them.
        for (float& s : samples)
            s = static_cast<float>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)) / 32768.0f;
        // An empty clip plays nothing, as in the window.
        int number = -1;
        if (!samples.empty()) {
            number = next_++;
            pageAudioDefineClip(number, samples.data(), static_cast<int>(samples.size()));
        }
        numbers_.emplace(std::move(key), number);
        return number;
    }

private:
    int rate_;
    std::map<std::string, std::vector<float>> clips_;
    std::map<std::pair<std::string, int>, int> numbers_;
    int next_ = 0;
};

// One voice of a clip. Pitch takes effect at the next play; volume at once.
class PageSource : public AudioSource {
public:
    PageSource(PageAudio& audio, std::string clip) : audio_(audio), clip_(std::move(clip)) {}

    void play() override {
        stop();
        const int clip = audio_.clip(clip_, pitch_);
        if (clip < 0) return;
        voice_ = pageAudioPlay(clip, gainOf(volume_), isMusicClip(clip_) ? 1 : 0);
    }
    void stop() override {
        if (playing()) pageAudioStop(voice_);
        voice_ = -1;
    }
    // The voice is still ours only while it plays what we started; another source may have taken it over.
    bool playing() const override { return voice_ >= 0 && pageAudioPlaying(voice_) != 0; }
    void setVolume(float volume) override {
        volume_ = std::clamp(volume, 0.0f, 1.0f);
        if (playing()) pageAudioSetGain(voice_, gainOf(volume_));
    }
    float volume() const override { return volume_; }
    void setPitch(float pitch) override { pitch_ = pitch; }
    float pitch() const override { return pitch_; }

private:
    PageAudio& audio_;
    std::string clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    int voice_ = -1;
};

std::unique_ptr<AudioSource> PageAudio::makeSource(const std::string& clip) {
    return std::make_unique<PageSource>(*this, clip);
}

}  // namespace

std::unique_ptr<Audio> openPageAudio() {
    const int rate = pageAudioOpen();
    if (rate <= 0) return nullptr;
    return std::make_unique<PageAudio>(rate);
}

}  // namespace platform::web
