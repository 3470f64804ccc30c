/*
 * Builds the whole WAV file in memory, a 44-byte header and then the interleaved samples, and
 * writes it in one go.
 */
#include "tools/sound/wav_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace zs::sound {

namespace {

// Lowest byte first, as WAV requires: 44100 in 4 bytes becomes 44 AC 00 00 in hex.
void Put(std::string& out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

bool SaveWav(const std::vector<Track>& channels, const std::string& path)
{
    if (channels.empty()) return false;
    const size_t frames = channels[0].size();
    const uint32_t n = uint32_t(channels.size()), data_bytes = uint32_t(frames * n * 2);
    std::string out = "RIFF";
    // The 36 bytes are the header after this size field.
    Put(out, 36 + data_bytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, n, 2);
    Put(out, kRate, 4);
    Put(out, kRate * n * 2, 4);
    Put(out, n * 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, data_bytes, 4);
    for (size_t i = 0; i < frames; ++i)
        for (const Track& c : channels) {
            // The first channel sets the length; a shorter one is filled up with silence.
            const float s = i < c.size() ? std::clamp(c[i], -1.0f, 1.0f) : 0.0f;
            Put(out, uint32_t(int16_t(std::lround(s * 32767.0f))), 2);
        }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    return bool(file);
}

}  // namespace zs::sound
