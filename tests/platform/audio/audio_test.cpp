// Audio on SDL_mixer with the dummy driver: clip lengths, playing once or looping, volume, muted runs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <SDL.h>

#include "platform/audio/audio.hpp"

namespace zs::platform::audio {
namespace {

// Builds WAV and MP3 bytes in memory and feeds them to an AudioSystem, so no sound file is needed.
// A test loads a clip from such bytes, hands it to a source and then watches IsPlaying and the
// state of the device. The fixture's tests need a driver that opens, while the last test forces a
// muted system through SDL_AUDIODRIVER. PutLe appends the lowest byte first, as WAV stores its
// numbers: 22050 (0x5622) in 4 bytes becomes 22 56 00 00.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// A mono 16-bit WAV of silence.
std::vector<std::uint8_t> Wav(double seconds, std::uint32_t rate)
{
    // The cast drops a part of a sample: 0.05 s at 22050 Hz is 1102.5, so 1102 samples are
    // written.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::uint8_t> out;
    for (char c : std::string("RIFF")) out.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36, then 2 per sample. Half a second at 22050 Hz gives 36 +
    // 22050 = 22086.
    PutLe(out, 36 + samples * 2, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, rate, 4);
    PutLe(out, rate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    for (char c : std::string("data")) out.push_back(static_cast<std::uint8_t>(c));
    PutLe(out, samples * 2, 4);
    out.resize(out.size() + samples * 2, 0);
    return out;
}

// MPEG-1 layer III frames of silence: 128 kbit/s, 44.1 kHz, mono, 1152 samples per 417-byte frame.
std::vector<std::uint8_t> SilentMp3(int frames)
{
    std::vector<std::uint8_t> out;
    for (int i = 0; i < frames; ++i) {
        const std::uint8_t header[] = {0xFF, 0xFB, 0x90, 0xC4};
        out.insert(out.end(), header, header + 4);
        // With the 4 header bytes this fills the frame: 144 * 128000 / 44100 is 417.96, cut to 417
        // because the frame has no padding byte.
        out.resize(out.size() + 413, 0);
    }
    return out;
}

class AudioTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no source or resting device carries over
    // from one test to the next.
    std::unique_ptr<AudioSystem> audio_ = AudioSystem::Open();
};

TEST_F(AudioTest, ClipLengthsComeFromTheDecodedSound)
{
    auto wav = audio_->LoadClip(Wav(0.5, 22050), "Music/Button.wav");
    ASSERT_TRUE(wav.Ok()) << wav.GetError().message;
    EXPECT_NEAR(wav.Value()->Length(), 0.5, 0.01);
    EXPECT_EQ(wav.Value()->Name(), "Music/Button.wav");

    auto mp3 = audio_->LoadClip(SilentMp3(40), "Music/Victory.mp3");
    ASSERT_TRUE(mp3.Ok()) << mp3.GetError().message;
    // 40 frames last about 1.045 s; the tolerance of 0.06 s leaves room for a decoder that drops
    // or adds two frames (0.052 s).
    EXPECT_NEAR(mp3.Value()->Length(), 40 * 1152 / 44100.0, 0.06);
}

TEST_F(AudioTest, DamagedOrEmptyBytesAreErrors)
{
    const std::string text = "RIFF but not really a wave file at all";
    auto wav = Wav(0.1, 8000);
    // The cut WAV ends after 20 bytes, right behind the size of the format chunk, so its header
    // looks right but no format or samples follow.
    for (const auto& bytes : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>(text.begin(), text.end()),
                              std::vector<std::uint8_t>(wav.begin(), wav.begin() + 20)}) {
        auto clip = audio_->LoadClip(bytes, "bad");
        ASSERT_FALSE(clip.Ok());
        EXPECT_EQ(clip.Code(), Errc::Corrupt);
    }
}

TEST_F(AudioTest, SourcesPlayOnceLoopStopAndTakeAVolume)
{
    // On a muted system Play starts nothing, so the checks below would fail for the wrong reason.
    ASSERT_FALSE(audio_->IsMuted()) << "the tests run with SDL_AUDIODRIVER=dummy";
    auto clip = audio_->LoadClip(Wav(0.05, 22050), "short").Value();
    auto once = audio_->CreateSource();
    auto looping = audio_->CreateSource();
    EXPECT_FALSE(once->IsPlaying());
    once->Play();
    EXPECT_FALSE(once->IsPlaying()) << "no clip yet";

    once->SetClip(clip);
    looping->SetClip(clip);
    looping->SetLoop(true);
    // A volume above 1 is cut to 1, not refused.
    looping->SetVolume(2.0f);
    EXPECT_EQ(looping->Volume(), 1.0f);
    looping->SetVolume(0.25f);
    once->Play();
    looping->Play();
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());

