// LocalizationHelper: the text of a key in the device's language, from one JSON file per language.
//
//   LanguageFiles                - where language files are read (the asset lookup by default)
//   LocalizationHelper::SetDeviceLanguage - the device's language as the device services tell it
//                                  (installed by the framework's set-up; English until then)
//   LocalizationHelper::Configure - a language source in place of the device's (null: the device's)
//                                  and the files (tests; null: the asset lookup)
//   LocalizationHelper::Instance - the helper of the device language, English when that has no usable
//                                  file, the English texts built into the program when English has none
//   LocalizationHelper::UnreadableFiles - the files of the device language and of English that are
//                                  missing or broken (a language that was never shipped is not one)
//   LocalizationHelper::GetString / GetFormatString - a key's text; a missing key shows the default or the key
//   LocalizationHelper::GetCultureInfo - the culture name of the device language
//   LocalizationHelper::GetKeys  - every key of the loaded file
//   LocalizationHelper::Clear    - forget every loaded language
//   LocalizationHelper::Text / FormatText - GetString / GetFormatString on Instance
//   LanguageFileName             - "Localizations/<Language>.json"
//   FormatPlaceholders           - replaces {0}, {1}, ... ("{{" and "}}" stand for braces)
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/system_language.hpp"

namespace GameFrame::Common {

class LanguageFiles {
public:
    virtual ~LanguageFiles() = default;
    virtual bool Has(std::string_view fileName) const = 0;
    virtual std::optional<std::string> Read(std::string_view fileName) const = 0;
};

// Language files through LoaderHelper::Instance().
std::shared_ptr<LanguageFiles> MakeLoaderLanguageFiles();

std::string LanguageFileName(SystemLanguage language);
std::string FormatPlaceholders(std::string_view pattern, const std::vector<std::string>& args);

class LocalizationHelper {
public:
    using LanguageSource = std::function<SystemLanguage()>;

    explicit LocalizationHelper(std::map<std::string, std::string, std::less<>> dictionarys);

    static void SetDeviceLanguage(LanguageSource device);
    static void Configure(LanguageSource language, std::shared_ptr<LanguageFiles> files);
    static const LocalizationHelper* Instance();
    static std::vector<std::string> UnreadableFiles();
    static void Clear();

    std::string GetString(std::string_view key, std::string_view defaultVault = "") const;
    template <class... Args>
    std::string GetFormatString(std::string_view key, const Args&... args) const
    {
        return FormatPlaceholders(GetString(key, ""), {ToText(args)...});
    }
    std::string GetCultureInfo() const;
    std::vector<std::string> GetKeys() const;

    static std::string Text(std::string_view key, std::string_view defaultVault = "");
    template <class... Args>
    static std::string FormatText(std::string_view key, const Args&... args)
    {
        return FormatPlaceholders(Text(key, ""), {ToText(args)...});
    }

private:
    template <class A>
    static std::string ToText(const A& value)
    {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    std::map<std::string, std::string, std::less<>> dictionarys_;
};

}  // namespace GameFrame::Common
