// The device languages as the framework names them: the platform's list, under the framework's names.
//
//   SystemLanguage       - Afrikaans 0 ... ChineseTraditional 41, Unknown 42
//   SystemLanguageName   - the English name ("English", "ChineseSimplified") that names a language file
//   ParseSystemLanguage  - the language of a name, or none
#pragma once

#include <optional>
#include <string_view>

#include "platform/device/language.hpp"

namespace GameFrame::Common {

using SystemLanguage = zs::platform::device::SystemLanguage;

inline std::string_view SystemLanguageName(SystemLanguage language)
{
    return zs::platform::device::LanguageName(language);
}

inline std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name)
{
    return zs::platform::device::ParseLanguageName(name);
}

}  // namespace GameFrame::Common
