// The browser's HTTP: emscripten's fetch (an XMLHttpRequest underneath) in place of libcurl. The
// page has one thread, so there are no workers: the browser calls back between frames and the
// result still reaches the caller through the main-thread dispatcher, as on the desktop.
#include "engine/net/HttpClient.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/net/HttpRules.h"
#include "engine/time/MainThreadDispatcher.h"

// emscripten_fetch_close frees a fetch but leaves its request running, whose handlers then write
// into the freed block; a request given up early (an oversize answer) is stopped here first.
// clang-format off
EM_JS(void, zr_fetch_abort, (unsigned id), {
    var xhr = Fetch.xhrs[id - 1];
    if (!xhr) return;
    xhr.onload = xhr.onerror = xhr.ontimeout = xhr.onprogress = xhr.onreadystatechange = null;
    xhr.abort();
});
// clang-format on

namespace engine {

namespace {

int g_inFlight = 0;

struct Pending {
    std::shared_ptr<AsyncOperationResult<HttpResponse>> state;
    HttpRequest request;
    std::vector<std::string> headerText;
    std::vector<const char*> headers;  // name, value, …, null, as emscripten_fetch reads them
    double startedMs = 0.0;
};

// Hands the outcome to the main thread's next drain and forgets the request.
void Settle(std::unique_ptr<Pending> pending, HttpResponse response) {
    MainThreadDispatcher::Instance().Post(
        [state = std::move(pending->state), response = std::move(response)]() mutable {
            --g_inFlight;
            if (response.error.empty())
                state->Succeed(std::move(response));
            else
                state->Fail(response.error);
        });
}

std::unique_ptr<Pending> Take(emscripten_fetch_t* fetch) {
    std::unique_ptr<Pending> pending(static_cast<Pending*>(fetch->userData));
    fetch->userData = nullptr;
    return pending;
}

// An answer that came, with its status and body; an oversize body is refused as libcurl's is.
HttpResponse Answer(const emscripten_fetch_t* fetch, std::uint64_t maxBytes) {
    HttpResponse response;
    response.status = fetch->status;
    if (HttpRules::Oversize(fetch->numBytes, maxBytes))
        response.error = HttpRules::OversizeError(maxBytes);
    else if (fetch->data != nullptr)
        response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    if (!response.error.empty()) response.status = 0;
    return response;
}

void OnSuccess(emscripten_fetch_t* fetch) {
    std::unique_ptr<Pending> pending = Take(fetch);
    if (!pending) return;
    HttpResponse response = Answer(fetch, pending->request.maxBytes);
    emscripten_fetch_close(fetch);
    Settle(std::move(pending), std::move(response));
}

// Called for an HTTP error status too (the answer came: it is handed on with its status and
// body, like libcurl's), and with status 0 when none came (no network, refused, time-out).
void OnError(emscripten_fetch_t* fetch) {
    std::unique_ptr<Pending> pending = Take(fetch);
    if (!pending) return;
    HttpResponse response;
    if (fetch->status != 0 && fetch->status != static_cast<unsigned short>(-1)) {
        response = Answer(fetch, pending->request.maxBytes);
    } else {
        const double waitedMs = emscripten_get_now() - pending->startedMs;
        const long timeoutMs = HttpRules::TimeoutMs(pending->request.timeoutSeconds);
        response.error = waitedMs + 50.0 >= static_cast<double>(timeoutMs)
                             ? "timed out after " + std::to_string(timeoutMs) + " ms"
                             : "could not reach the server";
    }
    emscripten_fetch_close(fetch);
    Settle(std::move(pending), std::move(response));
}

// The announced size or what has arrived so far is already over the cap: stop the download.
void OnProgress(emscripten_fetch_t* fetch) {
    auto* pending = static_cast<Pending*>(fetch->userData);
    if (pending == nullptr) return;
    const std::uint64_t seen = std::max(fetch->totalBytes, fetch->dataOffset + fetch->numBytes);
    if (!HttpRules::Oversize(seen, pending->request.maxBytes)) return;
    std::unique_ptr<Pending> owned = Take(fetch);
    zr_fetch_abort(fetch->id);
    fetch->__attributes.onerror = nullptr;  // closing an unfinished fetch would report it again
    emscripten_fetch_close(fetch);
    HttpResponse response;
    response.error = HttpRules::OversizeError(owned->request.maxBytes);
    Settle(std::move(owned), std::move(response));
}

}  // namespace

HttpResponse HttpClient::Get(const HttpRequest& request) {
    HttpResponse response;
    response.error = HttpRules::Refusal(request);
    // The page's only thread may not block: a synchronous request would freeze it.
    if (response.error.empty()) response.error = "synchronous HTTP is not available in the browser";
    return response;
}

AsyncOperationHandle<HttpResponse> HttpClient::GetAsync(HttpRequest request) {
    auto state = std::make_shared<AsyncOperationResult<HttpResponse>>();
    ++g_inFlight;
    auto pending = std::make_unique<Pending>();
    pending->state = state;
    pending->request = std::move(request);
    if (std::string refusal = HttpRules::Refusal(pending->request); !refusal.empty()) {
        HttpResponse response;
        response.error = std::move(refusal);
        Settle(std::move(pending), std::move(response));
        return AsyncOperationHandle<HttpResponse>(state);
    }
    for (const auto& [name, value] : pending->request.headers) {
        pending->headerText.push_back(name);
        pending->headerText.push_back(value);
    }
    for (const std::string& text : pending->headerText)
        pending->headers.push_back(text.c_str());
    pending->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    // Straight to the network into memory: the content cache is ours, not the fetch library's.
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = static_cast<unsigned long>(HttpRules::TimeoutMs(pending->request.timeoutSeconds));
    attr.requestHeaders = pending->headers.data();
    attr.onsuccess = OnSuccess;
    attr.onerror = OnError;
    attr.onprogress = OnProgress;
    pending->startedMs = emscripten_get_now();
    Pending* raw = pending.release();
    attr.userData = raw;
    if (emscripten_fetch(&attr, raw->request.url.c_str()) == nullptr) {
        HttpResponse response;
        response.error = "could not start an HTTP request";
        Settle(std::unique_ptr<Pending>(raw), std::move(response));
    }
    return AsyncOperationHandle<HttpResponse>(state);
}

void HttpClient::WaitForWorkers() {
    // No workers in the page: requests in flight end with it.
}

int HttpClient::inFlight() {
    return g_inFlight;
}

}  // namespace engine
