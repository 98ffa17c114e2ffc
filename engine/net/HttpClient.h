#pragma once
// HTTP GET on a worker thread (libcurl); the result reaches the main thread through the
// dispatcher, so callers wait on it like any other operation. Bodies are capped so a hostile
// server cannot exhaust memory, and only http and https are followed.
#include <cstdint>
#include <map>
#include <string>

#include "engine/time/AsyncOperation.h"

namespace engine {

struct HttpRequest {
    std::string url;
    std::map<std::string, std::string> headers;
    double timeoutSeconds = 10.0;  // whole request, connection included
    std::uint64_t maxBytes = 16ull * 1024 * 1024;
};

struct HttpResponse {
    long status = 0;  // HTTP status, 0 when no answer came
    std::string body;
    std::string error;  // transport error, empty when an answer came
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpClient {
public:
    // Starts the request; the operation succeeds with the response when any answer came
    // (check ok()), and fails with the transport error otherwise.
    static AsyncOperationHandle<HttpResponse> GetAsync(HttpRequest request);
    // The same on the calling thread (worker threads and tools).
    static HttpResponse Get(const HttpRequest& request);
    // Requests whose result has not reached the main thread yet.
    static int inFlight();
    // Blocks until every worker has finished (each is bounded by its time-out); called at exit
    // so no worker outlives the program's state.
    static void WaitForWorkers();
};

}  // namespace engine
