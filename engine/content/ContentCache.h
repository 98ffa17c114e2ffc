#pragma once
// The device's copy of downloaded content, under the data folder:
//   <folder>/catalog.json   the catalogue last taken from the content server
//   <folder>/catalog.base   digest of the shipped catalogue it was taken over
//   <folder>/good.json      the last downloaded catalogue a whole start got through with
//   <folder>/good.base      digest of the shipped catalogue that one was taken over
//   <folder>/sets.json      which set a start is trying and which failed (ContentSetState.h)
//   <folder>/files/<sha256> each downloaded file, named by its hash
// Files are named by hash, never by a catalogue's path, so nothing downloaded can land outside
// the folder, and a file is "cached" only when a file of that hash and size is there.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentCatalog.h"
#include "engine/content/ContentSetState.h"

namespace engine {

class ContentCache {
public:
    // Empty: <data folder>/content, resolved when first needed.
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    std::filesystem::path folder() const;

    bool Has(const CatalogEntry& entry) const;
    // The cached bytes of the entry when present and intact; a damaged copy is deleted.
    std::optional<std::string> Read(const CatalogEntry& entry) const;
    // Checks size and hash against the entry, then writes through a temporary file.
    bool Store(const CatalogEntry& entry, std::string_view bytes, std::string& why) const;

    // The downloaded catalogue, if one was taken over the shipped catalogue of `shippedDigest`.
    std::optional<ContentCatalog> LoadCatalog(const std::string& shippedDigest) const;
    bool StoreCatalog(const ContentCatalog& catalog, const std::string& shippedDigest,
                      std::string& why) const;
    // The same for the last set a start got through with.
    std::optional<ContentCatalog> LoadGoodCatalog(const std::string& shippedDigest) const;
    bool StoreGoodCatalog(const ContentCatalog& catalog, const std::string& shippedDigest,
                          std::string& why) const;
    ContentSetState LoadState() const;
    bool StoreState(const ContentSetState& state, std::string& why) const;
    // Deletes cached files that none of the catalogues names.
    void Prune(const std::vector<const ContentCatalog*>& keep) const;

    static bool IsHash(std::string_view text);

private:
    std::filesystem::path FileOf(const CatalogEntry& entry) const;
    std::optional<ContentCatalog> LoadCatalogAt(const std::string& stem,
                                                const std::string& shippedDigest) const;
    bool StoreCatalogAt(const std::string& stem, const ContentCatalog& catalog,
                        const std::string& shippedDigest, std::string& why) const;
    std::filesystem::path folder_;
};

}  // namespace engine
