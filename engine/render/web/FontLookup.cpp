// The browser's fonts: no fontconfig there, so the package ships its fonts in one folder.
#include "engine/render/FontLibrary.h"
#include "engine/render/ShippedFonts.h"

namespace engine {

std::optional<FontLibrary::Face> FontLibrary::MatchFace(const std::vector<std::string>& languages) {
    return ShippedFonts::Match(ShippedFonts::kBrowserFolder, languages);
}

void FontLibrary::ReleaseLookup() {}

}  // namespace engine
