// CurrentCulture: one CultureFormat kept for the run, made on first use as "en-US".
#include "content/current_culture.hpp"

#include <memory>

#include "platform/log.hpp"

namespace GameFrame::Common {
namespace {

namespace zd = zs::platform::device;

constexpr std::string_view kFallback = "en-US";

std::unique_ptr<zd::CultureFormat>& Held()
{
    // Starts null and is filled by the first Set that succeeds or the first Format, so nothing is
    // created during static initialisation.
    static std::unique_ptr<zd::CultureFormat> held;
    return held;
}

std::unique_ptr<zd::CultureFormat> Make(std::string_view name)
{
    auto made = zd::CultureFormat::Create(name);
    if (made) {
        return std::move(made.Value());
    }
    zs::platform::log::Warning("culture " + std::string(name) + " is not available: " + made.GetError().message);
    return nullptr;
}

}  // namespace

void CurrentCulture::Set(std::string_view cultureName)
{
    // The new culture is made before the held one is touched. After "ja-JP", a name that cannot be
    // made leaves "ja-JP" in use.
    if (auto made = Make(cultureName)) {
        Held() = std::move(made);
    }
}

// The reference lasts only until the next successful Set, which destroys the object behind it;
// fetch it again instead of keeping it.
const zd::CultureFormat& CurrentCulture::Format()
{
    if (!Held()) {
        Held() = Make(kFallback);
    }
    return *Held();
}

const std::string& CurrentCulture::Name() { return Format().Name(); }

std::string CurrentCulture::MonthDay(int year, int month, int day)
{
    auto text = Format().MonthDay(year, month, day);
    return text ? text.Value() : std::string();
}

std::string CurrentCulture::YearMonth(int year, int month)
{
    auto text = Format().YearMonth(year, month);
    return text ? text.Value() : std::string();
}

}  // namespace GameFrame::Common
