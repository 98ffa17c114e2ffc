// The content server half of the content system: catalogue check and update, download sizes
// and downloads into the cache.
#include <set>

#include "engine/content/ContentSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Works byte by byte and leaves '/' alone so folder separators survive: "a b/c.png" becomes
// "a%20b/c.png". A '%' already in the path turns into "%25", so pass plain names, not encoded
// ones. The bytes are taken as unsigned because a negative char would index outside kHex.
std::string PercentEncodePath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~' || c == '/') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xf]);
        }
    }
    return out;
}

}  // namespace

// The values are read when a request is built: one already sent keeps its old limit, while a
// running download uses the new file limit from its next file on.
void ContentSystem::SetTimeouts(double catalogSeconds, double fileSeconds) {
    catalogTimeout_ = catalogSeconds;
    fileTimeout_ = fileSeconds;
}

void ContentSystem::SetRemoteUrl(std::string address) {
    // AddressOf puts in its own slash, so "host/data//" is kept as "host/data" and file addresses
    // don't get a double one.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    remoteUrl_ = std::move(address);
    // An offer belongs to the address it was checked at, so changing the address drops it and an
    // update needs a new check.
    offered_.reset();
}

std::string ContentSystem::AddressOf(const std::string& file) const {
    return remoteUrl_ + "/" + PercentEncodePath(file);
}

// The answer passes one gate after another: transport, HTTP status, parsing, refused entries,
// hashes, then the comparison with the set in use. Whatever gets through is only parked in
// offered_; the catalogue in use doesn't change until UpdateCatalogs takes the offer over.
AsyncOperationHandle<std::vector<std::string>> ContentSystem::CheckForCatalogUpdates() {
    auto state = std::make_shared<AsyncOperationResult<std::vector<std::string>>>();
    AsyncOperationHandle<std::vector<std::string>> handle(state);
    // An unreachable server is an everyday outcome the caller decides about; a hostile or
    // broken catalogue is worth a line of its own.
    auto fail = [state](std::string why) { state->Fail(std::move(why)); };
    auto refuse = [state](std::string why) {
        Log::Error("catalogue refused: " + why);
        state->Fail(std::move(why));
    };
    if (!catalog_ || remoteUrl_.empty()) {
        std::string why = !catalog_ ? "the content system is not initialised" : "no content server address";
        Enqueue(0, state.get(), [fail, why] {
            fail(why);
            return true;
        });
        return handle;
    }
    HttpRequest request;
    request.url = AddressOf("catalog.json");
    request.timeoutSeconds = catalogTimeout_;
    request.maxBytes = ContentCatalog::kMaxCatalogBytes;
    // The callback holds this copy and compares it with the member, so an answer to a request from
    // before a reset is dropped and doesn't touch the new state.
    const unsigned generation = generation_;
    HttpClient::GetAsync(request).Completed([this, state, fail, refuse, generation, url = request.url](
                                                const AsyncOperationHandle<HttpResponse>& http) {
        if (generation != generation_ || !catalog_) return fail("the content system was reset");
        if (!http.Succeeded()) return fail(url + ": " + http.Error());
        const HttpResponse& response = http.Result();
        if (!response.ok()) return fail(url + ": HTTP " + std::to_string(response.status));
        int refused = 0;
        auto remote = ContentCatalog::Parse(response.body, &refused);
        if (!remote) return refuse(url + ": not a catalogue");
        // Parse can succeed and still have skipped entries. A single refused one rejects the whole
        // catalogue, since taking the rest would silently lose names.
        if (refused > 0) return refuse(url + ": " + std::to_string(refused) + " entries refused");
        for (const auto& e : remote->entries())
            if (!ContentCache::IsHash(e.sha256)) return refuse(url + ": no hash for " + e.name);
        // Equal digests mean the set in use is already the server's. An offer left from an earlier
        // check is dropped too, as the server no longer presents it.
        if (remote->Digest() == catalog_->Digest()) {
            offered_.reset();
            state->Succeed({});
            return;
        }
        // Content that failed to load here stays refused; the server must publish another.
        if (const ContentSetState sets = cache_.LoadState(); sets.IsBad(remote->Digest()))
            return refuse(url + ": this content failed to load on this device before (" +
                          sets.bad.at(remote->Digest()) + ")");
        offered_ = std::make_unique<ContentCatalog>(std::move(*remote));
        // The address doubles as the ticket for the update: UpdateCatalogs compares it with what
        // AddressOf gives, so callers must hand it back unchanged.
        state->Succeed({url});
    });
    return handle;
}

