// AudioHelper: the effect pool, the music fades and the volumes.
#include "content/audio/audio_helper.hpp"

#include <algorithm>

#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"

namespace GameFrame::Common {

// Plays effects from a pool of reusable players and music from one separate looping player, all
// created as children of this element on a shared backend. The pool is ordered by use, oldest
// first, and that order decides which player is taken next. Starting an effect or music restarts a
// single wait, after which the backend is asked to rest.
void AudioHelper::SetVolume(float value)
{
    SetGameVolume(value);
    SetBackGroundMusicVolume(value);
}

void AudioHelper::SetGameVolume(float value)
{
    // Kept as well as applied, because Play sets it again on whichever player it takes, including
    // a newly made one.
    volume = value;
    for (AudioPlayer* player : audios) {
        player->SetVolume(value);
    }
}

void AudioHelper::SetBackGroundMusicVolume(float value)
{
    back_volume = value;
    if (back_music != nullptr) {
        back_music->SetVolume(value);
    }
}

AudioPlayer& AudioHelper::CreatePlayer(std::string name)
{
    // The mixer is made only when the first player is needed, so a backend set before then is used
    // instead.
    if (!backend_) {
        backend_ = MakeMixerBackend();
    }
    zs::platform::Element& child = GetElement().CreateChild(std::move(name));
    return child.AddComponent<AudioPlayer>(backend_->CreateOutput());
}

AudioPlayer* AudioHelper::GetSoundEffect(bool limite)
{
    AudioPlayer* taken = nullptr;
    if (audios.size() >= kKeptPlayers) {
        // With limite the front player is taken even if it is sounding; otherwise the search takes
        // the oldest one that neither loops nor plays. Four busy players without limite give no
        // match, so a fifth is made and the pool stays larger.
        auto reusable = limite ? audios.begin() : std::find_if(audios.begin(), audios.end(), [](AudioPlayer* p) {
            return !p->Loop() && !p->IsPlaying();
        });
        if (reusable != audios.end()) {
            taken = *reusable;
            taken->Stop();
            audios.erase(reusable);
        }
    }
    if (taken == nullptr) {
        taken = &CreatePlayer("Audio Source");
    }
    // Putting the player at the back, after its removal from its old place, keeps the least
    // recently used one in front.
    audios.push_back(taken);
    return taken;
}

AudioPlayer* AudioHelper::Play(std::string_view fileName, bool limite)
{
    if (fileName.empty()) {
        return nullptr;
    }
    AudioPlayer* player = GetSoundEffect(limite);
    player->SetClip(fileName);
    player->SetLoop(false);
    player->SetVolume(volume);
    player->Play();
    // The wait covers the clip itself plus the silence: a 2-second clip has the device asked to
    // rest after 7 seconds.
    RestAfter(player->ClipLength());
    return player;
}

void AudioHelper::RestAfter(float sounding)
{
    CancelWait(restWait_);
    restWait_ = Schedule(zs::platform::WaitFor::Seconds(sounding + kSilenceBeforeRest), [this] {
        // This wait has fired, so its id is cleared before RestAfter could try to cancel it again.
        restWait_ = 0;
        // A clip longer than it said, or music, keeps the device awake; look again later.
        if (backend_ && !backend_->Rest()) {
            RestAfter(0);
        }
    });
}

void AudioHelper::FadeMusic(float to, std::function<void()> action)
{
    AudioPlayer* music = back_music;
    auto& tweens = GetWorld().Tweens();
    // An earlier fade of this player is removed first, or two tweens would write its volume at the
    // same time.
    tweens.KillByTag(zs::platform::TagOf(music->Id()));
    auto& tween = tweens.Play(zs::platform::FloatTo(
        music->Id(), [music] { return music->Volume(); }, [music](float v) { music->SetVolume(v); }, to,
        music_fade_duration));
    tween.SetEase(zs::platform::Ease::Linear).SetTag(zs::platform::TagOf(music->Id()));
    if (action) {
        tween.OnComplete(std::move(action));
    }
}

AudioPlayer* AudioHelper::PlayBackGroundMusic(std::string_view fileName, std::function<void()> action)
{
    if (fileName.empty()) {
        return nullptr;
    }
    if (back_music == nullptr) {
        back_music = &CreatePlayer("BackGround Music");
    }
    back_music->SetClip(fileName);
    back_music->SetLoop(true);
    // Starts silent so that the fade climbs from 0 to the music volume, even when the player was
    // already sounding.
    back_music->SetVolume(0);
    FadeMusic(back_volume, std::move(action));
    back_music->Play();
    RestAfter(0);
    return back_music;
}

void AudioHelper::StopBackGroundMusic(std::function<void()> action)
{
    if (back_music != nullptr) {
        FadeMusic(0, std::move(action));
    }
}

void AudioHelper::StopAllMusic()
{
    for (AudioPlayer* player : audios) {
        player->Stop();
    }
    if (back_music != nullptr) {
        back_music->Stop();
    }
}

void AudioHelper::OnDestroy()
{
    // The players are children of this element and go with it.
    audios.clear();
    back_music = nullptr;
}

}  // namespace GameFrame::Common
