// Running a parsed script on the headless harness.
#include "platform/script/script.hpp"

#include "platform/headless/element_lookup.hpp"
#include "platform/log.hpp"
#include "platform/view/text.hpp"

namespace zs::platform::script {
namespace {

// Scales each axis on its own: on a 540 by 960 harness, (540, 960) becomes (270, 480). There is no
// offset, so the same function also converts scroll motions.
Vec2 FromReference(const headless::HeadlessHarness& h, Vec2 at)
{
    const Vec2 size = h.Size();
    return {at.x * size.x / kReferenceWidth, at.y * size.y / kReferenceHeight};
}

Status Check(const ScriptCommand& c, const headless::HeadlessHarness& h)
{
    using C = ScriptCommand::Check;
    // Handled before the element lookup because path names a value in the record here, not an
    // element.
    if (c.check == C::Record) {
        const auto value = h.RecordValue(c.path);
        if (!value) {
            return Fail(Errc::NotFound, "the record has no value at \"" + c.path + "\"");
        }
        if (*value != c.file) {
            return Fail(Errc::InvalidArgument, "record \"" + c.path + "\" is " + *value + ", expected " + c.file);
        }
        return {};
    }
    const Element* element = h.Find(c.path);
    // Must come before the null test below, as this is the one check for which a null element is
    // success.
    if (c.check == C::Missing) {
        return element == nullptr ? Status{} : Fail(Errc::InvalidArgument, "an element is at \"" + c.path + "\"");
    }
    if (element == nullptr) {
        return Fail(Errc::NotFound, "no element at path \"" + c.path + "\"");
    }
    switch (c.check) {
    case C::Active:
        return element->ActiveInHierarchy() ? Status{}
                                            : Fail(Errc::InvalidArgument, "\"" + c.path + "\" is not active");
    // An element that does not exist has already failed above, so inactive means present but not
    // active.
    case C::Inactive:
        return !element->ActiveInHierarchy() ? Status{} : Fail(Errc::InvalidArgument, "\"" + c.path + "\" is active");
    // Only Text gets this far; Record and Missing returned before the switch.
    default: break;
    }
    const Text* text = headless::TextOf(*element);
    if (text == nullptr) {
        return Fail(Errc::NotFound, "\"" + c.path + "\" holds no text");
    }
    if (text->Content() != c.file) {
        return Fail(Errc::InvalidArgument,
                    "\"" + c.path + "\" says \"" + text->Content() + "\", expected \"" + c.file + "\"");
    }
    return {};
}

// An empty path selects the point form. Point calls return Ok without a result to examine, while
// path calls pass on the harness's own status.
Status Run(const ScriptCommand& c, headless::HeadlessHarness& h)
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
    case K::Scroll:
        if (c.path.empty()) {
            h.ScrollAt(FromReference(h, c.at), FromReference(h, c.to));
            return {};
        }
        // The motion is in reference units even when the target is a path, so it is scaled here
        // too.
        return h.Scroll(c.path, FromReference(h, c.to));
    case K::Key:
        // The names "escape" and "back" both map to Key::Back and take the same route as the back
        // command, so any modifiers on them are dropped.
        if (c.key.key == Key::Back) {
            h.Back();
        } else {
            h.KeyPress(c.key);
        }
        return {};
    case K::Back: h.Back(); return {};
    case K::Shot: return h.Screenshot(c.file);
    // Emitting the event does not itself leave the loop; RunScript stops when the harness reports
    // QuitRequested.
    case K::Quit: h.Signals().Emit(frame::LifecycleEvent::QuitRequested); return {};
    case K::Expect: return Check(c, h);
    }
    return {};
}

}  // namespace

Status RunScript(const std::vector<ScriptCommand>& commands, headless::HeadlessHarness& harness,
                 std::string_view fileName)
{
    for (const ScriptCommand& command : commands) {
        // Asked before each command, so once a quit is requested the remaining commands, expects
        // included, are not run and the result is still Ok.
        if (harness.QuitRequested()) {
            break;
        }
        if (Status s = Run(command, harness); !s) {
            // Keeps the failure's own code, so a caller can tell a missing element (NotFound) from
            // a failed comparison (InvalidArgument).
            return Fail(s.Code(),
                        std::string(fileName) + ":" + std::to_string(command.line) + ": " + s.GetError().message);
        }
        // Reached only after the screenshot succeeded.
        if (command.kind == ScriptCommand::Kind::Shot) {
            log::Info("wrote " + command.file);
        }
    }
    return {};
}

}  // namespace zs::platform::script
