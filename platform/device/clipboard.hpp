// The clipboard: text the player copies out of the game or pastes into it.
//
//   Clipboard         - the interface the framework calls
//   SystemClipboard   - the desktop's clipboard through SDL (needs the window's video subsystem)
//   MemoryClipboard   - a clipboard of the run's own (headless runs, tests)
//   MakeClipboard     - the memory one when headless, else the system one
//
// Pasted text is bounded (kMaxClipboardText bytes): anything longer is refused rather than read.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.hpp"

namespace zs::platform::device {

inline constexpr std::size_t kMaxClipboardText = 64 * 1024;

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The text on the clipboard; none when it is empty, holds no text or is longer than the bound.
    virtual std::optional<std::string> Text() = 0;
    virtual Status SetText(std::string_view text) = 0;
};

class SystemClipboard final : public Clipboard {
public:
    std::optional<std::string> Text() override;
    Status SetText(std::string_view text) override;
};

class MemoryClipboard final : public Clipboard {
public:
    std::optional<std::string> Text() override;
    Status SetText(std::string_view text) override;

private:
    std::string text_;
};

std::unique_ptr<Clipboard> MakeClipboard(bool headless);

}  // namespace zs::platform::device
