// Which content set a start uses, and going back from a downloaded set that fails: the set in use
// is the latest download, the last download a start got through with, or the shipped one.
#include <nlohmann/json.hpp>

#include "engine/content/ContentSystem.h"
#include "engine/core/TemplateCheck.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Shortens a digest for log lines; substr clamps, so a digest under twelve characters comes back
// whole.
std::string Short(const std::string& digest) {
    return digest.substr(0, 12);
}

// Calling rfind with position 0 is a prefix test: "prefabs/a.json" matches, "old/prefabs/a.json"
// does not.
bool IsTemplate(const CatalogEntry& e) {
    return e.type == "prefab" || e.type == "scene" || e.file.rfind("prefabs/", 0) == 0;
}

}  // namespace

// A failed write is only logged, so callers carry on with the set they chose in memory.
void ContentSystem::StoreState(const ContentSetState& state) const {
    std::string why;
    if (!cache_.StoreState(state, why))
        Log::Error("content: cannot record the state of downloaded content: " + why);
}

// Returns the first fault found, prefixed with the entry's name. An empty string means no fault in
// the files present, which is also the answer when none has been downloaded. shipped_ must be set
// before the call.
std::string ContentSystem::TemplateFault(const ContentCatalog& set) const {
    for (const auto& e : set.entries()) {
        if (!IsTemplate(e)) continue;
        // Files the shipped catalogue vouches for were checked when the program was built.
        if (const CatalogEntry* s = shipped_->Find(e.name); s != nullptr && s->sha256 == e.sha256) continue;
        auto bytes = cache_.Read(e);
        if (!bytes) continue;  // not downloaded yet: checked when it loads
        // With exceptions switched off, broken JSON gives a discarded value instead of a throw.
        const auto j = nlohmann::json::parse(*bytes, nullptr, false);
        if (j.is_discarded()) return e.name + ": not valid JSON";
        if (auto fault = TemplateCheck::FirstFault(j)) return e.name + ": " + *fault;
    }
    return {};
}

// Starts the choice afresh. Both stored sets are judged, then catalog_ gets the trial set, the
// good set or a copy of the shipped one, in that order, so it is never null afterwards.
void ContentSystem::ChooseSet() {
    good_.reset();
    trial_.reset();
    trialDigest_.clear();
    confirmed_ = false;
    ContentSetState state = cache_.LoadState();
    bool changed = false;
    bool refusedAny = false;
    // A downloaded set that cannot be used this time: said once, remembered as bad.
    auto usable = [&](std::optional<ContentCatalog>& set) {
        if (!set) return;
        const std::string digest = set->Digest();
        std::string why;
        if (state.IsBad(digest)) {
            Log::Warning("content: downloaded content " + Short(digest) + " failed to load before (" +
                         state.bad[digest] + "), not used");
            refusedAny = true;
            set.reset();
            return;
        }
        // ConfirmStart and FinishRun clear this mark. Finding it here means neither did so after
        // the set was last put on trial.
        if (state.trying == digest)
            why = "the last start with it ended before it had loaded";
        else
            why = TemplateFault(*set);
        if (why.empty()) return;
        Log::Error("content: downloaded content " + Short(digest) + " refused: " + why);
        state.MarkBad(digest, why);
        changed = refusedAny = true;
        set.reset();
    };
    auto good = cache_.LoadGoodCatalog(shippedDigest_);
    auto latest = cache_.LoadCatalog(shippedDigest_);
    // The newest download may be the very set already kept as good. Dropping it here uses it as
    // the good set, without a second trial.
    if (latest && good && latest->Digest() == good->Digest()) latest.reset();
    usable(latest);
    usable(good);
    // A copy, because `good` itself may be moved into catalog_ below. From here on the two are
    // separate objects, which is why later code compares digests and not pointers.
    if (good) good_ = std::make_unique<ContentCatalog>(*good);
    if (latest) {
        trialDigest_ = latest->Digest();
        trial_ = std::make_unique<ContentCatalog>(*latest);
        catalog_ = std::make_unique<ContentCatalog>(std::move(*latest));
        // The trial is noted in the state before the set is used, so a start that dies midway
        // leaves a trace for the next ChooseSet.
        state.trying = trialDigest_;
        changed = true;
    } else if (good) {
        catalog_ = std::make_unique<ContentCatalog>(std::move(*good));
    } else {
        catalog_ = std::make_unique<ContentCatalog>(*shipped_);
    }
    if (refusedAny)
        Log::Error(std::string("content: starting with ") + (trial_ ? "the newest downloaded content"
                                                             : good_
                                                                 ? "the last downloaded content that loaded"
                                                                 : "the shipped assets"));
    if (changed) StoreState(state);
}

