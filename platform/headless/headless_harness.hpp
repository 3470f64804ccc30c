// The game without a window, for C++ tests and the script runner: a World drawn offscreen on a
// deterministic clock, with taps, presses, drags, keys, the back key and PNG screenshots.
//
// Index
//   HeadlessConfig              drawing size (pixels), frame step, fonts
//   HeadlessHarness::Create     the harness, or why it could not start
//   GetWorld / Signals / Clock / Renderer / Runner     the parts, for set-up and checks
//   Advance(seconds)            whole frames of the fixed step (at least one)
//   Find(path)                  the element at a path: from the World's root, else below the
//                               first element (depth first) that has that path
//   PointOf(path)               the centre of an element in drawing-area pixels
//   Tap / Press / Drag          by path or at a point; each ends with one frame after release
//   Scroll / ScrollAt           the wheel or the touchpad over an element or a point
//   KeyPress / Back             keys and the back key, each followed by one frame
//   UseAssetFolders(folders)    pictures and templates from these folders, in order, for the
//                               World (kept by the harness, replacing an earlier set)
//   Screenshot(file)            draws the present state and writes it as PNG
//   Pixel(x, y)                 the last drawn picture, 0xRRGGBB
//   QuitRequested               a quit came (SIGINT/SIGTERM/SIGHUP or a script's quit)
//   SetRecordReader / RecordValue   the game's stored record, read by a path ("a/b/0") for
//                               scripts' checks; no value without a reader
// Errors (a missing or inactive element, an unwritable file) are values with a message.
#pragma once

#include "platform/core/result.hpp"
#include "platform/frame/event_translator.hpp"
#include "platform/frame/frame_clock.hpp"
#include "platform/frame/frame_runner.hpp"
#include "platform/frame/lifecycle_signals.hpp"
#include "platform/frame/sdl_session.hpp"
#include "platform/headless/folder_chain_source.hpp"
#include "platform/render/font_files.hpp"
#include "platform/render/offscreen_target.hpp"
#include "platform/view/world.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zs::platform::headless {

inline constexpr int kDefaultHeadlessWidth = 540;
inline constexpr int kDefaultHeadlessHeight = 960;

struct HeadlessConfig {
    int width = kDefaultHeadlessWidth;
    int height = kDefaultHeadlessHeight;
    float step = 1.0F / static_cast<float>(frame::kTargetFrameRate);
    render::FontFiles fonts = render::LocateFontFiles(render::DefaultFontDir());
};

// The stored record's value at a path of member names and indexes separated by '/', as text
// (strings without quotes, other values as JSON), or nothing when the path leads nowhere.
using RecordReader = std::function<std::optional<std::string>(std::string_view path)>;

class HeadlessHarness {
public:
    static Result<std::unique_ptr<HeadlessHarness>> Create(const HeadlessConfig& config = {});
    ~HeadlessHarness();
    HeadlessHarness(const HeadlessHarness&) = delete;
    HeadlessHarness& operator=(const HeadlessHarness&) = delete;

    World& GetWorld() { return *world_; }
    frame::LifecycleSignals& Signals() { return signals_; }
    frame::FrameClock& Clock() { return *clock_; }
    render::SdlRenderer& Renderer() { return target_->Renderer(); }
    frame::FrameRunner& Runner() { return *runner_; }
    Vec2 Size() const { return {static_cast<float>(target_->Width()), static_cast<float>(target_->Height())}; }

    void Advance(float seconds);
    Element* Find(std::string_view path) const;
    Result<Vec2> PointOf(std::string_view path) const;

    Status Tap(std::string_view path);
    void TapAt(Vec2 point);
    Status Press(std::string_view path, float seconds);
    void PressAt(Vec2 point, float seconds);
    Status Drag(std::string_view from, std::string_view to, int steps = 10);
    void DragAt(Vec2 from, Vec2 to, int steps = 10);
    // A wheel or touchpad scroll over the element or point: the content there is asked to move by
    // `scroll` drawing-area pixels (y down), then one frame runs.
    Status Scroll(std::string_view path, Vec2 scroll);
    void ScrollAt(Vec2 point, Vec2 scroll);
    void KeyPress(KeyEvent key);
    void Back();
    Status Screenshot(const std::filesystem::path& file);
    const AssetSource& UseAssetFolders(const std::vector<std::filesystem::path>& folders);
    std::uint32_t Pixel(int x, int y) const { return target_->Pixel(x, y); }
    bool QuitRequested() const { return signals_.QuitRequested(); }
    void SetRecordReader(RecordReader reader) { records_ = std::move(reader); }
    std::optional<std::string> RecordValue(std::string_view path) const
    {
        return records_ ? records_(path) : std::nullopt;
    }

private:
    HeadlessHarness() = default;
    void OneFrame();
    void GiveWorkersTime();
    void Send(const frame::AppInput& input) { runner_->Apply(input); }

    std::unique_ptr<frame::SdlSession> session_;
    std::unique_ptr<render::OffscreenTarget> target_;
    frame::ManualTimeSource time_;
    std::unique_ptr<frame::FrameClock> clock_;
    frame::LifecycleSignals signals_;
    frame::EventTranslator translator_;
    std::unique_ptr<FolderChainSource> assets_;  // outlives the World that reads it
    std::unique_ptr<World> world_;
    std::unique_ptr<frame::FrameRunner> runner_;
    float step_ = 1.0F / static_cast<float>(frame::kTargetFrameRate);
    RecordReader records_;
};

}  // namespace zs::platform::headless
