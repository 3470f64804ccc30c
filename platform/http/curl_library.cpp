// libcurl opened at the first transfer instead of at start. Linked in, it and what it pulls in
// (TLS, Kerberos, LDAP, SSH: about thirty libraries) cost every start some 10 ms before main. These
// are the functions the game calls, by their own names, each forwarding to the library; without
// the library every transfer fails to start.
#if defined(ZS_CURL_LIBRARY)

// The checking macros would stand in for the very functions defined here.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include "platform/core/late_library.hpp"

namespace {

template <class P>
P Real(const char* name)
{
    return zs::platform::LateFunction<P>(ZS_CURL_LIBRARY, name);
}

using FunctionPointer = void (*)();

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags)
{
    static const auto real = Real<decltype(&curl_global_init)>("curl_global_init");
    return real != nullptr ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void)
{
    static const auto real = Real<decltype(&curl_easy_init)>("curl_easy_init");
    return real != nullptr ? real() : nullptr;
}

// The value's type follows from the option's number, as in curl itself; it is passed on as that type.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...)
{
    static const auto real = Real<decltype(&curl_easy_setopt)>("curl_easy_setopt");
    if (real == nullptr) {
        return CURLE_FAILED_INIT;
    }
    std::va_list values;
    va_start(values, option);
    CURLcode code = CURLE_OK;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        code = real(curl, option, va_arg(values, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        code = real(curl, option, va_arg(values, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        code = real(curl, option, va_arg(values, FunctionPointer));
    } else if (option < CURLOPTTYPE_BLOB) {
        code = real(curl, option, va_arg(values, curl_off_t));
    } else {
        code = real(curl, option, va_arg(values, void*));
    }
    va_end(values);
    return code;
}

CURLcode curl_easy_perform(CURL* curl)
{
    static const auto real = Real<decltype(&curl_easy_perform)>("curl_easy_perform");
    return real != nullptr ? real(curl) : CURLE_FAILED_INIT;
}

// Every kind of information is answered through a pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...)
{
    static const auto real = Real<decltype(&curl_easy_getinfo)>("curl_easy_getinfo");
    if (real == nullptr) {
        return CURLE_FAILED_INIT;
    }
    std::va_list values;
    va_start(values, info);
    const CURLcode code = real(curl, info, va_arg(values, void*));
    va_end(values);
    return code;
}

void curl_easy_cleanup(CURL* curl)
{
    static const auto real = Real<decltype(&curl_easy_cleanup)>("curl_easy_cleanup");
    if (real != nullptr) {
        real(curl);
    }
}

const char* curl_easy_strerror(CURLcode code)
{
    static const auto real = Real<decltype(&curl_easy_strerror)>("curl_easy_strerror");
    return real != nullptr ? real(code) : "libcurl is not installed";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text)
{
    static const auto real = Real<decltype(&curl_slist_append)>("curl_slist_append");
    return real != nullptr ? real(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list)
{
    static const auto real = Real<decltype(&curl_slist_free_all)>("curl_slist_free_all");
    if (real != nullptr) {
        real(list);
    }
}

}  // extern "C"

#endif