// The list and the offer are judged when the queued step runs, not at the call, so a check or an
// address change in between counts.
DownloadHandle<std::vector<std::string>> ContentSystem::UpdateCatalogs(std::vector<std::string> catalogs) {
    auto state = std::make_shared<AsyncOperationResult<std::vector<std::string>>>();
    auto status = std::make_shared<DownloadStatus>();
    // The catalogue text came with the check: nothing is left to fetch.
    if (offered_) status->totalBytes = status->downloadedBytes = offered_->Dump().size();
    Enqueue(0, state.get(), [this, state, catalogs = std::move(catalogs)] {
        // Tested before the offer, so the empty answer of an up-to-date check can be passed
        // straight on and succeeds.
        if (catalogs.empty()) {
            state->Succeed({});
            return true;
        }
        if (!offered_ || catalogs != std::vector<std::string>{AddressOf("catalog.json")}) {
            Log::Error("catalogue update: no such catalogue was offered by the last check");
            state->Fail("no such catalogue offered");
            return true;
        }
        std::string why;
        // Stored before the switch: if this fails, the catalogue in use and the offer both stay as
        // they were.
        if (!cache_.StoreCatalog(*offered_, shippedDigest_, why)) {
            Log::Error("catalogue update: " + why);
            state->Fail(why);
            return true;
        }
        // Built before the move below, which leaves offered_ null.
        const std::string locator =
            catalogs.front() + " (" + std::to_string(offered_->entries().size()) + " entries)";
        // This destroys the catalogue used so far, so entry pointers and references taken from it
        // end here. Running downloads and size queries hold their own copies of the entries. With
        // the offer gone, repeating the same update fails until another check.
        catalog_ = std::move(offered_);
        // The set this run started with and the last good one stay: either may be gone back to.
        cache_.Prune({catalog_.get(), good_.get(), trial_.get()});
        state->Succeed({locator});
        return true;
    });
    return DownloadHandle<std::vector<std::string>>(state, status);
}

bool ContentSystem::IsOnDevice(const CatalogEntry& entry) const {
    if (cache_.Has(entry)) return true;
    // Files packed with the program are on the device when the shipped catalogue vouches for them.
    const CatalogEntry* shipped = shipped_ ? shipped_->Find(entry.name) : nullptr;
    // The name alone is not enough: if a newer catalogue lists the same name and file with another
    // hash, the shipped copy is outdated and the file counts as missing.
    return shipped != nullptr && shipped->file == entry.file && shipped->sha256 == entry.sha256 &&
           shipped->bytes == entry.bytes;
}

// Exactly one of `label` and `names` must be set; `names` is dereferenced without a test when
// `label` is null. A label nobody carries gives an empty selection and success, while one unknown
// name fails the whole call. After a failure `out` may still hold the entries found before it.
bool ContentSystem::Select(const std::string* label, const std::vector<std::string>* names,
                           std::vector<CatalogEntry>& out, std::string& why) const {
    if (!catalog_) {
        why = "the content system is not initialised";
        return false;
    }
    if (label != nullptr) {
        for (const auto& e : catalog_->entries())
            if (e.HasLabel(*label)) out.push_back(e);
        return true;
    }
    std::set<std::string> seen;
    for (const auto& name : *names) {
        if (!ContentCatalog::IsSafeName(name)) {
            why = "refused asset name \"" + name + "\"";
            Log::Error("content: " + why);
            return false;
        }
        const CatalogEntry* e = catalog_->Find(name);
        if (e == nullptr) {
            why = "no content named \"" + name + "\"";
            return false;
        }
        // A repeated name is taken once, in the order of first mention: a, b, a gives a, b.
        if (seen.insert(name).second) out.push_back(*e);
    }
    return true;
}

// The selection is made during the call, so the pointers need not outlive it. What is on the
// device is asked only when the step runs, so files cached in the meantime no longer count.
AsyncOperationHandle<std::uint64_t> ContentSystem::SizeOf(const std::string* label,
                                                          const std::vector<std::string>* names) {
    auto state = std::make_shared<AsyncOperationResult<std::uint64_t>>();
    std::vector<CatalogEntry> entries;
    std::string why;
    const bool selected = Select(label, names, entries, why);
    Enqueue(0, state.get(), [this, state, selected, why, entries = std::move(entries)] {
        if (!selected) {
            state->Fail(why);
            return true;
        }
        std::uint64_t bytes = 0;
        for (const auto& e : entries)
            if (!IsOnDevice(e)) bytes += e.bytes;
        state->Succeed(bytes);
        return true;
    });
    return AsyncOperationHandle<std::uint64_t>(state);
}

AsyncOperationHandle<std::uint64_t> ContentSystem::GetDownloadSizeAsync(const std::string& label) {
    return SizeOf(&label, nullptr);
}

