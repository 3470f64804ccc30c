// The audio service in a browser: the page's Web Audio (browser.js) plays the game's clips, which
// the browser decodes itself (no decoder in the download). Browsers let a page sound only after
// the player's first touch or key, so the page makes its audio context then; a sound asked for
// before that is not heard. While nothing plays the context is suspended, which stops the
// browser's audio thread, as the desktop closes its device.
#include "platform/audio/audio.hpp"
#include "platform/audio/mixer_session.hpp"
#include "platform/web/browser_calls.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace zs::platform::audio {
namespace {

int IdOf(const void* owner) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(owner)); }

std::uint32_t Word(const std::uint8_t* at)
{
    return std::uint32_t{at[0]} | (std::uint32_t{at[1]} << 8U) | (std::uint32_t{at[2]} << 16U) |
           (std::uint32_t{at[3]} << 24U);
}

// The length of a RIFF WAVE clip from its header (the data chunk's size over the byte rate); 0
// for anything else, whose length the game then does not wait for.
float WaveLength(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return 0.0F;
    }
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view name(reinterpret_cast<const char*>(bytes.data() + at), 4);
        const std::uint32_t size = Word(bytes.data() + at + 4);
        if (name == "fmt " && size >= 12 && at + 20 <= bytes.size()) {
            byteRate = Word(bytes.data() + at + 16);
        }
        if (name == "data") {
            const std::size_t held = std::min<std::size_t>(size, bytes.size() - at - 8);
            return byteRate > 0 ? static_cast<float>(held) / static_cast<float>(byteRate) : 0.0F;
        }
        at += 8 + size + (size & 1U);
    }
    return 0.0F;
}

}  // namespace

MixerSession::~MixerSession() = default;

AudioClip::AudioClip(std::shared_ptr<MixerSession> session, Mix_Chunk* chunk, std::string name, float length)
    : session_(std::move(session)), chunk_(chunk), name_(std::move(name)), length_(length)
{}

AudioClip::~AudioClip() { zs_audio_forget(IdOf(this)); }

std::unique_ptr<AudioSystem> AudioSystem::Open()
{
    auto session = std::make_shared<MixerSession>();
    session->open = true;
    session->muted = zs_audio_available() == 0;
    session->resting = true;
    return std::unique_ptr<AudioSystem>(new AudioSystem(std::move(session)));
}

bool AudioSystem::IsMuted() const { return session_->muted; }

bool AudioSystem::Rest()
{
    session_->resting = zs_audio_rest() != 0;
    return session_->resting;
}

bool AudioSystem::IsResting() const { return session_->resting; }

Result<std::shared_ptr<AudioClip>> AudioSystem::LoadClip(const std::vector<std::uint8_t>& bytes, std::string name)
{
    if (session_->muted) {
        return Fail(Errc::Unavailable, "this browser has no Web Audio: " + name + " is not played");
    }
    if (bytes.empty()) {
        return Fail(Errc::Corrupt, name + " is empty");
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(session_, nullptr, std::move(name), WaveLength(bytes)));
    zs_audio_keep(IdOf(clip.get()), bytes.data(), static_cast<int>(bytes.size()));
    return clip;
}

std::unique_ptr<AudioSource> AudioSystem::CreateSource()
{
    return std::unique_ptr<AudioSource>(new AudioSource(session_));
}

AudioSource::~AudioSource() { zs_audio_stop(IdOf(this)); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    zs_audio_volume(IdOf(this), volume_);
}

void AudioSource::Play()
{
    // A one-shot clip at no volume (the sound setting off) would only wake the audio thread.
    if (clip_ == nullptr || session_->muted || (volume_ <= 0.0F && !loop_)) {
        return;
    }
    session_->resting = false;
    zs_audio_play(IdOf(this), IdOf(clip_.get()), loop_ ? 1 : 0, volume_);
}

void AudioSource::Stop() { zs_audio_stop(IdOf(this)); }

bool AudioSource::IsPlaying() const { return zs_audio_playing(IdOf(this)) != 0; }

}  // namespace zs::platform::audio
