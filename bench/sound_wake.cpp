// The cost of letting the sound device rest: how long the next sound waits for it to open again,
// beside a sound played on a device that stayed open. Set SDL_AUDIODRIVER to choose the driver
// (the dummy driver measures SDL and the mixer alone, not a sound server).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/audio/audio.hpp"

namespace {

namespace audio = zs::platform::audio;

// A short mono 16-bit WAV of silence.
std::vector<std::uint8_t> ShortWav()
{
    constexpr std::uint32_t kRate = 22050;
    constexpr std::uint32_t kSamples = kRate / 20;
    std::vector<std::uint8_t> out;
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    auto text = [&out](const char* s) {
        for (; *s != 0; ++s) {
            out.push_back(static_cast<std::uint8_t>(*s));
        }
    };
    text("RIFF");
    put(36 + kSamples * 2, 4);
    text("WAVEfmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    text("data");
    put(kSamples * 2, 4);
    out.resize(out.size() + kSamples * 2, 0);
    return out;
}

void PlayOn(benchmark::State& state, bool restFirst)
{
    auto system = audio::AudioSystem::Open();
    auto clip = system->LoadClip(ShortWav(), "click");
    if (!clip.Ok()) {
        state.SkipWithError(clip.GetError().message.c_str());
        return;
    }
    auto source = system->CreateSource();
    source->SetClip(clip.Value());
    for (auto _ : state) {
        state.PauseTiming();
        source->Stop();
        if (restFirst) {
            system->Rest();
        }
        state.ResumeTiming();
        source->Play();
    }
}

void BM_PlayOnAnOpenDevice(benchmark::State& state) { PlayOn(state, false); }
void BM_PlayWakingARestingDevice(benchmark::State& state) { PlayOn(state, true); }

BENCHMARK(BM_PlayOnAnOpenDevice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayWakingARestingDevice)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
