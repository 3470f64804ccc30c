// Reduced motion: the player (--reduced-motion) or the desktop asked for less movement on screen.
//
//   ReducedMotion / SetReducedMotion - the switch, off by default
//
// While on, every screen transition is a short plain fade (or none, for a screen that stays), and
// the celebrations and ambient ripples are left out; everything stays usable.
#pragma once

namespace GameFrame::Scenes {

bool ReducedMotion();
void SetReducedMotion(bool reduced);

// How long the plain fade of a transition takes while motion is reduced.
inline constexpr float kReducedFadeSeconds = 0.15F;

}  // namespace GameFrame::Scenes
