// AudioSystem, AudioClip and AudioSource over the shared mixer session.
#include "platform/audio/audio.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer_session.hpp"

namespace zs::platform::audio {

// Decodes sounds into clips and plays them through sources, all sharing one mixer session that
// holds the device state and a table of channel owners. A source remembers the channel it last
// started, but that channel counts as its own only while the table still names it, because a
// finished channel can go to another source. Loading and playing both wake a resting device first.
AudioClip::AudioClip(std::shared_ptr<MixerSession> session, Mix_Chunk* chunk, std::string name, float length)
    : session_(std::move(session)), chunk_(chunk), name_(std::move(name)), length_(length)
{}

AudioClip::~AudioClip() { Mix_FreeChunk(chunk_); }

std::unique_ptr<AudioSystem> AudioSystem::Open()
{
    return std::unique_ptr<AudioSystem>(new AudioSystem(MixerSession::Acquire()));
}

bool AudioSystem::IsMuted() const { return session_->muted; }

bool AudioSystem::Rest() { return session_->Rest(); }

bool AudioSystem::IsResting() const { return session_->resting; }

Result<std::shared_ptr<AudioClip>> AudioSystem::LoadClip(const std::vector<std::uint8_t>& bytes, std::string name)
{
    if (!session_->open) {
        return Fail(Errc::Unavailable, "cannot load '" + name + "': no sound decoder");
    }
    if (bytes.empty()) {
        return Fail(Errc::Corrupt, "cannot load '" + name + "': no bytes");
    }
    // Decoding converts to the device's format, which needs the device open.
    if (!session_->Wake()) {
        return Fail(Errc::Unavailable, "cannot load '" + name + "': the sound device did not open");
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to the mixer, which closes it whether or not decoding works.
    Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (chunk == nullptr) {
        return Fail(Errc::Corrupt, "cannot load '" + name + "': " + Mix_GetError());
    }
    // Decoded bytes over the device's byte rate: 352800 bytes at 176400 per second give 2 seconds.
    // A rate of 0 means the format could not be queried, and the length is then 0.
    const float length = session_->bytesPerSecond > 0 ? static_cast<float>(chunk->alen / session_->bytesPerSecond)
                                                      : 0.0f;
    return std::shared_ptr<AudioClip>(new AudioClip(session_, chunk, std::move(name), length));
}

std::unique_ptr<AudioSource> AudioSystem::CreateSource()
{
    return std::unique_ptr<AudioSource>(new AudioSource(session_));
}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    // The finite check comes first because a NaN would pass through clamp unchanged. A volume of
    // 0.5 becomes 64 on the mixer's scale of 128.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (IsPlaying()) {
        Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    }
}

void AudioSource::Play()
{
    Stop();
    if (session_->muted || !clip_ || !session_->Wake()) {
        return;
    }
    const int channel = session_->FreeChannel();
    if (channel < 0) {
        return;
    }
    // A channel keeps the volume of its previous user, so it is set before the sound starts.
    Mix_Volume(channel, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, clip_->chunk_, loop_ ? -1 : 0) == channel) {
        channel_ = channel;
        session_->channelOwners[static_cast<std::size_t>(channel)] = this;
    }
}

void AudioSource::Stop()
{
    if (IsPlaying()) {
        Mix_HaltChannel(channel_);
    }
    // Clears the table entry only if it is still ours; otherwise another source has taken the
    // channel and must keep it.
    if (channel_ >= 0 && session_->channelOwners[static_cast<std::size_t>(channel_)] == this) {
        session_->channelOwners[static_cast<std::size_t>(channel_)] = nullptr;
    }
    channel_ = -1;
}

bool AudioSource::IsPlaying() const
{
    // The order matters: a channel of -1 must be ruled out before it indexes the table.
    return channel_ >= 0 && !session_->resting && session_->channelOwners[static_cast<std::size_t>(channel_)] == this &&
           Mix_Playing(channel_) != 0;
}

}  // namespace zs::platform::audio
