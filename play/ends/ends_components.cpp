// RegisterEndComponents: the screens carry no template fields; the confetti carries its settings.
#include "play/ends/ends_components.hpp"

#include "play/ends/confetti.hpp"
#include "play/ends/failed_scene.hpp"
#include "play/ends/pause_scene.hpp"
#include "play/ends/success_scene.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;

namespace {

// Ties component names used in templates to the end screens' classes, and fills a confetti
// component's settings from its template fields. Registration hands ReadConfetti to the registry
// along with the Confetti kind, while the three scenes are registered without a reader. The range
// checks come after the reads, so they judge the value finally in place.
void ReadConfetti(Confetti& confetti, zp::FieldReader& reader)
{
    ConfettiSettings& s = confetti.settings;
    zp::Color tint = confetti.GetColor();
    if (reader.Get("color", tint)) {
        confetti.SetColor(tint);
    }
    reader.Get("count", s.count);
    reader.Get("duration", s.duration);
    reader.Get("fade", s.fade);
    reader.Get("gravity", s.gravity);
    reader.Get("drag", s.drag);
    reader.Get("fallSpeed", s.fallSpeed);
    reader.Get("burst", s.burst);
    reader.Get("pieceSize", s.pieceSize);
    // The reader works on an int, so the seed goes through one and back; -1 in a template becomes
    // 4294967295.
    int seed = static_cast<int>(s.seed);
    if (reader.Get("seed", seed)) {
        s.seed = static_cast<std::uint32_t>(seed);
    }
    // Both ends are allowed: 0 and 2000 pass, 2001 fails.
    if (s.count < 0 || s.count > 2000) {
        reader.Fail("\"count\" must be between 0 and 2000");
    }
    if (s.duration <= 0) {
        reader.Fail("\"duration\" must be above 0");
    }
}

}  // namespace

void RegisterEndComponents(zp::ComponentRegistry& registry)
{
    registry.Register<SuccessScene>("SuccessScene");
    registry.Register<FailedScene>("FailedScene");
    registry.Register<PauseScene>("PauseScene");
    registry.Register<Confetti>("Confetti", ReadConfetti);
}

}  // namespace Zelto::Sudoku
