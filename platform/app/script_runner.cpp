// Running a parsed script on the headless harness.
#include "platform/app/script.hpp"

#include "platform/log.hpp"

namespace zs::platform::app {
namespace {

// Carries out parsed commands one after another on the headless harness. RunScript passes each to
// Run, which drives the harness or, for an expectation, lets Check compare the harness's state
// without changing it. Points are scaled from the 1080 by 1920 reference to the harness's own
// size: at 540 by 960, the point 540, 480 becomes 270, 240. The first failure ends the run and
// gets the file name and line number in front of its message.
Vec2 FromReference(const HeadlessHarness& h, Vec2 at)
{
    const Vec2 size = h.Size();
    return {at.x * size.x / kReferenceWidth, at.y * size.y / kReferenceHeight};
}

Status Run(const ScriptCommand& c, HeadlessHarness& h)
{
    using K = ScriptCommand::Kind;
    switch (c.kind) {
    case K::Wait: h.Advance(c.seconds); return {};
    case K::Tap:
        if (c.path.empty()) {
            h.TapAt(FromReference(h, c.at));
            return {};
        }
        return h.Tap(c.path);
    case K::Press:
        if (c.path.empty()) {
            h.PressAt(FromReference(h, c.at), c.seconds);
            return {};
        }
        return h.Press(c.path, c.seconds);
    case K::Drag:
        if (c.path.empty()) {
            h.DragAt(FromReference(h, c.at), FromReference(h, c.to), c.steps);
            return {};
        }
        return h.Drag(c.path, c.toPath, c.steps);
    case K::Key:
        if (c.key.key == Key::Back) {
            h.Back();
        } else {
            h.KeyPress(c.key);
        }
        return {};
    case K::Back: h.Back(); return {};
    case K::Shot: return h.Screenshot(c.file);
    case K::Quit: h.Signals().Emit(LifecycleEvent::QuitRequested); return {};
    }
    return {};
}

} // namespace

Status RunScript(const std::vector<ScriptCommand>& commands, HeadlessHarness& harness, std::string_view fileName)
{
    for (const ScriptCommand& command : commands) {
        // Asked before each command, so a quit from any source ends the script with success, and
        // the commands after it, expectations included, are not run.
        if (harness.QuitRequested()) {
            break;
        }
        if (Status s = Run(command, harness); !s) {
            // Keeps the original error code, so a caller can still tell NotFound from a failed
            // comparison.
            return Fail(s.Code(), std::string(fileName) + ":" + std::to_string(command.line) + ": " + s.GetError().message);
        }
        if (command.kind == ScriptCommand::Kind::Shot) {
            log::Info("wrote " + command.file);
        }
    }
    return {};
}

} // namespace zs::platform::app
