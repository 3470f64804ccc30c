// AudioHelper: the effect player pool, volumes, empty names and the music fades, over fake players.
#include "content/audio/audio_helper.hpp"

#include <gtest/gtest.h>

#include "core/game_world.hpp"
#include "platform/view/world.hpp"

namespace GameFrame::Common {
namespace {

// Drives AudioHelper without a sound device: each fake output records what it was told, and the
// fake backend keeps a list of the outputs it made. Tests act through the helper, then read or
// change the fakes to check the player pool, the volumes, the fades and the resting of the device.
// Time passes only through World::Step.
struct FakeOutput final : SoundOutput {
    std::string clip;
    bool loop = false;
    // No clock ends a sound here: it stays true until Stop is called or a test clears it.
    bool playing = false;
    float volume = 1;
    int plays = 0;

    bool SetClip(std::string_view name) override
    {
        clip = std::string(name);
        return true;
    }
    // Any named clip lasts a quarter of a second, a figure the tests of the device's rest build
    // on.
    float ClipLength() const override { return clip.empty() ? 0.0F : 0.25F; }
    void SetLoop(bool l) override { loop = l; }
    bool Loop() const override { return loop; }
    void SetVolume(float v) override { volume = v; }
    float Volume() const override { return volume; }
    void Play() override
    {
        playing = true;
        ++plays;
    }
    void Stop() override { playing = false; }
    bool IsPlaying() const override { return playing; }
};

struct FakeBackend final : AudioBackend {
    // In order of creation, so made[0] belongs to the first player. The pointers do not own:
    // CreateOutput hands the output itself to its caller, and an entry is valid only while that
    // output lives.
    std::vector<FakeOutput*> made;
    int rests = 0;
    // Refuses while any output is sounding, and counts only the rests that were granted.
    bool Rest() override
    {
        for (FakeOutput* output : made) {
            if (output->playing) {
                return false;
            }
        }
        ++rests;
        return true;
    }
    std::unique_ptr<SoundOutput> CreateOutput() override
    {
        auto output = std::make_unique<FakeOutput>();
        made.push_back(output.get());
        return output;
    }
};

class AudioHelperTest : public ::testing::Test {
protected:
    void SetUp() override { audio.SetBackend(backend); }
    void TearDown() override { Base::GameWorld::Set(nullptr); }

    // Stands for the clips running out, which the fakes do not do by themselves.
    void EndAllSounds()
    {
        for (FakeOutput* output : backend->made) {
            output->playing = false;
        }
    }

