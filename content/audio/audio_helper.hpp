// AudioHelper: short sound effects from a small pool of players, and one looping music player.
//
//   AudioHelper::Instance / SetBackend - the singleton component; where its players come from
//   AudioHelper::SetVolume            - the effect and the music volume together (0 mutes)
//   AudioHelper::SetGameVolume        - effect volume, applied to every effect player
//   AudioHelper::SetBackGroundMusicVolume - music volume, applied to the music player
//   AudioHelper::Play                 - play an effect once; the player used, or null for an empty name
//   AudioHelper::PlayBackGroundMusic  - loop a clip, fading in over music_fade_duration
//   AudioHelper::StopBackGroundMusic  - fade the music out (it keeps playing silently)
//   AudioHelper::StopAllMusic         - stop every player at once
//   AudioHelper::Effects / Music      - the effect players, oldest use first; the music player or null
//
// After kSilenceBeforeRest seconds in which no sound plays, the backend is told to rest: an open
// sound device costs a wake of its feeding thread many times a second, silence included.
//
// Pool rule: up to four players are kept without reuse; beyond four an idle one is reused (with
// `limite`, the oldest is cut); when all are busy a new one is added, so no effect is cut short.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "content/audio/audio_player.hpp"
#include "content/audio/sound_output.hpp"
#include "core/singleton_behaviour.hpp"

namespace GameFrame::Common {

class AudioHelper : public Base::SingletonBehaviour<AudioHelper> {
public:
    static constexpr float music_fade_duration = 1.0F;
    static constexpr std::size_t kKeptPlayers = 4;
    static constexpr float kSilenceBeforeRest = 5.0F;

    void SetBackend(std::shared_ptr<AudioBackend> backend) { backend_ = std::move(backend); }

    void SetVolume(float volume);
    void SetGameVolume(float volume);
    void SetBackGroundMusicVolume(float volume);
    AudioPlayer* Play(std::string_view fileName, bool limite = false);
    AudioPlayer* PlayBackGroundMusic(std::string_view fileName, std::function<void()> action = {});
    void StopBackGroundMusic(std::function<void()> action = {});
    void StopAllMusic();

    float GameVolume() const { return volume; }
    float BackGroundMusicVolume() const { return back_volume; }
    const std::vector<AudioPlayer*>& Effects() const { return audios; }
    AudioPlayer* Music() const { return back_music; }

protected:
    void OnDestroy() override;

private:
    AudioPlayer* GetSoundEffect(bool limite);
    AudioPlayer& CreatePlayer(std::string name);
    void FadeMusic(float to, std::function<void()> action);
    // (Re)starts the wait after which the device rests; `sounding` is how long the last sound lasts.
    void RestAfter(float sounding);

    // The defaults hold from construction, so settings applied before the first frame survive.
    float volume = 1;
    float back_volume = 1;
    AudioPlayer* back_music = nullptr;
    std::vector<AudioPlayer*> audios;
    std::shared_ptr<AudioBackend> backend_;
    zs::platform::WaitId restWait_ = 0;
};

}  // namespace GameFrame::Common
