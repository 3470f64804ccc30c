// What CultureFormat does alike on every platform: the name check, the tag and the object's own
// life. The formats come from culture.cpp on the desktop and from the browser's file in a browser.
#include "platform/device/culture.hpp"
#include "platform/device/culture_name.hpp"

#include <algorithm>

namespace zs::platform::device {

CultureFormat::CultureFormat(std::string name, FormatsPtr formats)
    : name_(std::move(name)), formats_(std::move(formats))
{}

CultureFormat::~CultureFormat() = default;

Result<std::unique_ptr<CultureFormat>> CultureFormat::Create(std::string_view cultureName)
{
    if (!IsWellFormedCultureName(cultureName)) {
        return Fail(Errc::InvalidArgument, "malformed culture name '" + std::string(cultureName) + "'");
    }
    std::string tag(cultureName);
    std::replace(tag.begin(), tag.end(), '_', '-');
    auto formats = OpenFormats(tag);
    if (!formats) {
        return formats.GetError();
    }
    return std::unique_ptr<CultureFormat>(new CultureFormat(std::string(cultureName), std::move(formats).Value()));
}

}  // namespace zs::platform::device
