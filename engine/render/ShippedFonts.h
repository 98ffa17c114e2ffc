#pragma once
// Fonts shipped in one folder with the program, for a build without fontconfig (the browser):
// for a list of languages, the font whose glyphs cover a sample of each, upright faces first,
// then by file name. Files that are not fonts are passed over.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/FontLibrary.h"

namespace engine {

class ShippedFonts {
public:
    // Where the browser package puts its fonts.
    static constexpr const char* kBrowserFolder = "/fonts";

    // Characters a font must have to set a language's text (by its primary subtag; unknown
    // languages ask for Latin).
    static std::vector<std::uint32_t> SampleOf(std::string_view language);
    static std::optional<FontLibrary::Face> Match(const std::filesystem::path& folder,
                                                  const std::vector<std::string>& languages);
};

}  // namespace engine
