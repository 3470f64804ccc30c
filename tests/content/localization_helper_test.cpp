// LocalizationHelper: language fallback, defaults of GetString, placeholders, broken files and the
// built-in English texts, the culture table.
#include "content/localization_helper.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "content/culture_table.hpp"
#include "platform/log.hpp"

namespace GameFrame::Common {
namespace {

// Drives the static LocalizationHelper with language files held in memory, so a test decides which
// files exist and what they contain. The fixture gives the helper a language source that reads a
// fixture member, and a shared pointer to the fake files; a test can therefore change either one
// after SetUp and watch the next lookup. Log lines are gathered in a string for the tests of
// broken files. Helper and log sink are shared by the whole program, so TearDown must undo what a
// test has set. The culture table and the language names are tested without the fixture.
class FakeFiles final : public LanguageFiles {
public:
    // The transparent comparison std::less<> lets a string_view be looked up without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> files;
    // Mutable because Read is const. A read of a missing name is counted too, a call of Has is
    // not.
    mutable int reads = 0;

    bool Has(std::string_view name) const override { return files.contains(name); }
    std::optional<std::string> Read(std::string_view name) const override
    {
        ++reads;
        auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
};

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        files->files["Localizations/English.json"] = R"({"Setting": "Settings", "Win": "Won {0} of {1}"})";
        files->files["Localizations/Russian.json"] = R"({"Setting": "Настройки"})";
        // The lambda reads the member at each call, so assigning to it in a test acts as a
        // language change on the device, with no new Configure.
        LocalizationHelper::Configure([this] { return language; }, files);
        zs::platform::log::SetSink(
            [this](zs::platform::log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
    }
    void TearDown() override
    {
        // The sink and the language source capture this fixture, so they have to be replaced
        // before it is destroyed.
        zs::platform::log::SetSink(nullptr);
        LocalizationHelper::Configure(nullptr, nullptr);
        LocalizationHelper::SetDeviceLanguage(nullptr);
    }

    SystemLanguage language = SystemLanguage::English;
    // Shared with the helper; the test keeps its own handle to change the files and to read the
    // counter.
    std::shared_ptr<FakeFiles> files = std::make_shared<FakeFiles>();
    std::string logged;
};

TEST_F(LocalizationTest, TheTextsAreEnglishUntilTheDeviceSaysItsLanguageAndAChosenSourceWins)
{
    // Takes away the language source of SetUp, so that at first nothing names a language. The
    // device then says Russian, and that setting is still in place when the last Configure call
    // must win over it with English.
    LocalizationHelper::Configure(nullptr, files);
    EXPECT_EQ(LocalizationHelper::Text("Setting"), "Settings");
    LocalizationHelper::SetDeviceLanguage([] { return SystemLanguage::Russian; });
    EXPECT_EQ(LocalizationHelper::Text("Setting"), "Настройки");
    LocalizationHelper::Configure([] { return SystemLanguage::English; }, files);
    EXPECT_EQ(LocalizationHelper::Text("Setting"), "Settings");
}

TEST_F(LocalizationTest, ALanguageWithoutAFileUsesEnglish)
{
    language = SystemLanguage::Korean;
    EXPECT_EQ(LocalizationHelper::Text("Setting"), "Settings");
    // The culture follows the same fallback as the texts, so a Korean device does not pair English
    // words with another culture.
    EXPECT_EQ(LocalizationHelper::Instance()->GetCultureInfo(), "en-US");
}

TEST_F(LocalizationTest, ALanguageWithAFileUsesItAndFollowsChangesOfTheDevice)
{
    language = SystemLanguage::Russian;
    EXPECT_EQ(LocalizationHelper::Text("Setting"), "Настройки");
    EXPECT_EQ(LocalizationHelper::Instance()->GetCultureInfo(), "ru-RU");
    language = SystemLanguage::English;
    EXPECT_EQ(LocalizationHelper::Text("Setting"), "Settings");
    language = SystemLanguage::Russian;
    LocalizationHelper::Text("Setting");
    // Three lookups over two languages cost two reads: the return to Russian must be served from
    // what was parsed before.
    EXPECT_EQ(files->reads, 2) << "each language file is parsed once";
}

// The order of choice is the text of the key, then the given default, then the key itself. A key
// that differs only in case counts as unknown and comes back as written.
TEST_F(LocalizationTest, GetStringDefaults)
{
    const LocalizationHelper* helper = LocalizationHelper::Instance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->GetString("Setting", ""), "Settings");
    EXPECT_EQ(helper->GetString("Missing", ""), "Missing");
    EXPECT_EQ(helper->GetString("Missing", "Back"), "Back");
    EXPECT_EQ(helper->GetString("", "Back"), "Back");
    EXPECT_EQ(helper->GetString("", ""), "");
    EXPECT_EQ(helper->GetString("setting", ""), "setting") << "keys are case-sensitive";
}

TEST_F(LocalizationTest, FormatStringFillsPlaceholders)
{
    EXPECT_EQ(LocalizationHelper::FormatText("Win", 3, "five"), "Won 3 of five");
    EXPECT_EQ(LocalizationHelper::FormatText("Win", 3), "Won 3 of {1}") << "a placeholder without a value stays";
    // Four cases in one text: doubled braces shrink to single ones and their 0 is not filled, {0}
    // becomes the value, and both a name that is no number and a brace that is never closed stay
    // as they are.
    EXPECT_EQ(FormatPlaceholders("{{0}} {0} {x} {", {"a"}), "{0} a {x} {");
}

TEST_F(LocalizationTest, AFileThatIsNotJsonIsTreatedAsMissing)
{
    // The object is never closed, so the parse fails although the text for the key is already in
    // it; the lookup must give the English word and not the German one.
    files->files["Localizations/German.json"] = "{\"Setting\": \"Einstellungen\",";
    language = SystemLanguage::German;
    EXPECT_EQ(LocalizationHelper::Text("Setting"), "Settings");
    EXPECT_NE(logged.find("German.json"), std::string::npos) << logged;
    // Taken after the first lookup has logged the problem; the second lookup must not add a
    // character.
    const std::size_t firstLog = logged.size();
    LocalizationHelper::Text("Setting");
    EXPECT_EQ(logged.size(), firstLog) << "a broken file is reported once, not at every text";
}

TEST_F(LocalizationTest, WithoutAUsableEnglishFileTheTextsComeFromTheEnglishBuiltIntoTheProgram)
{
    // Three ways to have no usable English: no file at all, JSON that breaks off, and valid JSON
    // whose root is an array.
    for (const char* english : {"", "{\"Setting\": ", "[\"Settings\"]"}) {
        SCOPED_TRACE(english);
        files->files.clear();
        if (*english != '\0') {
            files->files["Localizations/English.json"] = english;
        }
        // Configured anew in each round, because the helper keeps what it has parsed and would
        // otherwise not look at the changed files.
        LocalizationHelper::Configure([this] { return language; }, files);
        EXPECT_EQ(LocalizationHelper::Text("Homepage"), "Home");
        EXPECT_EQ(LocalizationHelper::FormatText("Fraction"), "Score");
        EXPECT_EQ(LocalizationHelper::Text("NoSuchKey"), "NoSuchKey");
        EXPECT_EQ(LocalizationHelper::Text("", "Back"), "Back");
    }
    // The log gathers the lines of all three rounds, so this asks for the message from at least
    // one of them.
    EXPECT_NE(logged.find("Missing 'English.json', error in 'LocalizationHelper'"), std::string::npos) << logged;
}

TEST_F(LocalizationTest, TheFilesOfTheDeviceLanguageAndOfEnglishThatCannotBeReadAreNamed)
{
    const std::string english = R"({"Setting": "Settings"})";
    const std::string german = R"({"Setting": "Einstellungen"})";
    // An absent optional means that the file does not exist, while a present one may still hold
    // unusable text. The list of names is compared with its order: the device language comes
    // before English. Korean has no file either but expects an empty list, so only a language that
    // should have a file is reported.
    const struct {
        const char* what;
        SystemLanguage language;
        std::optional<std::string> englishFile;
        std::optional<std::string> germanFile;
        std::vector<std::string> named;
        const char* setting;
    } cases[] = {
        {"both sound", SystemLanguage::German, english, german, {}, "Einstellungen"},
        {"English missing",
         SystemLanguage::German,
         std::nullopt,
         german,
         {"Localizations/English.json"},
         "Einstellungen"},
        {"English broken", SystemLanguage::English, "{", std::nullopt, {"Localizations/English.json"}, "Settings"},
        {"German missing", SystemLanguage::German, english, std::nullopt, {"Localizations/German.json"}, "Settings"},
        {"German broken",
         SystemLanguage::German,
         english,
         "\"Einstellungen\"",
         {"Localizations/German.json"},
         "Settings"},
        {"both broken",
         SystemLanguage::German,
         "",
         "{",
         {"Localizations/German.json", "Localizations/English.json"},
         "Settings"},
        {"a language never shipped", SystemLanguage::Korean, english, std::nullopt, {}, "Settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        files->files.clear();
        if (c.englishFile) {
            files->files["Localizations/English.json"] = *c.englishFile;
        }
        if (c.germanFile) {
            files->files["Localizations/German.json"] = *c.germanFile;
        }
        language = c.language;
        LocalizationHelper::Configure([this] { return language; }, files);
        // Asked before any text is looked up in this round, so the answer must not depend on an
        // earlier lookup. The text is checked afterwards: with both files broken it is still
        // "Settings", from the built-in English.
        EXPECT_EQ(LocalizationHelper::UnreadableFiles(), c.named);
        EXPECT_EQ(LocalizationHelper::Text("Setting"), c.setting);
    }
}

struct CultureCase {
    SystemLanguage language;
    const char* culture;
};

class CultureTableTest : public ::testing::TestWithParam<CultureCase> {};

TEST_P(CultureTableTest, NamesTheCultureOfTheLanguage)
{
    // The language name is added to the message because the parameter's own printout would not say
    // which language failed.
    EXPECT_EQ(CultureNameFor(GetParam().language), GetParam().culture) << SystemLanguageName(GetParam().language);
}

// All three Chinese entries share one culture. Korean, Afrikaans and Unknown stand for the
// languages without an entry of their own and expect the English culture.
INSTANTIATE_TEST_SUITE_P(
    Languages, CultureTableTest,
    ::testing::Values(CultureCase{SystemLanguage::Chinese, "zh-CN"},
                      CultureCase{SystemLanguage::ChineseSimplified, "zh-CN"},
                      CultureCase{SystemLanguage::ChineseTraditional, "zh-CN"},
                      CultureCase{SystemLanguage::Dutch, "nl-NL"}, CultureCase{SystemLanguage::French, "fr-FR"},
                      CultureCase{SystemLanguage::German, "de-DE"}, CultureCase{SystemLanguage::Italian, "it-IT"},
                      CultureCase{SystemLanguage::Japanese, "ja-JP"}, CultureCase{SystemLanguage::Russian, "ru-RU"},
                      CultureCase{SystemLanguage::Spanish, "es-ES"}, CultureCase{SystemLanguage::Turkish, "tr-TR"},
                      CultureCase{SystemLanguage::Korean, "en-US"}, CultureCase{SystemLanguage::Afrikaans, "en-US"},
                      CultureCase{SystemLanguage::Unknown, "en-US"}));

TEST(SystemLanguageTest, NamesRoundTrip)
{
    // Covers the 43 values from 0 to 42. As each name must lead back to its own value, two
    // languages sharing a name would fail here.
    for (int i = 0; i <= 42; ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        EXPECT_EQ(ParseSystemLanguage(SystemLanguageName(language)), language);
    }
    // An unknown name gives no value at all, which differs from the Unknown language.
    EXPECT_EQ(ParseSystemLanguage("Klingon"), std::nullopt);
    EXPECT_EQ(LanguageFileName(SystemLanguage::ChineseTraditional), "Localizations/ChineseTraditional.json");
}

}  // namespace
}  // namespace GameFrame::Common
