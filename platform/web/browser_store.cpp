// BrowserStore: the calls into browser.js.
#include "platform/web/browser_store.hpp"

#include "platform/web/browser_calls.hpp"

#include <nlohmann/json.hpp>

namespace zs::platform::store {
namespace {

// Carries key and value calls to the page, copying each view into a std::string because the C
// functions need terminated text. Set and Delete share one write call that returns a reason on
// failure and null on success. Written frees that text and turns it into a Status.
Status Written(char* failure)
{
    const auto why = web::TakeText(failure);
    if (why) {
        return Fail(Errc::Io, "cannot save: " + *why);
    }
    return {};
}

}  // namespace

Result<std::optional<std::string>> BrowserStore::Get(std::string_view key)
{
    return web::TakeText(zs_store_get(std::string(key).c_str()));
}

Status BrowserStore::Set(std::string_view key, std::string_view value)
{
    return Written(zs_store_write(std::string(key).c_str(), std::string(value).c_str(), 0));
}

Status BrowserStore::Delete(std::string_view key)
{
    return Written(zs_store_write(std::string(key).c_str(), nullptr, 1));
}

Result<std::vector<std::string>> BrowserStore::Keys()
{
    const auto text = web::TakeText(zs_store_keys());
    std::vector<std::string> keys;
    if (text) {
        // Parsing without exceptions makes malformed text a discarded value, which is_string
        // skips, leaving the list empty.
        for (const auto& key : nlohmann::json::parse(*text, nullptr, false)) {
            if (key.is_string()) {
                keys.push_back(key.get<std::string>());
            }
        }
    }
    return keys;
}

}  // namespace zs::platform::store
