/*
 * Keeps downloaded files and catalogues on disk and checks them on the way in and out. Store takes
 * bytes only when size and hash match the entry, and Read hashes them again before handing them
 * on. The latest and the good catalogue share one pair of helpers and differ only in their file
 * stem. Apart from the folder setting nothing is held in memory, so each call sees the disk as it
 * is.
 */
#include "engine/content/ContentCache.h"

#include <set>

#include "engine/content/Sha256.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/WholeFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Slurp(const fs::path& path, std::uint64_t limit) {
    std::string bytes, why;
    if (!ReadWholeFile(path, limit, bytes, why)) return std::nullopt;
    return bytes;
}

}  // namespace

fs::path ContentCache::folder() const {
    return folder_.empty() ? DataFolder::path() / "content" : folder_;
}

// Accepts lower-case digits only, so the same hash cannot appear under two spellings. It also
// keeps separators and dots out of the file names FileOf builds, which is why Has and Store ask it
// first.
bool ContentCache::IsHash(std::string_view text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

fs::path ContentCache::FileOf(const CatalogEntry& entry) const {
    return folder() / "files" / entry.sha256;
}

// Compares the size only, which is cheap enough for a quick check; a copy with changed bytes of
// the same length is caught by Read.
bool ContentCache::Has(const CatalogEntry& entry) const {
    if (!IsHash(entry.sha256)) return false;
    std::error_code ec;
    const auto size = fs::file_size(FileOf(entry), ec);
    return !ec && size == entry.bytes;
}

std::optional<std::string> ContentCache::Read(const CatalogEntry& entry) const {
    if (!Has(entry)) return std::nullopt;
    auto bytes = Slurp(FileOf(entry), ContentCatalog::kMaxFileBytes);
    if (bytes && Sha256Hex(*bytes) == entry.sha256) return bytes;
    // Once the copy is gone, Has answers false and the file can be stored anew. A copy that could
    // not be read ends up here too.
    Log::Error("content cache: damaged copy of " + entry.file + " deleted");
    std::error_code ec;
    fs::remove(FileOf(entry), ec);
    return std::nullopt;
}

bool ContentCache::Store(const CatalogEntry& entry, std::string_view bytes, std::string& why) const {
    if (!IsHash(entry.sha256)) {
        why = "no hash to check " + entry.file + " against";
        return false;
    }
    if (bytes.size() != entry.bytes) {
        why = entry.file + ": " + std::to_string(bytes.size()) + " bytes instead of " +
              std::to_string(entry.bytes);
        return false;
    }
    if (Sha256Hex(bytes) != entry.sha256) {
        why = entry.file + ": hash differs from the catalogue, discarded";
        return false;
    }
    // A failure to create the folder is not reported here; the write below decides the result.
    std::error_code ec;
    fs::create_directories(folder() / "files", ec);
    return WriteFileAtomically(FileOf(entry), bytes, &why);
}

std::optional<ContentCatalog> ContentCache::LoadCatalogAt(const std::string& stem,
                                                          const std::string& shippedDigest) const {
    // A catalogue taken over another shipped one is ignored. The small limit is ample for a digest
    // of 64 characters.
    auto base = Slurp(folder() / (stem + ".base"), 256);
    if (!base || *base != shippedDigest) return std::nullopt;
    auto text = Slurp(folder() / (stem + ".json"), ContentCatalog::kMaxCatalogBytes);
    if (!text) return std::nullopt;
    int refused = 0;
    auto catalog = ContentCatalog::Parse(*text, &refused);
    // One refused entry discards the whole catalogue, so a set is used complete or not at all.
    if (!catalog || refused > 0) return std::nullopt;
    return catalog;
}

bool ContentCache::StoreCatalogAt(const std::string& stem, const ContentCatalog& catalog,
                                  const std::string& shippedDigest, std::string& why) const {
    std::error_code ec;
    fs::create_directories(folder(), ec);
    // The catalogue first: until the base is written too, the next start ignores it.
    return WriteFileAtomically(folder() / (stem + ".json"), catalog.Dump(), &why) &&
           WriteFileAtomically(folder() / (stem + ".base"), shippedDigest, &why);
}

std::optional<ContentCatalog> ContentCache::LoadCatalog(const std::string& shippedDigest) const {
    return LoadCatalogAt("catalog", shippedDigest);
}

bool ContentCache::StoreCatalog(const ContentCatalog& catalog, const std::string& shippedDigest,
                                std::string& why) const {
    return StoreCatalogAt("catalog", catalog, shippedDigest, why);
}

std::optional<ContentCatalog> ContentCache::LoadGoodCatalog(const std::string& shippedDigest) const {
    return LoadCatalogAt("good", shippedDigest);
}

bool ContentCache::StoreGoodCatalog(const ContentCatalog& catalog, const std::string& shippedDigest,
                                    std::string& why) const {
    return StoreCatalogAt("good", catalog, shippedDigest, why);
}

ContentSetState ContentCache::LoadState() const {
    return ContentSetState::Load(folder() / "sets.json");
}

bool ContentCache::StoreState(const ContentSetState& state, std::string& why) const {
    return state.Store(folder() / "sets.json", why);
}

// Null catalogues are skipped. With no entries to keep, everything in the files folder is deleted.
void ContentCache::Prune(const std::vector<const ContentCatalog*>& catalogs) const {
    std::set<std::string> keep;
    for (const ContentCatalog* catalog : catalogs)
        if (catalog != nullptr)
            for (const auto& e : catalog->entries())
                keep.insert(e.sha256);
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder() / "files", ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (!keep.count(it->path().filename().string())) {
            // Has its own error code, because the loop ends on ec and one file that cannot be
            // deleted should not stop the rest.
            std::error_code rm;
            fs::remove(it->path(), rm);
        }
    }
}

}  // namespace engine
