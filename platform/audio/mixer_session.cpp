// Opening SDL_mixer: the real device first, SDL's silent "dummy" device when there is none.
#include "platform/audio/mixer_session.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/log.hpp"

namespace zs::platform::audio {
namespace {

// Keeps one SDL_mixer device for the whole process and closes it when its last user lets go. The
// first opening tries the real device, then the silent one, and records the format obtained, which
// later reopenings ask for exactly. A session moves between awake and resting: Rest closes the
// device but keeps the format and the channel count, and Wake restores both. FreeChannel expects
// an awake device, so callers wake it first.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kMixChannels = 16;

// With no allowed changes SDL converts to the asked format itself, so a reopened device
// always matches the clips already decoded.
bool OpenMixer(const MixerFormat& wanted, int allowedChanges)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudioDevice(wanted.frequency, wanted.format, wanted.channels, kChunkSize, nullptr, allowedChanges) !=
        0) {
        // Balances the init above, since SDL counts subsystem starts and stops.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool OpenSilentMixer(const MixerFormat& wanted, int allowedChanges)
{
    // The silent device decodes like a real one, so clip lengths stay right.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = OpenMixer(wanted, allowedChanges);
    // Left in place, the hint would send later openings to the silent driver too.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

void CloseMixer()
{
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    // Also ends the driver's own threads (some poll for hot-plugged devices).
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerFormat OpenedFormat()
{
    MixerFormat opened;
    if (Mix_QuerySpec(&opened.frequency, &opened.format, &opened.channels) == 0) {
        // An all-zero format makes the byte rate 0, which clip loading checks before dividing.
        return {};
    }
    return opened;
}

}  // namespace

std::shared_ptr<MixerSession> MixerSession::Acquire()
{
    // A weak pointer, so this static does not itself keep the device open; once the last user is
    // gone, the next call builds a new session.
    static std::weak_ptr<MixerSession> current;
    if (auto session = current.lock()) {
        return session;
    }
    auto session = std::make_shared<MixerSession>();
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    const MixerFormat wanted{kFrequency, MIX_DEFAULT_FORMAT, kChannels};
    constexpr int kAnyRateOrLayout = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
    if (OpenMixer(wanted, kAnyRateOrLayout)) {
        session->open = true;
        session->muted = false;
    } else {
        log::Warning(std::string("no sound device, running muted: ") + SDL_GetError());
        session->open = OpenSilentMixer(wanted, kAnyRateOrLayout);
        if (!session->open) {
            log::Error(std::string("cannot decode sounds: ") + SDL_GetError());
        }
    }
    if (session->open) {
        Mix_AllocateChannels(kMixChannels);
        session->channelOwners.assign(kMixChannels, nullptr);
        session->mixFormat = OpenedFormat();
        const MixerFormat& f = session->mixFormat;
        // At 44100 Hz, 2 channels and 16 bits this is 44100 * 2 * 2 = 176400. The device may have
        // chosen another rate or layout, so the opened format is used, not the wanted one.
        session->bytesPerSecond = static_cast<double>(f.frequency) * f.channels * (SDL_AUDIO_BITSIZE(f.format) / 8);
    }
    current = session;
    return session;
}

MixerSession::~MixerSession()
{
    // A resting session has already closed its device, and closing again would unbalance SDL's
    // counts.
    if (open && !resting) {
        CloseMixer();
    }
    Mix_Quit();
}

bool MixerSession::Rest()
{
    if (!open || resting) {
        return true;
    }
    if (Mix_Playing(-1) != 0) {
        return false;
    }
    CloseMixer();
    // Owners are forgotten but the size stays, as Wake reads the channel count from it.
    channelOwners.assign(channelOwners.size(), nullptr);
    resting = true;
    return true;
}

bool MixerSession::Wake()
{
    if (!open || !resting) {
        return open;
    }
    // A session that began muted wakes on the silent device again, so its muted flag stays true to
    // the device in use.
    const bool opened = muted ? OpenSilentMixer(mixFormat, 0) : OpenMixer(mixFormat, 0);
    if (!opened) {
        // Stays resting: each later sound tries again (the device may come back).
        if (!wakeFailed) {
            log::Warning(std::string("the sound device did not open again: ") + SDL_GetError());
        }
        wakeFailed = true;
        return false;
    }
    wakeFailed = false;
    Mix_AllocateChannels(static_cast<int>(channelOwners.size()));
    resting = false;
    return true;
}

int MixerSession::FreeChannel()
{
    for (std::size_t i = 0; i < channelOwners.size(); ++i) {
        if (Mix_Playing(static_cast<int>(i)) == 0) {
            return static_cast<int>(i);
        }
    }
    // With all 16 channels busy this asks for 32 and returns 16, the first new index. The table
    // grows to match, so each channel keeps an owner slot.
    const int grown = Mix_AllocateChannels(static_cast<int>(channelOwners.size()) * 2);
    if (grown <= static_cast<int>(channelOwners.size())) {
        return -1;
    }
    const int first = static_cast<int>(channelOwners.size());
    channelOwners.resize(static_cast<std::size_t>(grown), nullptr);
    return first;
}

}  // namespace zs::platform::audio