    zs::platform::World world;
    std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
    // Members are initialised in the order they are declared. The comma expression makes `world`
    // the current one before Instance() is called, so `world` has to stay above this line.
    AudioHelper& audio = (Base::GameWorld::Set(&world), AudioHelper::Instance());
};

TEST_F(AudioHelperTest, OverlappingClicksEachGetAPlayerAndNoneIsCut)
{
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(audio.Play("Music/Button.mp3"), nullptr);
    }
    ASSERT_EQ(backend->made.size(), 5u);
    for (FakeOutput* output : backend->made) {
        EXPECT_TRUE(output->playing);
        EXPECT_EQ(output->plays, 1);
        EXPECT_EQ(output->clip, "Music/Button.mp3");
    }
    EXPECT_FLOAT_EQ(audio.Effects().front()->ClipLength(), 0.25F) << "the length callers wait for";
    EXPECT_EQ(audio.GetElement().ChildCount(), 5u);
    EXPECT_EQ(audio.GetElement().Child(0)->Name(), "Audio Source");
}

TEST_F(AudioHelperTest, FewerThanFourPlayersAreNeverReused)
{
    audio.Play("a.mp3");
    // The first player is idle from here on, yet b and c each get a new one: reuse begins only
    // with four players in the pool.
    EndAllSounds();
    audio.Play("b.mp3");
    audio.Play("c.mp3");
    EXPECT_EQ(backend->made.size(), 3u);
}

TEST_F(AudioHelperTest, TheOldestIdlePlayerIsReusedAndMovesToTheEnd)
{
    for (int i = 0; i < 4; ++i) {
        audio.Play("Music/Button.mp3");
    }
    AudioPlayer* oldest = audio.Effects().front();
    EndAllSounds();
    backend->made[0]->playing = true;  // the oldest is still sounding: the next idle one is taken
    // With players 0 to 3 and 0 still sounding, player 1 is taken and the order becomes 0, 2, 3,
    // 1.
    AudioPlayer* second = audio.Effects()[1];
    EXPECT_EQ(audio.Play("Music/Victory.mp3"), second);
    EXPECT_EQ(audio.Effects().back(), second);
    EXPECT_EQ(audio.Effects().front(), oldest);
    EXPECT_EQ(backend->made.size(), 4u);
    EXPECT_EQ(second->ClipName(), "Music/Victory.mp3");
}

TEST_F(AudioHelperTest, LoopingPlayersAreNotReusedAndLimiteCutsTheOldest)
{
    for (int i = 0; i < 4; ++i) {
        audio.Play("Music/Button.mp3");
    }
    EndAllSounds();
    for (AudioPlayer* player : audio.Effects()) {
        player->SetLoop(true);
    }
    audio.Play("x.mp3");
    EXPECT_EQ(backend->made.size(), 5u) << "a looping player is never taken without limite";

    // Still the first of the five, idle but looping. It is started again so that `limite` has to
    // take a player that is sounding, and its loop flag must be cleared for the new clip.
    AudioPlayer* oldest = audio.Effects().front();
    oldest->Play();
    EXPECT_EQ(audio.Play("y.mp3", true), oldest) << "limite takes the oldest even while it plays";
    EXPECT_EQ(audio.Effects().back(), oldest);
    EXPECT_FALSE(oldest->Loop());
}

TEST_F(AudioHelperTest, VolumesApplyToExistingAndLaterPlayers)
{
    audio.Play("a.mp3");
    audio.SetVolume(0);
    EXPECT_EQ(backend->made[0]->volume, 0);
    audio.Play("b.mp3");
    EXPECT_EQ(backend->made[1]->volume, 0);
    // SetVolume covers the music as well as the effects.
    EXPECT_EQ(audio.BackGroundMusicVolume(), 0);
}

TEST_F(AudioHelperTest, SettingsMadeBeforeTheFirstFrameSurviveIt)
{
    audio.SetVolume(0);
    // Whatever runs in the first frames must not put the volume back to its default.
    world.Step(0.016F, 0.016F);
    world.Step(0.016F, 0.016F);
    EXPECT_EQ(audio.GameVolume(), 0);
}

// Game seconds pass in frames of a tenth of a second.
void Pass(zs::platform::World& world, float seconds)
{
    // The small margin absorbs the rounding of the summed tenths, so 3.0 seconds give 30 frames
    // and not 31.
    for (float t = 0; t < seconds - 1e-4F; t += 0.1F) {
        world.Step(0.1F, 0.1F);
    }
}

TEST_F(AudioHelperTest, TheDeviceRestsAfterFiveSecondsOfSilenceCountedFromTheLastSound)
{
    audio.Play("Music/Button.mp3");  // lasts 0.25 s
    EndAllSounds();
    Pass(world, 3.0F);
    audio.Play("Music/Button.mp3");
    EndAllSounds();
    // The rest is due 0.25 + 5 seconds after the second sound began: 5.1 is just short of it, and
    // the 0.3 that follow go past it. Counted from the first sound, 8.1 seconds would have passed
    // and the device would already rest.
    Pass(world, 5.1F);
    EXPECT_EQ(backend->rests, 0) << "the second sound started the silence again";
    Pass(world, 0.3F);
    EXPECT_EQ(backend->rests, 1);
    // Long enough for several more rests, if the silence were counted anew after each.
    Pass(world, 20.0F);
    EXPECT_EQ(backend->rests, 1) << "one rest per silence";
}

TEST_F(AudioHelperTest, ASoundStillPlayingPutsTheRestOff)
{
    audio.Play("Music/Victory.mp3");  // says 0.25 s but plays on
    // Well past 5.25 seconds, so the clip's stated length alone would have let the device rest;
    // the sounding output prevents it.
    Pass(world, 12.0F);
    EXPECT_EQ(backend->rests, 0);
    EndAllSounds();
    Pass(world, 5.1F);
    EXPECT_EQ(backend->rests, 1);
}

TEST_F(AudioHelperTest, AnEmptyNamePlaysNothing)
{
    EXPECT_EQ(audio.Play(""), nullptr);
    EXPECT_EQ(audio.PlayBackGroundMusic(""), nullptr);
    // The empty name is turned away before any output is created.
    EXPECT_TRUE(backend->made.empty());
}

TEST_F(AudioHelperTest, MusicFadesInAndOutOverOneSecond)
{
    audio.SetBackGroundMusicVolume(0.8F);
    bool faded = false;
    AudioPlayer* music = audio.PlayBackGroundMusic("Music/Theme.mp3", [&] { faded = true; });
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->GetElement().Name(), "BackGround Music");
    EXPECT_TRUE(music->Loop());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Volume(), 0);
    // Half a second into the fade the volume should be near 0.4, half of 0.8; the wide bounds
    // leave room for the frame in which the fade begins.
    for (int i = 0; i < 5; ++i) {
        world.Step(0.1F, 0.1F);
    }
    EXPECT_GT(music->Volume(), 0.2F);
    EXPECT_LT(music->Volume(), 0.6F);
    EXPECT_FALSE(faded);
    // Twelve frames in all, 1.2 seconds, which takes the fade past its end.
    for (int i = 0; i < 7; ++i) {
        world.Step(0.1F, 0.1F);
    }
    EXPECT_FLOAT_EQ(music->Volume(), 0.8F);
    EXPECT_TRUE(faded);

    bool stopped = false;
    audio.StopBackGroundMusic([&] { stopped = true; });
    for (int i = 0; i < 12; ++i) {
        world.Step(0.1F, 0.1F);
    }
    EXPECT_EQ(music->Volume(), 0);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(music->IsPlaying()) << "the clip keeps playing silently";

    audio.Play("a.mp3");
    audio.StopAllMusic();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(audio.Effects().front()->IsPlaying());
}

}  // namespace
}  // namespace GameFrame::Common
