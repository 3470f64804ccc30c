// Checks the shipped language files: their format, that every language has every English key with
// the same placeholders, and that the key table of docs/localization.md lists exactly the English keys.
#include "content/system_language.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads the JSON files of the language folder once, when the suite starts, into records that the
// tests share through a static pointer. Load itself raises no test failure: it notes bad JSON, a
// wrong value or a repeated key in the record, and the tests judge those notes later. English is
// the yardstick for the keys and placeholders of the other languages and for the key table of the
// docs. If the folder is missing the list stays empty; the loops over the files then pass without
// checking anything, and the test of the promised languages reports the loss.
const fs::path kFolder = fs::path(ZS_SOURCE_DIR) / "assets" / "local" / "Localizations";
const fs::path kKeyTable = fs::path(ZS_SOURCE_DIR) / "docs" / "localization.md";

// Languages the game promises to ship; dropping one must be a deliberate change here.
const std::vector<std::string> kShippedLanguages = {
    "English", "Chinese", "ChineseSimplified", "ChineseTraditional", "Dutch",
    "French",  "German",  "Italian",           "Japanese",           "Russian",
    "Spanish", "Turkish"};

// A record may carry both a problem and texts: one value that is not a text sets the problem, and
// the other values are still kept.
struct LanguageFile {
    std::string language;  // the file name without ".json"
    std::string problem;   // empty when the file is one JSON object of texts
    std::vector<std::string> duplicate_keys;
    std::map<std::string, std::string> texts;
};

// A file that cannot be opened gives an empty string and no error. A language file then ends up as
// "not valid JSON", and the docs page as an empty set of keys.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

LanguageFile Load(const fs::path& path)
{
    LanguageFile file;
    file.language = path.stem().string();
    std::set<std::string> seen;
    // The parsed object keeps only the last of two equal keys, so duplicates are caught while parsing.
    auto note_key = [&](int depth, json::parse_event_t event, json& parsed) {
        // Depth 1 holds the keys of the root object, so equal names inside nested objects do not
        // count. The insert stands last in the condition so that only root keys enter the set; it
        // reports false for a key seen before, and a key written three times is noted twice.
        if (event == json::parse_event_t::key && depth == 1 && !seen.insert(parsed.get<std::string>()).second) {
            file.duplicate_keys.push_back(parsed.get<std::string>());
        }
        // True keeps the parsed element; false would drop it from the document.
        return true;
    };
    const json document = json::parse(ReadAll(path), note_key, /*allow_exceptions=*/false);
    // With exceptions off, bad input comes back as a discarded value. It is tested first because
    // it is not an object either and would get the wrong message below.
    if (document.is_discarded()) {
        file.problem = "not valid JSON";
    } else if (!document.is_object()) {
        file.problem = "the root is not an object";
    } else {
        for (const auto& [key, value] : document.items()) {
            if (!value.is_string()) {
                // A later value of the wrong kind overwrites this note, so of several only the
                // last is named.
                file.problem = "the value of \"" + key + "\" is not a text";
                continue;
            }
            file.texts[key] = value.get<std::string>();
        }
    }
    return file;
}

// The indexes form a set because a translation may move or repeat a placeholder: "{1} of {0}" and
// "{0}: {1}, {0}" both give 0 and 1.
struct Placeholders {
    std::set<int> indexes;
    bool well_formed = true;  // every brace belongs to a placeholder or is doubled
};