// The next set down from the one in use: the good set if it differs, otherwise the shipped one,
// and null once the shipped set is in use. The pointer is borrowed from good_ or shipped_ and
// lasts only as long as they hold it.
const ContentCatalog* ContentSystem::FallbackSet() const {
    if (!catalog_ || !shipped_) return nullptr;
    const std::string inUse = catalog_->Digest();
    if (inUse == shipped_->Digest()) return nullptr;
    if (good_ && good_->Digest() != inUse) return good_.get();
    return shipped_.get();
}

// An equal hash counts as no older version, since going back would bring the same bytes.
bool ContentSystem::HasOlderVersion(const CatalogEntry& entry) const {
    const ContentCatalog* fallback = FallbackSet();
    const CatalogEntry* before = fallback != nullptr ? fallback->Find(entry.name) : nullptr;
    return before != nullptr && before->sha256 != entry.sha256;
}

// Each call moves one step down. A failing trial set gives way to the good set, a failing good set
// to the shipped one, and after that the call returns false and changes nothing.
bool ContentSystem::FallBack(const std::string& why) {
    const ContentCatalog* fallback = FallbackSet();
    if (fallback == nullptr) return false;
    const std::string digest = catalog_->Digest();
    ContentSetState state = cache_.LoadState();
    state.MarkBad(digest, why);
    StoreState(state);
    const bool toShipped = fallback == shipped_.get();
    Log::Error("content: downloaded content " + Short(digest) + " refused: " + why + "; going back to " +
               (toShipped ? "the shipped assets" : "the last downloaded content that loaded"));
    // catalog_ owns its set, so it takes a copy and leaves good_ or shipped_ in place.
    auto next = std::make_unique<ContentCatalog>(*fallback);
    // Forgetting the trial keeps a later ConfirmStart from storing the refused set as good.
    if (digest == trialDigest_) {
        trialDigest_.clear();
        trial_.reset();
    }
    if (good_ && good_->Digest() == digest) good_.reset();
    catalog_ = std::move(next);
    return true;
}

// Takes effect once per ChooseSet. Without a set on trial it only sets confirmed_, which also
// makes FinishRun do nothing.
void ContentSystem::ConfirmStart() {
    if (confirmed_ || !catalog_) return;
    confirmed_ = true;
    if (trialDigest_.empty() || !trial_) return;
    ContentSetState state = cache_.LoadState();
    if (state.IsBad(trialDigest_)) return;
    std::string why;
    if (!cache_.StoreGoodCatalog(*trial_, shippedDigest_, why)) {
        Log::Error("content: cannot keep the downloaded content that loaded: " + why);
        return;
    }
    if (state.trying == trialDigest_) state.trying.clear();
    StoreState(state);
    Log::Debug("content: downloaded content " + Short(trialDigest_) + " loaded; kept as the content in use");
    // Must come before Prune, which is handed good_ and so has to see the new set there, not the
    // replaced one.
    good_ = std::move(trial_);
    trialDigest_.clear();
    // Files only the replaced set named are no longer needed.
    cache_.Prune({catalog_.get(), good_.get()});
}

void ContentSystem::FinishRun() {
    if (confirmed_ || trialDigest_.empty()) return;
    // Ended in order before the start got through: not the set's fault, so try it again.
    ContentSetState state = cache_.LoadState();
    // Clears only its own mark; one that names another set is left alone.
    if (state.trying != trialDigest_) return;
    state.trying.clear();
    StoreState(state);
}

}  // namespace engine
