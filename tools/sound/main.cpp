// zs_sound: synthesises the game's two sound effects as WAV files (the build encodes them).
// Usage: zs_sound <button.wav> <victory.wav>
#include <cstdio>

#include "tools/sound/synth.hpp"
#include "tools/sound/wav_writer.hpp"

namespace {

using namespace zs::sound;

// A soft wooden "tock": a short falling sine with a low body and a breath of dull noise.
// Every part starts with a few milliseconds of rise, so nothing clicks harshly.
std::vector<Track> Button()
{
    Track t;
    AddGlide(t, 0, 1500, 900, 0.075f, 0.55f, 0.002f, 0.012f);
    AddGlide(t, 0, 520, 430, 0.075f, 0.45f, 0.003f, 0.018f);
    AddSoftNoise(t, 0, 0.03f, 0.35f, 0.004f, 1800, 7);
    t.resize(size_t(0.075f * kRate), 0.0f);
    std::vector<Track> mono{t};
    Finish(mono, 0.5f, 0.02f);
    return mono;
}

// A bell-like voice: strong fundamental, a quieter octave and twelfth, and a faint
// slightly stretched partial that gives the shimmer; the high partials die first.
const Partials kBell{{1.0f, 2.0f, 3.0f, 4.07f}, {1.0f, 0.38f, 0.14f, 0.06f}, {3.2f, 5.5f, 8.0f, 12.0f}};

// C major rising in quick steps, then a held chord with the top octave on it.
Track Victory()
{
    Track t;
    const float c5 = 523.25f, e5 = 659.26f, g5 = 783.99f, c6 = 1046.5f, e6 = 1318.5f;
    const float steps[4] = {c5, e5, g5, c6};
    for (int i = 0; i < 4; ++i) AddStruck(t, 0.11f * float(i), steps[i], 1.6f, 0.5f, 0.006f, kBell);
    for (float f : {c5, e5, g5, c6}) AddStruck(t, 0.50f, f, 1.7f, 0.26f, 0.012f, kBell);
    AddStruck(t, 0.50f, e6, 1.5f, 0.18f, 0.01f, kBell);
    t.resize(size_t(2.2f * kRate), 0.0f);
    return t;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zs_sound <button.wav> <victory.wav>\n");
        return 2;
    }
    const Track jingle = Victory();
    std::vector<Track> stereo{Room(jingle, 0.22f, 0), Room(jingle, 0.22f, 23)};
    Finish(stereo, 0.7f, 0.25f);
    if (!SaveWav(Button(), argv[1]) || !SaveWav(stereo, argv[2])) {
        std::fprintf(stderr, "zs_sound: cannot write the WAV files\n");
        return 1;
    }
    return 0;
}
