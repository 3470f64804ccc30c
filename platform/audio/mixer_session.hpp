// The open SDL_mixer device shared by the audio system, its clips and its sources (internal).
#pragma once

#include <memory>
#include <vector>

namespace zs::platform::audio {

class AudioSource;

struct MixerSession {
    bool open = false;   // SDL_mixer is open (on the real device or the silent one)
    bool muted = true;   // no real device: nothing is played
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
};

}  // namespace zs::platform::audio
