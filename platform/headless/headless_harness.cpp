// The headless harness: fixed steps, inputs through the same path as the window's, offscreen pixels.
#include "platform/headless/headless_harness.hpp"

#include "platform/frame/hangup_signal.hpp"
#include "platform/headless/element_lookup.hpp"
#include "platform/log.hpp"

#include <chrono>
#include <cmath>
#include <thread>

namespace zs::platform::headless {

// Drives a World offscreen: each input action hands its events to the frame runner and then runs
// whole frames, so at least one frame has seen the input when the call returns. Actions by path
// first resolve it through PointOf and then share the code of the variants that take a point. Game
// time moves only in OneFrame, by step_, however long the frame really takes. Create makes the
// parts in order of need: the clock reads time_, and the runner is built on the world, renderer,
// signals and clock.
Result<std::unique_ptr<HeadlessHarness>> HeadlessHarness::Create(const HeadlessConfig& config)
{
    // Events only: the queue carries SIGINT/SIGTERM as a quit, and no video driver is needed.
    auto session = frame::SdlSession::Start(SDL_INIT_EVENTS);
    if (!session) {
        return Fail(Errc::Unavailable, "cannot start SDL events: " + session.GetError().message);
    }
    std::unique_ptr<HeadlessHarness> h(new HeadlessHarness());
    h->session_ = std::move(session).Value();
    frame::CatchHangup();
    std::string error;
    h->target_ = render::OffscreenTarget::Create(config.width, config.height, config.fonts, error);
    if (!h->target_) {
        return Fail(Errc::Unavailable, error);
    }
    // Missing fonts do not stop the harness: it still runs and draws, so only the log tells why
    // text is absent.
    if (!h->target_->FontError().empty()) {
        log::Error("text will not be drawn: " + h->target_->FontError());
    }
    // A zero, negative or NaN step falls back to the usual frame time; Advance divides by step_,
    // so it must stay above zero.
    h->step_ = config.step > 0.0F ? config.step : 1.0F / static_cast<float>(frame::kTargetFrameRate);
    h->clock_ = std::make_unique<frame::FrameClock>(h->time_);
    h->world_ = std::make_unique<World>();
    h->runner_ = std::make_unique<frame::FrameRunner>(*h->world_, h->target_->Renderer(), h->signals_, *h->clock_);
    h->translator_.SetLetterbox(frame::Letterbox::Fit(config.width, config.height, config.width, config.height));
    return h;
}

HeadlessHarness::~HeadlessHarness()
{
    // The runner was built on the World, so it goes first; both go while the renderer, clock,
    // signals and asset source still exist.
    runner_.reset();
    world_.reset();
}

void HeadlessHarness::OneFrame()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        for (const frame::AppInput& input : translator_.Translate(event)) {
            Send(input);
        }
    }
    // SIGHUP does not come through the SDL queue, so the mark left by its handler is turned into a
    // quit here, once per frame.
    if (frame::TakeHangup()) {
        Send(frame::LifecycleEvent::QuitRequested);
    }
    // Time moves before the frame runs, so the frame sees the new time. The wait for workers that
    // follows takes real time only.
    time_.Advance(step_);
    GiveWorkersTime();
    runner_->Frame();
}

