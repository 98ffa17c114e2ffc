#pragma once
// The catalogue: asset names to content files with their size, SHA-256 and labels.
//   {"version": "1", "entries": [{"name": "DataConfig", "file": "config/DataConfig.json",
//     "bytes": 1234, "sha256": "ab12…", "type": "json", "labels": ["Source"]}]}
// Files are relative to the content root. A name or file that is absolute, contains "..", a
// backslash or a control character is refused, so no catalogue can reach outside its root.
// Downloaded catalogues go through the same reader as the shipped one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CatalogEntry {
    std::string name;
    std::string file;
    std::uint64_t bytes = 0;
    std::string sha256;  // lower-case hex; empty means not checked
    std::string type;    // "json", "scene", "png", "wav" …
    std::vector<std::string> labels;
    bool HasLabel(std::string_view label) const;
};

class ContentCatalog {
public:
    // Largest file a catalogue may announce; anything bigger is hostile or broken.
    static constexpr std::uint64_t kMaxFileBytes = 256ull * 1024 * 1024;
    // Largest catalogue text taken from a content server.
    static constexpr std::uint64_t kMaxCatalogBytes = 8ull * 1024 * 1024;

    // Reads a catalogue; entries that break the rules are logged and left out (counted in
    // `refused` when given). None when the text is not a catalogue at all.
    static std::optional<ContentCatalog> Parse(std::string_view text, int* refused = nullptr);
    // The catalogue as text, keys in a fixed order so a rebuilt catalogue diffs cleanly.
    std::string Dump() const;

    static bool IsSafeRelativePath(std::string_view path);
    // Asset names are looked up, never joined to paths, but one that looks like a path outside
    // the root is hostile all the same.
    static bool IsSafeName(std::string_view name);

    // SHA-256 over the entries only: two catalogues with the same digest serve the same
    // content, whatever their version texts say.
    std::string Digest() const;

    const std::string& version() const { return version_; }
    void SetVersion(std::string version) { version_ = std::move(version); }
    const std::vector<CatalogEntry>& entries() const { return entries_; }
    const CatalogEntry* Find(std::string_view name) const;
    // Adds or replaces the entry of the same name.
    void Put(CatalogEntry entry);

private:
    std::string version_;
    std::vector<CatalogEntry> entries_;
};

}  // namespace engine
