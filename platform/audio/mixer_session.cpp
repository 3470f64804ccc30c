// Opening SDL_mixer: the real device first, SDL's silent "dummy" device when there is none.
#include "platform/audio/mixer_session.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/log.hpp"

namespace zs::platform::audio {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kMixChannels = 16;

bool OpenMixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void ComputeRate(MixerSession& session)
{
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        session.bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    }
}

}  // namespace

std::shared_ptr<MixerSession> MixerSession::Acquire()
{
    static std::weak_ptr<MixerSession> current;
    if (auto session = current.lock()) {
        return session;
    }
    auto session = std::make_shared<MixerSession>();
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (OpenMixer()) {
        session->open = true;
        session->muted = false;
    } else {
        log::Warning(std::string("no sound device, running muted: ") + SDL_GetError());
        // The silent device decodes like a real one, so clip lengths stay right.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        session->open = OpenMixer();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!session->open) {
            log::Error(std::string("cannot decode sounds: ") + SDL_GetError());
        }
    }
    if (session->open) {
        Mix_AllocateChannels(kMixChannels);
        session->channelOwners.assign(kMixChannels, nullptr);
        ComputeRate(*session);
    }
    current = session;
    return session;
}

MixerSession::~MixerSession()
{
    if (open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

int MixerSession::FreeChannel()
{
    for (std::size_t i = 0; i < channelOwners.size(); ++i) {
        if (Mix_Playing(static_cast<int>(i)) == 0) {
            return static_cast<int>(i);
        }
    }
    const int grown = Mix_AllocateChannels(static_cast<int>(channelOwners.size()) * 2);
    if (grown <= static_cast<int>(channelOwners.size())) {
        return -1;
    }
    const int first = static_cast<int>(channelOwners.size());
    channelOwners.resize(static_cast<std::size_t>(grown), nullptr);
    return first;
}

}  // namespace zs::platform::audio