    // The end is polled for, since a 50 ms clip may take longer on a busy machine; the deadline
    // keeps a clip that doesn't end from hanging the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (once->IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(once->IsPlaying()) << "a clip played once ends";
    EXPECT_TRUE(looping->IsPlaying()) << "a looping clip goes on";
    looping->Stop();
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioTest, ManySourcesPlayAtOnce)
{
    auto clip = audio_->LoadClip(Wav(1.0, 8000), "long").Value();
    std::vector<std::unique_ptr<AudioSource>> sources;
    // 40 is well above the 8 channels SDL_mixer has by default, and the 1 s clip is long enough
    // for the first source to be still playing when the last one starts.
    for (int i = 0; i < 40; ++i) {
        sources.push_back(audio_->CreateSource());
        sources.back()->SetClip(clip);
        sources.back()->Play();
    }
    for (const auto& source : sources) {
        EXPECT_TRUE(source->IsPlaying());
    }
}

TEST_F(AudioTest, ARestingDeviceIsClosedAndTheNextSoundOrLoadOpensItInTheSameFormat)
{
    auto clip = audio_->LoadClip(Wav(0.05, 22050), "short").Value();
    auto source = audio_->CreateSource();
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    EXPECT_FALSE(audio_->Rest()) << "a playing sound keeps the device open";
    EXPECT_FALSE(audio_->IsResting());

    source->Stop();
    EXPECT_TRUE(audio_->Rest());
    EXPECT_TRUE(audio_->IsResting());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no audio thread is left to wake";
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(audio_->Rest()) << "resting twice is harmless";

    source->Play();
    EXPECT_FALSE(audio_->IsResting());
    EXPECT_TRUE(source->IsPlaying()) << "a clip decoded before the rest plays after it";
    source->Stop();

    ASSERT_TRUE(audio_->Rest());
    auto later = audio_->LoadClip(Wav(0.5, 22050), "later");
    ASSERT_TRUE(later.Ok()) << later.GetError().message;
    EXPECT_NEAR(later.Value()->Length(), 0.5, 0.01) << "decoded for the same format as before";
    EXPECT_FALSE(audio_->IsResting());
}

TEST(AudioMutedTest, WithoutADeviceClipsLoadAndNothingPlays)
{
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous != nullptr ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto audio = AudioSystem::Open();
    // The variable is put back before the first check, so a failed ASSERT can't leave the bad
    // driver name to later tests in this process.
    if (previous != nullptr) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_TRUE(audio->IsMuted());
    // The name says mp3 but the bytes are a WAV: the content decides how a clip is decoded.
    auto clip = audio->LoadClip(Wav(0.25, 11025), "Music/Button.mp3");
    ASSERT_TRUE(clip.Ok()) << clip.GetError().message;
    EXPECT_NEAR(clip.Value()->Length(), 0.25, 0.01);
    auto source = audio->CreateSource();
    source->SetClip(clip.Value());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    ASSERT_TRUE(audio->Rest());
    auto afterRest = audio->LoadClip(Wav(0.25, 11025), "Music/Victory.mp3");
    ASSERT_TRUE(afterRest.Ok()) << "the silent device opens again to decode: " << afterRest.GetError().message;
    EXPECT_NEAR(afterRest.Value()->Length(), 0.25, 0.01);
}

}  // namespace
}  // namespace zs::platform::audio
