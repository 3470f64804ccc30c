// AudioPlayer: the component of an "Audio Source" element, playing one clip through a SoundOutput.
//
//   AudioPlayer::SetClip / ClipLength / SetLoop / SetVolume / Play / Stop / IsPlaying / Loop / Volume / ClipName
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/audio/sound_output.hpp"
#include "platform/view/component.hpp"

namespace GameFrame::Common {

class AudioPlayer : public zs::platform::Component {
public:
    explicit AudioPlayer(std::unique_ptr<SoundOutput> output) : output_(std::move(output)) {}

    bool SetClip(std::string_view fileName);
    const std::string& ClipName() const { return clip_; }
    // Seconds of the clip (0 when none is set or it could not be read).
    float ClipLength() const { return output_->ClipLength(); }
    void SetLoop(bool loop) { output_->SetLoop(loop); }
    bool Loop() const { return output_->Loop(); }
    void SetVolume(float volume) { output_->SetVolume(volume); }
    float Volume() const { return output_->Volume(); }
    void Play() { output_->Play(); }
    void Stop() { output_->Stop(); }
    bool IsPlaying() const { return output_->IsPlaying(); }

protected:
    // A destroyed player falls silent at once rather than when its clip ends.
    void OnDestroy() override { output_->Stop(); }

private:
    std::unique_ptr<SoundOutput> output_;
    std::string clip_;
};

}  // namespace GameFrame::Common
