// Names of the error kinds.
#include "platform/core/result.hpp"

namespace zs::platform {

// Maps each error kind to its enumerator's spelling. The switch has no default, so compilers can
// warn about a kind added without a name; a value outside the enum gives "Unknown".
const char* ErrcName(Errc code)
{
    switch (code) {
    case Errc::InvalidArgument: return "InvalidArgument";
    case Errc::UnsafeName: return "UnsafeName";
    case Errc::NotFound: return "NotFound";
    case Errc::AccessDenied: return "AccessDenied";
    case Errc::Io: return "Io";
    case Errc::Locked: return "Locked";
    case Errc::Corrupt: return "Corrupt";
    case Errc::TooLarge: return "TooLarge";
    case Errc::Unavailable: return "Unavailable";
    case Errc::Internal: return "Internal";
    }
    return "Unknown";
}

}  // namespace zs::platform
