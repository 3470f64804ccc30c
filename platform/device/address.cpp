// The address filter and the logging opener (the system one: system_address_opener.cpp).
#include "platform/device/address.hpp"

#include <algorithm>

#include "platform/log.hpp"

namespace zs::platform::device {
namespace {

// Decides from the text alone whether an address may be handed on, and implements the opener that
// logs and remembers instead of launching anything. IsOpenableAddress bounds the length, picks the
// web or the mail check by the scheme prefix and refuses other schemes. Both checks cut the
// address into parts and hold each part to a narrow form, sharing IsUriText for the character set.
// The helpers keep no state and work on views into the caller's text; only the opener's list of
// accepted addresses outlives a call.
constexpr std::size_t kMaxAddress = 4096;

bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Every character is an unreserved or reserved one, or part of a %XX escape. $ and ' are left out
// although addresses may hold them: the desktop's opener scripts have mishandled them before, and
// their %24 and %27 forms mean the same.
bool IsUriText(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both hex digits must lie inside the text: for "%4", i + 2 equals the size, so the
            // text is refused before text[i + 2] is read.
            if (i + 2 >= text.size() || !IsHex(text[i + 1]) || !IsHex(text[i + 2])) {
                return false;
            }
            i += 2;
            continue;
        }
        if (!IsAlnum(c) && std::string_view("-._~!&()*+,;=:@/?#").find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

bool IsHostName(std::string_view host)
{
    return !host.empty() && host.front() != '-' && host.front() != '.' &&
           std::all_of(host.begin(), host.end(), [](char c) { return IsAlnum(c) || c == '-' || c == '.'; });
}

bool IsPort(std::string_view port)
{
    return !port.empty() && port.size() <= 5 &&
           std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A host name or an IPv6 literal in brackets, then an optional :port; no user name.
bool IsAuthority(std::string_view authority)
{
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        // At least two characters must stand between the brackets: "[::]" closes at index 3 and
        // goes on, "[:]" closes at index 2 and is refused.
        if (close == std::string_view::npos || close < 3) {
            return false;
        }
        const std::string_view literal = authority.substr(1, close - 1);
        const std::string_view rest = authority.substr(close + 1);
        return std::all_of(literal.begin(), literal.end(), [](char c) { return IsHex(c) || c == ':' || c == '.'; }) &&
               (rest.empty() || (rest.front() == ':' && IsPort(rest.substr(1))));
    }
    // A user name fails on either side of this split: "me@host" has an @ in the host, and
    // "me:pw@host" leaves "pw@host" as the port.
    const std::size_t colon = authority.find(':');
    if (colon == std::string_view::npos) {
        return IsHostName(authority);
    }
    return IsHostName(authority.substr(0, colon)) && IsPort(authority.substr(colon + 1));
}

bool IsWebAddress(std::string_view address)
{
    const std::size_t schemeEnd = address.find("://");
    const std::string_view rest = address.substr(schemeEnd + 3);
    const std::size_t authorityEnd = rest.find_first_of("/?#");
    return IsAuthority(rest.substr(0, authorityEnd)) &&
           (authorityEnd == std::string_view::npos || IsUriText(rest.substr(authorityEnd)));
}

// Only a subject and a body may come with a mail address: other header fields (attach, to, cc,
// bcc, in-reply-to...) would let an address add files or recipients behind the player's back.
bool IsMailField(std::string_view field)
{
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    const std::string_view name = field.substr(0, equals);
    // Length and prefix together make an exact match that ignores case. The name is compared as
    // written, so an escaped spelling such as "%62ody" is refused too.
    return (name.size() == 7 && StartsWithNoCase(name, "subject")) ||
           (name.size() == 4 && StartsWithNoCase(name, "body"));
}

bool IsMailQuery(std::string_view query)
{
    if (query.find_first_of("?#") != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t amp = query.find('&', start);
        // Each piece between ampersands must be a field of its own, so "subject=a&" fails on its
        // empty last piece, and so does an empty query.
        if (!IsMailField(query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start))) {
            return false;
        }
        if (amp == std::string_view::npos) {
            return true;
        }
        start = amp + 1;
    }
}

bool IsMailAddress(std::string_view address)
{
    // Drops the seven characters of "mailto:", which the caller has matched.
    const std::string_view rest = address.substr(7);
    const std::size_t queryStart = rest.find('?');
    const std::string_view recipients = rest.substr(0, queryStart);
    const std::size_t at = recipients.find('@');
    if (at == 0 || at == std::string_view::npos || at + 1 >= recipients.size() ||
        recipients.find_first_of("/#") != std::string_view::npos || !IsUriText(recipients)) {
        return false;
    }
    if (queryStart == std::string_view::npos) {
        return true;
    }
    const std::string_view query = rest.substr(queryStart + 1);
    return IsUriText(query) && IsMailQuery(query);
}

}  // namespace

bool IsOpenableAddress(std::string_view address)
{
    if (address.empty() || address.size() > kMaxAddress) {
        return false;
    }
    if (StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://")) {
        return IsWebAddress(address);
    }
    if (StartsWithNoCase(address, "mailto:")) {
        return IsMailAddress(address);
    }
    return false;
}

Status LoggingAddressOpener::Open(std::string_view address)
{
    if (!IsOpenableAddress(address)) {
        // A refused address can be of any length, so the message quotes at most 200 characters of
        // it.
        return Fail(Errc::InvalidArgument, "refused to open '" + std::string(address.substr(0, 200)) + "'");
    }
    log::Info("open address " + std::string(address));
    opened_.emplace_back(address);
    return {};
}

}  // namespace zs::platform::device