// Walks the text once, taking doubled braces as pairs before it looks for placeholders. "{{0}}
// {1}" gives index 1 only, since the first 0 is plain text between two pairs. "{0}}" gives index 0
// but is not well formed, because the last brace has no partner.
Placeholders ScanPlaceholders(const std::string& text)
{
    Placeholders found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            ++i;  // a doubled brace stands for itself
            continue;
        }
        if (c == '}') {
            found.well_formed = false;
            continue;
        }
        if (c != '{') {
            continue;
        }
        const std::size_t close = text.find('}', i);
        const std::string inside = close == std::string::npos ? std::string() : text.substr(i + 1, close - i - 1);
        // At most three digits keep std::stoi within range, so the highest index is 999. Without a
        // closing brace the inside is empty and is refused here too.
        const bool is_index = !inside.empty() && inside.size() <= 3 &&
                              std::all_of(inside.begin(), inside.end(),
                                          [](unsigned char d) { return std::isdigit(d) != 0; });
        if (!is_index) {
            // The scan goes on right after this brace, not after the closing one, so in "{ {1}"
            // the index 1 is still found.
            found.well_formed = false;
            continue;
        }
        found.indexes.insert(std::stoi(inside));
        // Moves onto the closing brace, which would otherwise be counted as a stray one in the
        // next round.
        i = close;
    }
    return found;
}

// The set is sorted, so equal sets give equal strings such as "{0}{1}", and a failed comparison
// shows both sides in readable form.
std::string Join(const std::set<int>& indexes)
{
    std::string out;
    for (int index : indexes) {
        out += "{" + std::to_string(index) + "}";
    }
    return out.empty() ? "none" : out;
}

// An empty text counts as blank, since all_of holds for an empty range. The unsigned char
// parameter matters: isspace is undefined for the negative values a plain char may have in
// non-ASCII text.
bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Keys named in the first column of the tables under "## Keys by screen".
std::set<std::string> DocumentedKeys()
{
    std::set<std::string> keys;
    std::istringstream doc(ReadAll(kKeyTable));
    bool in_key_tables = false;
    for (std::string line; std::getline(doc, line);) {
        // Searching at position 0 only makes this a starts-with test. A "### " line does not
        // match, so subheadings leave the section open, while another "## " heading closes it.
        if (line.rfind("## ", 0) == 0) {
            in_key_tables = line == "## Keys by screen";
        }
        if (!in_key_tables || line.rfind("| `", 0) != 0) {
            continue;
        }
        // The key begins at index 3, behind the cell's opening backtick. For the key NewGame the
        // closing backtick is at 10, so seven characters are taken.
        const std::size_t end = line.find('`', 3);
        if (end != std::string::npos) {
            keys.insert(line.substr(3, end - 3));
        }
    }
    return keys;
}

class LocalizationFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        files_ = new std::vector<LanguageFile>();
        std::error_code missing_folder;
        // With an error code a folder that cannot be opened gives an empty walk, where the other
        // constructor would throw during the set-up of the suite.
        for (const auto& entry : fs::directory_iterator(kFolder, missing_folder)) {
            if (entry.path().extension() == ".json") {
                files_->push_back(Load(entry.path()));
            }
        }
    }
    static void TearDownTestSuite()
    {
        delete files_;
        files_ = nullptr;
    }

    static const LanguageFile* Find(const std::string& language)
    {
        for (const LanguageFile& file : *files_) {
            if (file.language == language) {
                return &file;
            }
        }
        return nullptr;
    }

    // Without an English file an empty record stands in, so callers need no null check. Repeated
    // calls refer to the same object, which lets iterators from separate calls be compared.
    static const LanguageFile& English()
    {
        static const LanguageFile none;
        const LanguageFile* english = Find("English");
        return english != nullptr ? *english : none;
    }

    static std::vector<LanguageFile>* files_;
};

std::vector<LanguageFile>* LocalizationFiles::files_ = nullptr;

TEST_F(LocalizationFiles, EveryPromisedLanguageIsShipped)
{
    for (const std::string& language : kShippedLanguages) {
        EXPECT_NE(Find(language), nullptr) << "missing " << language << ".json in " << kFolder;
    }
    EXPECT_FALSE(English().texts.empty()) << "English.json is the fallback and must hold the texts";
}

