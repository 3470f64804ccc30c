// The open SDL_mixer device shared by the audio system, its clips and its sources (internal).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zs::platform::audio {

class AudioSource;

// The device's sample format, kept from the first opening so that clips decoded for it stay
// right when the device is opened again after a rest.
struct MixerFormat {
    int frequency = 0;
    std::uint16_t format = 0;
    int channels = 0;
};

struct MixerSession {
    bool open = false;        // SDL_mixer has a device (the real one or the silent one)
    bool muted = true;        // no real device (the silent one is used): nothing is played
    bool resting = false;     // the device is closed until the next sound needs it
    bool wakeFailed = false;  // reported once until a wake succeeds
    MixerFormat mixFormat;
    double bytesPerSecond = 0;
    std::vector<const AudioSource*> channelOwners;  // which source last started each channel

    MixerSession() = default;
    ~MixerSession();
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    // The one session of the process, opened on first use and closed with its last user.
    static std::shared_ptr<MixerSession> Acquire();
    // A channel that is not playing, growing the channel count when all are busy; -1 if none.
    int FreeChannel();
    // Closes the device while nothing plays: SDL feeds an open device from its own thread many
    // times a second, silence included. False when a sound is playing (the device stays open).
    bool Rest();
    // Opens the device again after a rest, in the same format; false when it cannot be opened.
    bool Wake();
};

}  // namespace zs::platform::audio