AsyncOperationHandle<std::uint64_t> ContentSystem::GetDownloadSizeAsync(
    const std::vector<std::string>& names) {
    return SizeOf(nullptr, &names);
}

DownloadHandle<bool> ContentSystem::DownloadDependenciesAsync(const std::string& label) {
    return Download(&label, nullptr);
}

DownloadHandle<bool> ContentSystem::DownloadDependenciesAsync(const std::vector<std::string>& names) {
    return Download(nullptr, &names);
}

DownloadHandle<bool> ContentSystem::Download(const std::string* label,
                                             const std::vector<std::string>* names) {
    // Shared by the step and its callbacks, which keep it alive between requests. `files` is not
    // changed once the first request is out, so `next` and references into it stay valid.
    struct Run {
        std::shared_ptr<AsyncOperationResult<bool>> state;
        std::shared_ptr<DownloadStatus> status;
        std::vector<CatalogEntry> files;
        size_t next = 0;
        unsigned generation = 0;
    };
    auto run = std::make_shared<Run>();
    run->state = std::make_shared<AsyncOperationResult<bool>>();
    run->status = std::make_shared<DownloadStatus>();
    run->generation = generation_;
    DownloadHandle<bool> handle(run->state, run->status);

    std::vector<CatalogEntry> entries;
    std::string why;
    if (!Select(label, names, entries, why)) {
        Enqueue(0, run->state.get(), [run, why] {
            Log::Error("download failed: " + why);
            run->state->Fail(why);
            return true;
        });
        return handle;
    }
    std::set<std::string> hashes;  // two names of one file fetch it once
    for (auto& e : entries)
        if (!IsOnDevice(e) && hashes.insert(e.sha256).second) {
            // The total is complete before the first request, so progress has a fixed end. The
            // size must be read before the entry is moved away on the next line.
            run->status->totalBytes += e.bytes;
            run->files.push_back(std::move(e));
        }
    // A missing server matters only when something has to be fetched; with everything on the
    // device the download succeeds without one.
    if (!run->files.empty() && remoteUrl_.empty()) why = "no content server address";

    // One file at a time; each answer arrives through the dispatcher on the main thread.
    auto step = std::make_shared<std::function<void()>>();
    *step = [this, run, weakStep = std::weak_ptr<std::function<void()>>(step)] {
        auto finish = [run](bool ok, const std::string& reason) {
            if (ok) {
                run->state->Succeed(true);
            } else {
                Log::Error("download failed: " + reason);
                run->state->Fail(reason);
            }
        };
        if (run->generation != generation_) return finish(false, "the content system was reset");
        if (run->next == run->files.size()) return finish(true, {});
        const CatalogEntry& entry = run->files[run->next];
        HttpRequest request;
        request.url = AddressOf(entry.file);
        request.timeoutSeconds = fileTimeout_;
        request.maxBytes = entry.bytes;
        // The step knows itself only weakly, since a strong pointer inside it would be a cycle
        // that is never freed. The strong one taken here goes into the callback and keeps the step
        // alive while the request is under way; when the chain ends, the last one goes with the
        // callback.
        auto keepStep = weakStep.lock();
        HttpClient::GetAsync(request).Completed(
            [this, run, keepStep, finish, url = request.url](const AsyncOperationHandle<HttpResponse>& http) {
                // Has to come before Store, so a file requested before a reset is not written into
                // the cache afterwards.
                if (run->generation != generation_) return finish(false, "the content system was reset");
                const CatalogEntry& entry = run->files[run->next];
                if (!http.Succeeded()) return finish(false, url + ": " + http.Error());
                if (!http.Result().ok())
                    return finish(false, url + ": HTTP " + std::to_string(http.Result().status));
                std::string why;
                if (!cache_.Store(entry, http.Result().body, why)) return finish(false, why);
                // Counted only once the file is stored, so progress moves in whole files: with
                // files of 300 and 100 bytes it stands at 300 of 400 after the first.
                run->status->downloadedBytes += entry.bytes;
                run->state->percentComplete = run->status->Percent();
                // Must move on before the step runs again, which would otherwise request the same
                // file; once it equals the number of files, the step reports success.
                ++run->next;
                (*keepStep)();
            });
    };
    if (!why.empty() || run->files.empty()) {
        // Nothing to fetch (or no server to fetch from): the answer still comes on a later frame.
        Enqueue(0, run->state.get(), [run, why] {
            if (why.empty()) {
                run->state->Succeed(true);
            } else {
                Log::Error("download failed: " + why);
                run->state->Fail(why);
            }
            return true;
        });
        return handle;
    }
    (*step)();
    return handle;
}

}  // namespace engine
