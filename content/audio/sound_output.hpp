// What AudioHelper needs of a sound device: players of one clip at a time, made by a backend.
//
//   SoundOutput         - one player: clip by asset name and its length, loop, volume, play, stop, playing
//   AudioBackend        - makes players (the mixer in the game, fakes in tests); Rest lets the device
//                         sleep while nothing plays (the next Play wakes it)
//   MakeMixerBackend    - the backend on the platform's mixer, clips read through LoaderHelper
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace GameFrame::Common {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // False when the asset is missing or is not a sound; the player then plays nothing.
    virtual bool SetClip(std::string_view fileName) = 0;
    // Seconds of the clip set; 0 without one.
    virtual float ClipLength() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual bool Loop() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::unique_ptr<SoundOutput> CreateOutput() = 0;
    // False when a sound still plays; the device then stays awake.
    virtual bool Rest() { return true; }
};

std::shared_ptr<AudioBackend> MakeMixerBackend();

}  // namespace GameFrame::Common
