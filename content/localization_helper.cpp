// LocalizationHelper: language resolution at every use, one parse per language, English as the fallback.
#include "content/localization_helper.hpp"

#include <set>

#include <nlohmann/json.hpp>

#include "content/culture_table.hpp"
#include "content/loader_helper.hpp"
#include "content/shipped_texts.hpp"
#include "platform/log.hpp"

namespace GameFrame::Common {
namespace {

namespace log = zs::platform::log;

class LoaderLanguageFiles final : public LanguageFiles {
public:
    bool Has(std::string_view fileName) const override { return LoaderHelper::Instance().IsAssetInMemory(fileName); }
    std::optional<std::string> Read(std::string_view fileName) const override
    {
        auto asset = LoaderHelper::Instance().GetAsset<TextAsset>(fileName);
        return asset ? std::optional<std::string>(asset->text) : std::nullopt;
    }
};

// Until the framework's set-up installs the device services' answer, the texts are English.
SystemLanguage NoDeviceYet() { return SystemLanguage::English; }

struct Registry {
    LocalizationHelper::LanguageSource device = NoDeviceYet;
    LocalizationHelper::LanguageSource language;  // empty: the device's
    std::shared_ptr<LanguageFiles> files = MakeLoaderLanguageFiles();
    // Null marks a file that exists but cannot be read, so it is reported once, not at every text.
    std::map<std::string, std::unique_ptr<LocalizationHelper>, std::less<>> instances;
    // A missing file is looked for again at the next use (its bundle may not be loaded yet), and
    // reported once.
    std::set<std::string, std::less<>> reportedMissing;
    std::unique_ptr<LocalizationHelper> shipped;  // the English texts built into the program
};

Registry& State()
{
    static Registry registry;
    return registry;
}

// The chosen source's language, else the device's.
SystemLanguage LanguageNow(const Registry& state) { return state.language ? state.language() : state.device(); }

std::string LanguageKey(SystemLanguage language)
{
    return "Localizations_" + std::string(SystemLanguageName(language));
}

std::unique_ptr<LocalizationHelper> Parse(std::string_view fileName, std::string_view text)
{
    auto root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log::Error("the language file '" + std::string(fileName) + "' is not a JSON object; it is not used");
        return nullptr;
    }
    std::map<std::string, std::string, std::less<>> dictionarys;
    for (const auto& [key, value] : root.items()) {
        dictionarys.try_emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    return std::make_unique<LocalizationHelper>(std::move(dictionarys));
}

// The helper of one language, loading it on first use; null when its file is missing or broken.
const LocalizationHelper* Load(SystemLanguage language)
{
    Registry& state = State();
    const std::string key = LanguageKey(language);
    if (auto cached = state.instances.find(key); cached != state.instances.end()) {
        return cached->second.get();
    }
    const std::string fileName = LanguageFileName(language);
    auto text = state.files->Read(fileName);
    if (!text) {
        if (state.reportedMissing.insert(fileName).second) {
            log::Warning("Missing '" + std::string(SystemLanguageName(language)) +
                         ".json', error in 'LocalizationHelper'");
        }
        return nullptr;
    }
    return state.instances.emplace(key, Parse(fileName, *text)).first->second.get();
}

// The texts of last resort: the shipped English file as the program was built with it.
const LocalizationHelper& Shipped()
{
    Registry& state = State();
    if (!state.shipped) {
        state.shipped = Parse("the built-in English texts", ShippedEnglishTexts());
    }
    if (!state.shipped) {
        state.shipped = std::make_unique<LocalizationHelper>(std::map<std::string, std::string, std::less<>>{});
    }
    return *state.shipped;
}

}  // namespace

std::shared_ptr<LanguageFiles> MakeLoaderLanguageFiles() { return std::make_shared<LoaderLanguageFiles>(); }

std::string LanguageFileName(SystemLanguage language)
{
    return "Localizations/" + std::string(SystemLanguageName(language)) + ".json";
}

// Scans once from left to right and does not rescan inserted text, so an argument containing "{0}"
// appears literally. With the argument "gold", "{{0}} {0}" gives "{0} gold".
std::string FormatPlaceholders(std::string_view pattern, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders; otherwise the inner {0} of "{{0}}" would
        // be replaced.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        const std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        std::size_t index = 0;
        // The length test rules out "{}", which has no index. The loop stops at the first
        // character that is not a digit, so "{name}" and "{0:F2}" are copied as written.
        bool numeric = close != std::string_view::npos && close > i + 1;
        for (std::size_t j = i + 1; numeric && j < close; ++j) {
            numeric = pattern[j] >= '0' && pattern[j] <= '9';
            index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
        }
        // A placeholder without an argument stays visible rather than vanishing.
        if (numeric && index < args.size()) {
            out += args[index];
            i = close;
            continue;
        }
        out.push_back(c);
    }
    return out;
}

LocalizationHelper::LocalizationHelper(std::map<std::string, std::string, std::less<>> dictionarys)
    : dictionarys_(std::move(dictionarys))
{}

void LocalizationHelper::SetDeviceLanguage(LanguageSource device)
{
    State().device = device ? std::move(device) : NoDeviceYet;
}

void LocalizationHelper::Configure(LanguageSource language, std::shared_ptr<LanguageFiles> files)
{
    Registry& state = State();
    state.language = std::move(language);
    state.files = files ? std::move(files) : MakeLoaderLanguageFiles();
    state.instances.clear();
    state.reportedMissing.clear();
}

const LocalizationHelper* LocalizationHelper::Instance()
{
    Registry& state = State();
    const SystemLanguage device = LanguageNow(state);
    if (device != SystemLanguage::English && state.files->Has(LanguageFileName(device))) {
        if (const LocalizationHelper* helper = Load(device)) {
            return helper;
        }
    }
    if (const LocalizationHelper* english = Load(SystemLanguage::English)) {
        return english;
    }
    return &Shipped();
}

std::vector<std::string> LocalizationHelper::UnreadableFiles()
{
    Registry& state = State();
    std::vector<std::string> unreadable;
    const SystemLanguage device = LanguageNow(state);
    const std::string deviceFile = LanguageFileName(device);
    // A language the game never shipped is no fault: it reads English, as the device asks.
    if (device != SystemLanguage::English && IsShippedLanguage(SystemLanguageName(device)) &&
        (!state.files->Has(deviceFile) || Load(device) == nullptr)) {
        unreadable.push_back(deviceFile);
    }
    if (Load(SystemLanguage::English) == nullptr) {
        unreadable.push_back(LanguageFileName(SystemLanguage::English));
    }
    return unreadable;
}

void LocalizationHelper::Clear()
{
    State().instances.clear();
    State().reportedMissing.clear();
}

std::string LocalizationHelper::GetString(std::string_view key, std::string_view defaultVault) const
{
    // An empty key skips the map, so an entry stored under "" is not returned.
    if (key.empty()) {
        return std::string(defaultVault);
    }
    if (auto found = dictionarys_.find(key); found != dictionarys_.end()) {
        return found->second;
    }
    return std::string(defaultVault.empty() ? key : defaultVault);
}

std::string LocalizationHelper::GetCultureInfo() const { return std::string(CultureNameFor(LanguageNow(State()))); }

std::vector<std::string> LocalizationHelper::GetKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(dictionarys_.size());
    for (const auto& entry : dictionarys_) {
        keys.push_back(entry.first);
    }
    return keys;
}

std::string LocalizationHelper::Text(std::string_view key, std::string_view defaultVault)
{
    return Instance()->GetString(key, defaultVault);
}

}  // namespace GameFrame::Common
