#pragma once
// What the device remembers about downloaded content sets (catalogues), kept as "sets.json" in
// the content cache:
//   {"trying": "<digest>", "bad": {"<digest>": "<why>"}}
// "trying" is the set a start is using before any start has got through with it; a start that
// finds it still there knows the last one died on the way. "bad" lists sets that failed to load
// on this device, so they are neither used nor taken from the server again.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

struct ContentSetState {
    // Sets remembered as bad; beyond this, one is forgotten to make room.
    static constexpr size_t kMaxBad = 16;

    std::string trying;
    std::map<std::string, std::string> bad;  // digest -> why

    bool IsBad(const std::string& digest) const { return bad.count(digest) != 0; }
    void MarkBad(const std::string& digest, std::string why);

    // Anything that is not such a record reads as the empty state.
    static ContentSetState Parse(std::string_view text);
    std::string Dump() const;

    static ContentSetState Load(const std::filesystem::path& file);
    bool Store(const std::filesystem::path& file, std::string& why) const;
};

}  // namespace engine
