// Sound: the index of the audio service (SDL2_mixer).
//
//   AudioSystem::Open     - open the sound device; without one, a silent device so clips still load
//   AudioSystem::IsMuted  - true when there is no sound device: sources then never play
//   AudioSystem::LoadClip - decode a WAV, MP3 or OGG held in memory
//   AudioSystem::CreateSource - a player of one clip at a time
//   AudioSystem::Rest     - close the device while nothing plays; the next sound or load opens it again
//   AudioClip::Length     - the clip's length in seconds
//   AudioSource::SetClip / SetLoop / SetVolume - what it plays, looping or once, how loud (0..1)
//   AudioSource::Play / Stop / IsPlaying - start from the beginning, stop, whether it is sounding
//
// Main thread only. Clips and sources keep the device open while they exist.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/result.hpp"

struct Mix_Chunk;

namespace zs::platform::audio {

struct MixerSession;

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }

private:
    friend class AudioSystem;
    friend class AudioSource;
    AudioClip(std::shared_ptr<MixerSession> session, Mix_Chunk* chunk, std::string name, float length);

    std::shared_ptr<MixerSession> session_;
    Mix_Chunk* chunk_;
    std::string name_;
    float length_;
};

class AudioSource {
public:
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    friend class AudioSystem;
    explicit AudioSource(std::shared_ptr<MixerSession> session) : session_(std::move(session)) {}

    std::shared_ptr<MixerSession> session_;
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    int channel_ = -1;
};

class AudioSystem {
public:
    // Never fails: at worst the system is muted and cannot decode (LoadClip then says Unavailable).
    static std::unique_ptr<AudioSystem> Open();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool IsMuted() const;
    Result<std::shared_ptr<AudioClip>> LoadClip(const std::vector<std::uint8_t>& bytes, std::string name);
    std::unique_ptr<AudioSource> CreateSource();
    // False when a sound is still playing, and the device stays open.
    bool Rest();
    bool IsResting() const;

private:
    explicit AudioSystem(std::shared_ptr<MixerSession> session) : session_(std::move(session)) {}
    std::shared_ptr<MixerSession> session_;
};

}  // namespace zs::platform::audio
