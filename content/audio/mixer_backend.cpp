// The mixer backend: one audio system for the process, each clip decoded once and shared by its players.
#include <map>

#include "content/audio/sound_output.hpp"
#include "content/loader_helper.hpp"
#include "platform/audio/audio.hpp"
#include "platform/log.hpp"

namespace GameFrame::Common {
namespace {

namespace audio = zs::platform::audio;

// Connects sound players to the platform mixer. The backend makes outputs that share one cache,
// and the cache owns the audio system and the clips decoded so far. Setting a clip on an output
// looks it up in the cache, which on first use loads the asset's bytes and decodes them; the
// output's own source then plays it.
class ClipCache {
public:
    ClipCache() : system_(audio::AudioSystem::Open()) {}

    audio::AudioSystem& System() { return *system_; }

    // The clip of an asset, or null; a miss is remembered so it is reported once.
    std::shared_ptr<audio::AudioClip> Get(std::string_view fileName)
    {
        if (auto cached = clips_.find(fileName); cached != clips_.end()) {
            return cached->second;
        }
        std::shared_ptr<audio::AudioClip> clip;
        if (auto asset = LoaderHelper::Instance().FindAsset(fileName)) {
            auto loaded = system_->LoadClip(asset->bytes, std::string(fileName));
            if (loaded) {
                clip = std::move(loaded).Value();
            } else {
                zs::platform::log::Warning("the sound " + std::string(fileName) +
                                           " cannot be played: " + loaded.GetError().message);
            }
        }
        // Null is stored too when the asset was not found or did not decode, so later requests for
        // that name return at once without another lookup or warning.
        clips_.emplace(std::string(fileName), clip);
        return clip;
    }

private:
    // Declared before clips_, so it is destroyed after the cache has let go of its clips.
    std::unique_ptr<audio::AudioSystem> system_;
    std::map<std::string, std::shared_ptr<audio::AudioClip>, std::less<>> clips_;
};

class MixerOutput final : public SoundOutput {
public:
    // clips_ is declared before source_, so it is already set when the source is created from its
    // system. On destruction the source goes first, while the shared cache still keeps that system
    // alive.
    MixerOutput(std::shared_ptr<ClipCache> clips) : clips_(std::move(clips)), source_(clips_->System().CreateSource())
    {}

    bool SetClip(std::string_view fileName) override
    {
        auto clip = clips_->Get(fileName);
        // A null clip is passed on as well, so a failed name replaces the earlier clip and Play
        // then does nothing.
        source_->SetClip(clip);
        return clip != nullptr;
    }
    float ClipLength() const override { return source_->Clip() ? source_->Clip()->Length() : 0.0F; }
    void SetLoop(bool loop) override { source_->SetLoop(loop); }
    bool Loop() const override { return source_->Loop(); }
    void SetVolume(float volume) override { source_->SetVolume(volume); }
    float Volume() const override { return source_->Volume(); }
    void Play() override
    {
        if (source_->Clip()) {
            source_->Play();
        }
    }
    void Stop() override { source_->Stop(); }
    bool IsPlaying() const override { return source_->IsPlaying(); }

private:
    std::shared_ptr<ClipCache> clips_;
    std::unique_ptr<audio::AudioSource> source_;
};

class MixerBackend final : public AudioBackend {
public:
    std::unique_ptr<SoundOutput> CreateOutput() override { return std::make_unique<MixerOutput>(clips_); }
    bool Rest() override { return clips_->System().Rest(); }

private:
    // The audio system is opened here, as the backend is constructed. Each output holds a share of
    // the cache and can outlive the backend.
    std::shared_ptr<ClipCache> clips_ = std::make_shared<ClipCache>();
};

}  // namespace

std::shared_ptr<AudioBackend> MakeMixerBackend() { return std::make_shared<MixerBackend>(); }

}  // namespace GameFrame::Common
