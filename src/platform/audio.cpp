/*
 * Stands in for sound output with sources that store their settings and play nothing; makeSource
 * ignores the clip name and gives each call its own source.
 */
#include "platform/audio.h"

namespace platform {

namespace {

// A silent voice: it only remembers what it was told.
class NullSource : public AudioSource {
public:
    // No clip ever runs out here, so this stays true until stop.
    void play() override { playing_ = true; }
    void stop() override { playing_ = false; }
    bool playing() const override { return playing_; }
    void setVolume(float volume) override { volume_ = volume; }
    float volume() const override { return volume_; }
    void setPitch(float pitch) override { pitch_ = pitch; }
    float pitch() const override { return pitch_; }

private:
    bool playing_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
};

}  // namespace

std::unique_ptr<AudioSource> NullAudio::makeSource(const std::string&) {
    return std::make_unique<NullSource>();
}

}  // namespace platform
