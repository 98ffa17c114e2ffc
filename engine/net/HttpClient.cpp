/*
 * Fetches an address with libcurl, on the calling thread or on a detached thread per request. Get
 * does the whole transfer; GetAsync runs it on a worker and posts the outcome to the main-thread
 * dispatcher, which completes the operation there. Two counts follow an asynchronous request: the
 * worker count falls once the outcome is posted, the in-flight count only when the dispatcher runs
 * the posted step. So WaitForWorkers can return while inFlight is still above zero.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/HttpRules.h"
#include "engine/time/MainThreadDispatcher.h"

namespace engine {

namespace {

std::atomic<int> g_inFlight{0};

// The mutex guards running; idle is signalled each time the count falls, and a waiter checks again
// for zero.
struct Workers {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
};
Workers& TheWorkers() {
    static Workers w;
    return w;
}

struct Sink {
    std::string* body;
    std::uint64_t maxBytes;
    bool overflow = false;
};

// Checks the size before appending, so the body never grows past the cap. With a cap of 10 and 8
// bytes held, a chunk of 2 is kept and a chunk of 3 stops the transfer.
size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (HttpRules::Oversize(sink->body->size() + n, sink->maxBytes)) {
        sink->overflow = true;
        return 0;  // makes curl stop with a write error
    }
    sink->body->append(data, n);
    return n;
}

void WaitAtExit() {
    HttpClient::WaitForWorkers();
}

// curl_global_init is not thread-safe, so the first request starts it on the calling thread. The
// exit hook is registered after it (and after the worker count exists), so it runs before
// OpenSSL's own clean-up: no worker is still inside curl while the library is torn down.
void GlobalInit() {
    static const bool done = [] {
        const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        TheWorkers();
        std::atexit(WaitAtExit);
        return ok;
    }();
    (void)done;
}

}  // namespace

HttpResponse HttpClient::Get(const HttpRequest& request) {
    GlobalInit();
    HttpResponse response;
    if (std::string refusal = HttpRules::Refusal(request); !refusal.empty()) {
        response.error = std::move(refusal);
        return response;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "could not start an HTTP request";
        return response;
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    Sink sink{&response.body, request.maxBytes};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    const long timeoutMs = HttpRules::TimeoutMs(request.timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for DNS time-outs
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Refusal sees only the first address; this limits where a redirect may lead.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    CURLcode rc = curl_easy_perform(c);
    // libcurl keeps a pointer to the header list and does not copy it, so the list must live until
    // the transfer has ended.
    curl_slist_free_all(headers);
    if (rc != CURLE_OK) {
        // curl reports a capped body as a plain write error, so the overflow flag picks the
        // clearer message. The partial body is dropped and status stays 0.
        response.error = sink.overflow ? HttpRules::OversizeError(request.maxBytes) : curl_easy_strerror(rc);
        response.body.clear();
        return response;
    }
    // An HTTP error such as 404 still lands here: error stays empty, so GetAsync succeeds and the
    // caller judges by the status.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

AsyncOperationHandle<HttpResponse> HttpClient::GetAsync(HttpRequest request) {
    GlobalInit();
    auto state = std::make_shared<AsyncOperationResult<HttpResponse>>();
    ++g_inFlight;
    {
        // Counted before the thread exists, so a wait that starts right after this call cannot
        // miss it.
        std::lock_guard lock(TheWorkers().mutex);
        ++TheWorkers().running;
    }
    std::thread([state, request = std::move(request)] {
        HttpResponse response = Get(request);
        MainThreadDispatcher::Instance().Post([state, response = std::move(response)]() mutable {
            --g_inFlight;
            if (response.error.empty())
                state->Succeed(std::move(response));
            else
                state->Fail(response.error);
        });
        std::lock_guard lock(TheWorkers().mutex);
        --TheWorkers().running;
        TheWorkers().idle.notify_all();
    }).detach();
    return AsyncOperationHandle<HttpResponse>(state);
}

void HttpClient::WaitForWorkers() {
    std::unique_lock lock(TheWorkers().mutex);
    TheWorkers().idle.wait(lock, [] { return TheWorkers().running == 0; });
}

int HttpClient::inFlight() {
    return g_inFlight.load();
}

}  // namespace engine
