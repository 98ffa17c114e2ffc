/*
 * Stateless checks on a request's address, size and time-out, each giving a plain verdict, number
 * or error text for the HTTP backends to act on.
 */
#include "engine/net/HttpRules.h"

#include <cctype>
#include <cmath>

#include "engine/net/HttpClient.h"

namespace engine {

namespace {

// Only text is lowered, so prefix must already be in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool HttpRules::IsFetchableUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;  // no spaces or control bytes in an address
    return true;
}

std::string HttpRules::Refusal(const HttpRequest& request) {
    if (!IsFetchableUrl(request.url)) return "only http and https addresses are fetched";
    return {};
}

std::string HttpRules::OversizeError(std::uint64_t maxBytes) {
    return "answer larger than " + std::to_string(maxBytes) + " bytes";
}

long HttpRules::TimeoutMs(double seconds) {
    // The negated test also catches NaN, along with zero and negative values.
    if (!(seconds > 0.0)) return 1;
    const double ms = std::ceil(seconds * 1000.0);
    // Compared before the cast, so infinity or a huge value becomes one day and cannot overflow
    // long. Rounding up turns 0.0004 seconds into 1 ms, not 0.
    return ms > 86400000.0 ? 86400000L : static_cast<long>(ms);
}

}  // namespace engine
