#pragma once

#include <memory>
#include <string>

namespace platform {

// One playing voice of a clip.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    virtual void setVolume(float volume) = 0;
    virtual float volume() const = 0;
    virtual void setPitch(float pitch) = 0;
    virtual float pitch() const = 0;
};

// Makes sources for named clips (the scene's procedural sounds).
class Audio {
public:
    virtual ~Audio() = default;
    virtual std::unique_ptr<AudioSource> makeSource(const std::string& clip) = 0;
};

// Silent audio for headless runs: sources remember their state, so tests can read it.
class NullAudio : public Audio {
public:
    std::unique_ptr<AudioSource> makeSource(const std::string& clip) override;
};

}  // namespace platform
