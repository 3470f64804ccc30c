// The audio service in a browser, for now without a mixer: always muted. Clips are refused as on a
// desktop without a decoder, so everything that plays a sound carries on silently.
#include "platform/audio/audio.hpp"
#include "platform/audio/mixer_session.hpp"

#include <algorithm>
#include <cmath>

namespace zs::platform::audio {

MixerSession::~MixerSession() = default;

AudioClip::AudioClip(std::shared_ptr<MixerSession> session, Mix_Chunk* chunk, std::string name, float length)
    : session_(std::move(session)), chunk_(chunk), name_(std::move(name)), length_(length)
{}

AudioClip::~AudioClip() = default;

std::unique_ptr<AudioSystem> AudioSystem::Open()
{
    return std::unique_ptr<AudioSystem>(new AudioSystem(std::make_shared<MixerSession>()));
}

bool AudioSystem::IsMuted() const { return true; }

bool AudioSystem::Rest() { return true; }

bool AudioSystem::IsResting() const { return true; }

Result<std::shared_ptr<AudioClip>> AudioSystem::LoadClip(const std::vector<std::uint8_t>&, std::string name)
{
    return Fail(Errc::Unavailable, "no sound in the browser version: " + name + " is not decoded");
}

std::unique_ptr<AudioSource> AudioSystem::CreateSource()
{
    return std::unique_ptr<AudioSource>(new AudioSource(session_));
}

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }

void AudioSource::SetVolume(float volume) { volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

void AudioSource::Play() {}

void AudioSource::Stop() {}

bool AudioSource::IsPlaying() const { return false; }

}  // namespace zs::platform::audio