// A frame that draws nothing takes microseconds, so a script's seconds of game time could pass
// before a worker thread (a bundle read) is even scheduled on a loaded machine. While the World
// waits for such work, each frame lasts until it is done, or at most kWorkerWaitPerFrame.
void HeadlessHarness::GiveWorkersTime()
{
    constexpr auto kWorkerWaitPerFrame = std::chrono::milliseconds(20);
    const auto until = std::chrono::steady_clock::now() + kWorkerWaitPerFrame;
    while (world_->OperationPending() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void HeadlessHarness::Advance(float seconds)
{
    // Rounds to the nearest whole frame, but never below one. With a step of 0.25, 1.0 s gives 4
    // frames, 0.3 s gives 1 (1.2 rounded), and zero or negative seconds also give 1.
    const long frames = std::max(1L, std::lround(std::max(seconds, 0.0F) / step_));
    // A quit (SIGINT/SIGTERM/SIGHUP arrive as one) ends a long wait between two frames.
    for (long i = 0; i < frames && !signals_.QuitRequested(); ++i) {
        OneFrame();
    }
}

Element* HeadlessHarness::Find(std::string_view path) const { return FindElement(world_->Root(), path); }

Result<Vec2> HeadlessHarness::PointOf(std::string_view path) const
{
    Element* element = Find(path);
    if (element == nullptr) {
        return Fail(Errc::NotFound, "no element at path \"" + std::string(path) + "\"");
    }
    if (!element->ActiveInHierarchy()) {
        return Fail(Errc::InvalidArgument, "element \"" + element->PathFromRoot() + "\" is not active");
    }
    const RectTransform& rect = element->Rect();
    return rect.LocalToScreen(rect.LocalRect().Center());
}

void HeadlessHarness::TapAt(Vec2 point) { PressAt(point, 0.0F); }

Status HeadlessHarness::Tap(std::string_view path) { return Press(path, 0.0F); }

// The frame after Down lets the game see the pointer held before it is released. A hold adds the
// frames of Advance to that one: 0.5 s at a step of 0.25 is 1 + 2 frames before Up. If a quit cuts
// the hold short, Up is still sent, so the pointer is not left down.
void HeadlessHarness::PressAt(Vec2 point, float seconds)
{
    Send(frame::PointerInput{frame::PointerPhase::Down, 0, point});
    OneFrame();
    if (seconds > 0.0F) {
        Advance(seconds);
    }
    Send(frame::PointerInput{frame::PointerPhase::Up, 0, point});
    OneFrame();
}

Status HeadlessHarness::Press(std::string_view path, float seconds)
{
    const Result<Vec2> at = PointOf(path);
    if (!at) {
        return at.GetError();
    }
    PressAt(at.Value(), seconds);
    return {};
}

void HeadlessHarness::ScrollAt(Vec2 point, Vec2 scroll)
{
    Send(frame::ScrollInput{point, scroll});
    OneFrame();
}

Status HeadlessHarness::Scroll(std::string_view path, Vec2 scroll)
{
    const Result<Vec2> at = PointOf(path);
    if (!at) {
        return at.GetError();
    }
    ScrollAt(at.Value(), scroll);
    return {};
}

void HeadlessHarness::DragAt(Vec2 from, Vec2 to, int steps)
{
    // At least one step, as the count divides below. Four steps from x 0 to x 100 move to 25, 50,
    // 75 and 100, one frame each, before Up is sent at the end point.
    steps = std::max(steps, 1);
    Send(frame::PointerInput{frame::PointerPhase::Down, 0, from});
    OneFrame();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Send(frame::PointerInput{
            frame::PointerPhase::Move, 0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
        OneFrame();
    }
    Send(frame::PointerInput{frame::PointerPhase::Up, 0, to});
    OneFrame();
}

Status HeadlessHarness::Drag(std::string_view from, std::string_view to, int steps)
{
    const Result<Vec2> a = PointOf(from);
    if (!a) {
        return a.GetError();
    }
    // Both ends are resolved before Down is sent, so a bad path leaves no half-finished drag. The
    // end point is fixed here and does not follow an element that moves during the drag.
    const Result<Vec2> b = PointOf(to);
    if (!b) {
        return b.GetError();
    }
    DragAt(a.Value(), b.Value(), steps);
    return {};
}

void HeadlessHarness::KeyPress(KeyEvent key)
{
    // The caller's own value of down is overwritten. Both events are applied before the single
    // frame, so no frame runs between pressing and releasing the key.
    key.down = true;
    Send(key);
    key.down = false;
    Send(key);
    OneFrame();
}

void HeadlessHarness::Back()
{
    Send(frame::BackInput{});
    OneFrame();
}

const AssetSource& HeadlessHarness::UseAssetFolders(const std::vector<std::filesystem::path>& folders)
{
    auto next = std::make_unique<FolderChainSource>(folders);
    // The World is switched to the new source before the assignment below destroys the old one, so
    // it never points at a freed source. The returned reference holds until the next call.
    world_->SetAssetSource(next.get());
    assets_ = std::move(next);
    return *assets_;
}

Status HeadlessHarness::Screenshot(const std::filesystem::path& file)
{
    // Draws without OneFrame, so taking a picture neither advances game time nor polls events.
    runner_->DrawNow();
    if (const auto error = target_->SavePng(file)) {
        return Fail(Errc::Io, *error);
    }
    return {};
}

}  // namespace zs::platform::headless
