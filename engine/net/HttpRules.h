#pragma once
// The checks every HTTP backend makes, so the desktop (libcurl) and the browser (fetch) refuse
// and cap alike: only http and https addresses, bodies no larger than the request allows, and
// one time-out for the whole request.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct HttpRequest;

class HttpRules {
public:
    // Empty when the request may go out; otherwise the error the caller gets instead.
    static std::string Refusal(const HttpRequest& request);
    // Whether the address is plain http:// or https:// with a host (schemes in any case).
    static bool IsFetchableUrl(std::string_view url);
    // Whether a body of `bytes` (received so far, or announced by the server) is over the cap.
    static bool Oversize(std::uint64_t bytes, std::uint64_t maxBytes) { return bytes > maxBytes; }
    // The error of an answer over the cap; its body is never handed on.
    static std::string OversizeError(std::uint64_t maxBytes);
    // The whole request's time-out in milliseconds; at least 1, since both libraries read 0 as
    // "wait forever".
    static long TimeoutMs(double seconds);
};

}  // namespace engine
