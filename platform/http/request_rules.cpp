// The rules every GET passes before it is sent, and the names of the failures, on every platform.
#include "platform/http/fetch.hpp"

#include <algorithm>
#include <string>

namespace zs::platform::http {
namespace {

// Judges a GET by its address and headers before it is sent, and judges each redirect target by
// the address rules again. ValidateRequest and RedirectRefusal both answer in text: an empty
// string means go ahead, anything else is the reason for the refusal. They share the prefix and
// control-character tests below, and FailedResponse wraps a failure and its message in a response
// without status or body.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // Only the character from text is folded, so prefix must be given in lower case: 'H' (72)
    // becomes 72 - 65 + 97 = 104, 'h'. The size test comes first because std::equal would read
    // past the end of a shorter text.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
           });
}

bool IsTokenChar(char c)
{
    // Colon, space and control characters are left out, so a name cannot end early or run into its
    // value.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool HasControl(std::string_view text)
{
    // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed and would
    // count as a control character.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace

const char* HttpFailureName(HttpFailure failure)
{
    switch (failure) {
    case HttpFailure::None: return "None";
    case HttpFailure::InvalidRequest: return "InvalidRequest";
    case HttpFailure::HostNotFound: return "HostNotFound";
    case HttpFailure::ConnectFailed: return "ConnectFailed";
    case HttpFailure::Timeout: return "Timeout";
    case HttpFailure::Tls: return "Tls";
    case HttpFailure::BodyTooLarge: return "BodyTooLarge";
    case HttpFailure::Cancelled: return "Cancelled";
    case HttpFailure::Network: return "Network";
    }
    return "Unknown";
}

HttpResponse FailedResponse(HttpFailure failure, std::string message)
{
    HttpResponse response;
    response.failure = failure;
    response.message = std::move(message);
    return response;
}

bool IsHttpsAddress(std::string_view url) { return StartsWithNoCase(url, "https://"); }

bool IsWebAddress(std::string_view url) { return StartsWithNoCase(url, "http://") || IsHttpsAddress(url); }

bool HasControlCharacter(std::string_view text) { return HasControl(text); }

std::string ValidateRequest(const HttpRequest& request)
{
    if (!StartsWithNoCase(request.url, "http://") && !StartsWithNoCase(request.url, "https://")) {
        return "only http and https addresses are fetched";
    }
    // A space (0x20) lies just above the range HasControl tests, so it is looked for separately.
    if (HasControl(request.url) || request.url.find(' ') != std::string::npos) {
        return "the address holds spaces or control characters";
    }
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar)) {
            return "bad header name '" + name + "'";
        }
        // A CR or LF in a value would smuggle extra header lines into the request.
        if (std::any_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; })) {
            return "the value of header '" + name + "' holds a line break";
        }
    }
    return {};
}

// Every address a request reaches is checked by the same rule before its headers (a device id
// among them) are sent there.
std::string RedirectRefusal(const HttpRequest& request, int hop, const std::string& from, const std::string& to)
{
    // With the default limit of 5, hop 5 still passes and hop 6 is refused.
    if (hop > request.maxRedirects) {
        return "more than " + std::to_string(request.maxRedirects) + " redirects";
    }
    // Tested before mayFollow, so the callback is not asked about such an address and the message
    // does not repeat it.
    if (HasControl(to)) {
        return "redirected to an address with control characters";
    }
    // A given mayFollow replaces the scheme rule entirely. Without it, https to http is refused
    // while http to https passes.
    const bool allowed = request.mayFollow      ? request.mayFollow(to)
                         : IsHttpsAddress(from) ? IsHttpsAddress(to)
                                                : IsWebAddress(to);
    return allowed ? std::string() : "redirected to an address that is not allowed: " + to;
}

}  // namespace zs::platform::http
