// Device identifiers from the kernel's random source.
#include "platform/device/device_id.hpp"

#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <random>

#include "platform/log.hpp"

namespace zs::platform::device {
namespace {

// Makes, checks and stores a random identifier in UUID form. LoadOrCreateDeviceId reads the stored
// text and returns it if IsDeviceId accepts it; when the file is absent or damaged, it writes a
// new one from NewDeviceId before returning it. Other read errors go back to the caller, so a file
// that merely could not be read is not replaced.
std::array<std::uint8_t, 16> RandomBytes()
{
    std::array<std::uint8_t, 16> bytes{};
    // getentropy: the kernel's source on Linux, the browser's crypto.getRandomValues in a page.
    if (::getentropy(bytes.data(), bytes.size()) != 0) {
        std::random_device fallback;
        for (auto& byte : bytes) {
            byte = static_cast<std::uint8_t>(fallback());
        }
    }
    return bytes;
}

}  // namespace

bool IsDeviceId(std::string_view text)
{
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Upper-case digits are refused, matching the lower-case table NewDeviceId writes with.
        // The version and variant digits are not checked.
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string NewDeviceId()
{
    auto bytes = RandomBytes();
    // Keeps the low four random bits and sets the high four: 0xAB becomes 0x4B, so the third group
    // starts with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, the ones
        // IsDeviceId expects.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            id.push_back('-');
        }
        id.push_back(kHex[bytes[i] >> 4]);
        id.push_back(kHex[bytes[i] & 0x0f]);
    }
    return id;
}

Result<std::string> LoadOrCreateDeviceId(const fs::Folder& dataFolder)
{
    // An identifier is 37 bytes; anything much longer, or a device or pipe put in its place, is damage.
    constexpr std::uint64_t kLargestIdFile = 4096;
    auto stored = dataFolder.ReadText(kDeviceIdFile, kLargestIdFile);
    if (stored) {
        std::string text = stored.Value();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
            text.pop_back();
        }
        if (IsDeviceId(text)) {
            return text;
        }
        log::Warning("the stored device identifier is damaged; making a new one");
    } else if (stored.Code() == Errc::Corrupt || stored.Code() == Errc::TooLarge) {
        log::Warning(stored.GetError().message + "; making a new device identifier");
    } else if (stored.Code() != Errc::NotFound) {
        return stored.GetError();
    }
    std::string id = NewDeviceId();
    // If the write fails, the new identifier is not returned: unsaved, it would differ on the next
    // run.
    if (Status written = dataFolder.WriteText(kDeviceIdFile, id + "\n"); !written) {
        return written.GetError();
    }
    return id;
}

}  // namespace zs::platform::device
