// The reduced-motion switch: one flag for the run.
#include "scenes/reduced_motion.hpp"

namespace GameFrame::Scenes {
namespace {

bool& Flag()
{
    static bool reduced = false;
    return reduced;
}

}  // namespace

bool ReducedMotion() { return Flag(); }

void SetReducedMotion(bool reduced) { Flag() = reduced; }

}  // namespace GameFrame::Scenes
