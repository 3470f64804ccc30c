// Identities of elements and components: numbers that are never reused within a World.
//
// Index
//   ObjectId      the identity of an element or a component; 0 is "none"
//   NoObject      the "none" value
//   Missing       what a lookup does when its target is absent (skip silently or report)
#pragma once

#include <cstdint>

namespace zs::platform {

// Elements and components share one counter, so an id names exactly one of them.
using ObjectId = std::uint64_t;
inline constexpr ObjectId NoObject = 0;

// Policy of a lookup that may miss: screens skip silently, tests and required parts report.
enum class Missing {
    Skip,    // return null quietly
    Report,  // return null and write an error naming the element and the missing part
};

}  // namespace zs::platform