TEST_F(LocalizationFiles, EveryFileIsOneObjectOfTextsWithoutDuplicateKeys)
{
    for (const LanguageFile& file : *files_) {
        EXPECT_EQ(file.problem, "") << file.language << ".json";
        // The streamed message is evaluated only when the check fails, and then the list has at
        // least one entry for front() to return.
        EXPECT_TRUE(file.duplicate_keys.empty())
            << file.language << ".json repeats the key \"" << file.duplicate_keys.front() << "\"";
    }
}

TEST_F(LocalizationFiles, FileNamesAreDeviceLanguageNames)
{
    for (const LanguageFile& file : *files_) {
        const auto language = GameFrame::Common::ParseSystemLanguage(file.language);
        // The value is read only after has_value(), and a file named after the Unknown language is
        // refused as well.
        EXPECT_TRUE(language.has_value() && *language != GameFrame::Common::SystemLanguage::Unknown)
            << file.language << ".json is named after no device language and would never be loaded";
    }
}

TEST_F(LocalizationFiles, EveryLanguageHasExactlyTheKeysOfEnglish)
{
    const auto& english = English().texts;
    for (const LanguageFile& file : *files_) {
        if (!file.problem.empty()) {
            continue;  // reported by the format check; its keys would only repeat the news
        }
        for (const auto& [key, text] : english) {
            EXPECT_TRUE(file.texts.count(key) == 1) << file.language << ".json lacks \"" << key << "\"";
        }
        for (const auto& [key, text] : file.texts) {
            EXPECT_TRUE(english.count(key) == 1)
                << file.language << ".json has \"" << key << "\", which English does not";
        }
    }
}

TEST_F(LocalizationFiles, PlaceholdersAreWellFormedAndMatchEnglish)
{
    for (const LanguageFile& file : *files_) {
        for (const auto& [key, text] : file.texts) {
            const Placeholders found = ScanPlaceholders(text);
            EXPECT_TRUE(found.well_formed) << file.language << " \"" << key << "\": stray brace";
            const auto english = English().texts.find(key);
            // A key that English lacks is reported by the key comparison; here it has no
            // counterpart to compare with.
            if (english == English().texts.end()) {
                continue;
            }
            EXPECT_EQ(Join(found.indexes), Join(ScanPlaceholders(english->second).indexes))
                << file.language << " \"" << key << "\"";
        }
    }
}

TEST_F(LocalizationFiles, NoKeyOrTextIsBlank)
{
    for (const LanguageFile& file : *files_) {
        for (const auto& [key, text] : file.texts) {
            EXPECT_FALSE(IsBlank(key)) << file.language << ".json has a blank key";
            EXPECT_FALSE(IsBlank(text)) << file.language << " \"" << key << "\" is blank";
        }
    }
}

TEST_F(LocalizationFiles, PlainChineseIsTheSimplifiedText)
{
    const LanguageFile* plain = Find("Chinese");
    const LanguageFile* simplified = Find("ChineseSimplified");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(simplified, nullptr);
    // Only the simplified side is walked. A key that only the plain file has is caught by the
    // comparison of both files with English.
    for (const auto& [key, text] : simplified->texts) {
        const auto same = plain->texts.find(key);
        EXPECT_TRUE(same != plain->texts.end() && same->second == text)
            << "Chinese.json differs from ChineseSimplified.json at \"" << key << "\"";
    }
}

TEST_F(LocalizationFiles, KeyTableOfTheDocsListsExactlyTheEnglishKeys)
{
    // Both directions are needed: the first loop finds keys the docs leave out, the second finds
    // entries whose key is gone. If the section heading changed, this set would be empty and the
    // first loop would report every English key.
    const std::set<std::string> documented = DocumentedKeys();
    for (const auto& [key, text] : English().texts) {
        EXPECT_TRUE(documented.count(key) == 1) << "\"" << key << "\" is not in " << kKeyTable;
    }
    for (const std::string& key : documented) {
        EXPECT_TRUE(English().texts.count(key) == 1)
            << kKeyTable << " lists \"" << key << "\", which English.json lacks";
    }
}

}  // namespace
