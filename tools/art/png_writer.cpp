/*
 * Turns 8-bit RGBA pixels into a PNG byte stream and saves it. EncodePng picks RGB or RGBA,
 * filters the rows, compresses them with zlib and wraps the results in chunks; SavePng feeds it a
 * canvas and writes the bytes out. An empty vector is the failure signal between the two.
 */
#include "tools/art/png_writer.hpp"

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zs::art {

namespace {

// PNG integers are big-endian: 0x180 is appended as 00 00 01 80.
void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data, hence `start`
// is taken after the length.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    Put32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// Predicts a byte from left (a), above (b) and upper left (c) by taking the one nearest to a + b -
// c. For 10, 20, 10 the estimate is 20, so b wins. Ties go to a, then b; decoders use the same
// order, so it must not change.
uint8_t Paeth(int a, int b, int c)
{
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

// Every row is Paeth-filtered: it suits both flat areas and soft gradients.
std::vector<uint8_t> FilteredRows(const std::vector<uint8_t>& rgba, int width, int height, int channels)
{
    const size_t stride = size_t(width) * channels;
    std::vector<uint8_t> raw(size_t(height) * stride), out;
    for (size_t i = 0, n = size_t(width) * height; i < n; ++i)
        for (int k = 0; k < channels; ++k) raw[i * channels + k] = rgba[i * 4 + k];
    out.reserve(raw.size() + height);
    for (int y = 0; y < height; ++y) {
        // Each row starts with its filter type; 4 is Paeth.
        out.push_back(4);
        const uint8_t* row = &raw[y * stride];
        const uint8_t* up = y > 0 ? row - stride : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            const int a = i >= size_t(channels) ? row[i - channels] : 0;
            const int b = up ? up[i] : 0;
            const int c = (up && i >= size_t(channels)) ? up[i - channels] : 0;
            // Neighbours come from the unfiltered rows, and count as 0 outside the picture. The
            // difference wraps modulo 256: 5 with a prediction of 10 is stored as 251, and adding
            // 10 restores 5.
            out.push_back(uint8_t(row[i] - Paeth(a, b, c)));
        }
    }
    return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgba, int width, int height)
{
    bool opaque = true;
    for (size_t i = 3; i < rgba.size() && opaque; i += 4) opaque = rgba[i] == 255;
    const int channels = opaque ? 3 : 4;

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    Put32(header, uint32_t(width));
    Put32(header, uint32_t(height));
    // Bit depth, colour type (2 is RGB, 6 is RGBA), then compression, filter method and no
    // interlacing.
    header.insert(header.end(), {8, uint8_t(opaque ? 2 : 6), 0, 0, 0});
    Chunk(png, "IHDR", header);

    const std::vector<uint8_t> rows = FilteredRows(rgba, width, height, channels);
    uLongf size = compressBound(uLong(rows.size()));
    std::vector<uint8_t> packed(size);
    // `size` goes in as the buffer's capacity and comes back as the packed length, which the
    // resize below relies on.
    if (compress2(packed.data(), &size, rows.data(), uLong(rows.size()), 9) != Z_OK) return {};
    packed.resize(size);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    return png;
}

bool SavePng(const Canvas& canvas, const std::string& path, bool dither)
{
    const std::vector<uint8_t> png = EncodePng(canvas.ToRgba8(dither), canvas.Width(), canvas.Height());
    if (png.empty()) return false;
    std::error_code ec;
    // The error code is not examined: if the folder is missing, the file does not open and the
    // stream tests false at the end.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return bool(file);
}

}  // namespace zs::art
