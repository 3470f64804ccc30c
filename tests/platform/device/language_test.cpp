// The system language from locale variables and from --lang.
#include <gtest/gtest.h>

#include "platform/device/language.hpp"

namespace zs::platform::device {
namespace {

// Follows a language from its raw text to the enum: one locale string, then three variables in
// order of precedence, then an override that beats them. The last test ties each enum number to a
// name that parses back to it. Only a bad override is an error; an unrecognised locale gives
// Unknown, and no locale at all gives English.
TEST(LanguageTest, LocalesMapOntoLanguages)
{
    // Codesets after the dot do not change the result. For Chinese the region or script picks the
    // variant, and a bare "zh" stays the general Chinese.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"ja_JP", SystemLanguage::Japanese},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"nl_BE@euro", SystemLanguage::Dutch},
        {"pt_BR", SystemLanguage::Portuguese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"he_IL", SystemLanguage::Hebrew},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"tlh_KX", SystemLanguage::Unknown},
        {"x", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageName(LanguageFromLocale(locale)), LanguageName(language)) << locale;
    }
}

TEST(LanguageTest, VariablesAreReadInPosixOrder)
{
    EXPECT_EQ(SystemLanguageFrom({"fr_FR.UTF-8", "de_DE", "ja_JP"}), SystemLanguage::French);
    // An empty variable counts as unset, so the second one decides.
    EXPECT_EQ(SystemLanguageFrom({"", "de_DE", "ja_JP"}), SystemLanguage::German);
    EXPECT_EQ(SystemLanguageFrom({std::nullopt, std::nullopt, "ja_JP.UTF-8"}), SystemLanguage::Japanese);
    EXPECT_EQ(SystemLanguageFrom({}), SystemLanguage::English);
}

TEST(LanguageTest, OverrideTakesANameOrALocale)
{
    // Only the last variable is set, to German, so any other result below must come from the
    // override.
    const LocaleEnvironment german{std::nullopt, std::nullopt, "de_DE.UTF-8"};
    EXPECT_EQ(ResolveLanguage(std::nullopt, german).Value(), SystemLanguage::German);
    EXPECT_EQ(ResolveLanguage("ChineseSimplified", german).Value(), SystemLanguage::ChineseSimplified);
    // Lower case is accepted here, although ParseLanguageName itself turns down "english" below.
    EXPECT_EQ(ResolveLanguage("japanese", german).Value(), SystemLanguage::Japanese);
    EXPECT_EQ(ResolveLanguage("ko_KR", german).Value(), SystemLanguage::Korean);
    // An unknown override is reported and does not fall back to the German environment.
    auto bad = ResolveLanguage("Klingon", german);
    ASSERT_FALSE(bad.Ok());
    EXPECT_EQ(bad.Code(), Errc::InvalidArgument);
}

TEST(LanguageTest, NamesRoundTripWithTheirNumbers)
{
    // Both directions are checked for 0 to 42, so two numbers sharing one name would fail here.
    for (int value = 0; value <= 42; ++value) {
        auto language = static_cast<SystemLanguage>(value);
        auto parsed = ParseLanguageName(LanguageName(language));
        ASSERT_TRUE(parsed.has_value()) << value;
        EXPECT_EQ(static_cast<int>(*parsed), value);
    }
    EXPECT_EQ(LanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_FALSE(ParseLanguageName("english").has_value());
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
}

}  // namespace
}  // namespace zs::platform::device
