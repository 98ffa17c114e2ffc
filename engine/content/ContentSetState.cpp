/*
 * Turns the record of downloaded sets into JSON text and back, and keeps it in a small file. Load
 * and Parse never report a failure: what cannot be read gives an empty state, and single values
 * that break the rules are left out.
 */
#include "engine/content/ContentSetState.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentCache.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/WholeFile.h"

namespace engine {

namespace {

constexpr std::uint64_t kMaxStateBytes = 64 * 1024;
constexpr size_t kMaxReasonChars = 300;

}  // namespace

// With 16 digests held, a new one pushes out the first in digest order, not the oldest; marking a
// known digest again pushes out none.
void ContentSetState::MarkBad(const std::string& digest, std::string why) {
    if (why.size() > kMaxReasonChars) why.resize(kMaxReasonChars);
    if (bad.size() >= kMaxBad && !IsBad(digest)) bad.erase(bad.begin());
    bad[digest] = std::move(why);
    if (trying == digest) trying.clear();
}

ContentSetState ContentSetState::Parse(std::string_view text) {
    ContentSetState state;
    // Parsing without exceptions gives a discarded value for broken text, which the object check
    // then turns away.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return state;
    if (auto it = j.find("trying");
        it != j.end() && it->is_string() && ContentCache::IsHash(it->get<std::string>()))
        state.trying = it->get<std::string>();
    if (auto it = j.find("bad"); it != j.end() && it->is_object())
        for (const auto& [digest, why] : it->items())
            if (ContentCache::IsHash(digest) && why.is_string() && state.bad.size() < kMaxBad)
                state.bad[digest] = why.get<std::string>().substr(0, kMaxReasonChars);
    return state;
}

std::string ContentSetState::Dump() const {
    nlohmann::ordered_json j;
    j["trying"] = trying;
    j["bad"] = nlohmann::ordered_json::object();
    for (const auto& [digest, why] : bad)
        j["bad"][digest] = why;
    // A reason cut at 300 bytes may end inside a UTF-8 character; replacing the broken part keeps
    // dump from throwing.
    return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

ContentSetState ContentSetState::Load(const std::filesystem::path& file) {
    std::string text, why;
    if (!ReadWholeFile(file, kMaxStateBytes, text, why)) return {};
    return Parse(text);
}

bool ContentSetState::Store(const std::filesystem::path& file, std::string& why) const {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return WriteFileAtomically(file, Dump(), &why);
}

}  // namespace engine
