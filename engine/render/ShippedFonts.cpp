/*
 * Picks one font face from a folder by opening the files in name order and asking SDL_ttf for the
 * glyphs needed. SampleOf turns a language into a few code points, and Match joins the samples of
 * the whole list, so a single face must cover them all. The search ends at the first covering face
 * that is neither bold nor italic; failing that, the first covering face is used.
 */
#include "engine/render/ShippedFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace engine {

namespace {

constexpr int kProbeSize = 16;

bool IsFontFile(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ttf" || ext == ".ttc" || ext == ".otf" || ext == ".otc";
}

struct Candidate {
    FontLibrary::Face face;
    bool upright = false;
};

}  // namespace

std::vector<std::uint32_t> ShippedFonts::SampleOf(std::string_view language) {
    // With no separator the whole tag is kept, so "pt-BR", "PT_br" and "pt" all become "pt".
    std::string primary(language.substr(0, language.find_first_of("-_")));
    std::transform(primary.begin(), primary.end(), primary.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (primary == "ru") return {0x0416, 0x044F, 0x0401};            // Ж я Ё
    if (primary == "pt") return {'A', 'z', 0x00E3, 0x00E7, 0x00EA};  // ã ç ê
    if (primary == "zh") return {0x4E2D, 0x6587, 0x5173, 0x8FD9};    // 中 文 关 这
    return {'A', 'z', '0'};
}

std::optional<FontLibrary::Face> ShippedFonts::Match(const std::filesystem::path& folder,
                                                     const std::vector<std::string>& languages) {
    // Given an error code, a folder that cannot be opened yields no entries instead of throwing.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && IsFontFile(entry.path())) files.push_back(entry.path());
    if (files.empty()) return std::nullopt;
    // Directory order is unspecified; sorting makes the choice repeatable.
    std::sort(files.begin(), files.end());
    std::vector<std::uint32_t> sample;
    for (const auto& language : languages)
        for (std::uint32_t c : SampleOf(language))
            sample.push_back(c);

    if (TTF_Init() != 0) return std::nullopt;  // counted: balanced by TTF_Quit below
    std::optional<Candidate> best;
    for (const auto& file : files) {
        // The real face count is known only once a face is open, so it starts at 1 to let index 0
        // be tried.
        for (long index = 0, faces = 1; index < faces; ++index) {
            TTF_Font* font = TTF_OpenFontIndex(file.c_str(), kProbeSize, index);
            if (font == nullptr) break;
            faces = std::max(1L, TTF_FontFaces(font));
            const bool covers = std::all_of(sample.begin(), sample.end(), [font](std::uint32_t c) {
                return TTF_GlyphIsProvided32(font, c) != 0;
            });
            const bool upright = (TTF_GetFontStyle(font) & (TTF_STYLE_BOLD | TTF_STYLE_ITALIC)) == 0;
            TTF_CloseFont(font);
            // An upright face replaces a bold or italic one, but a later bold or italic face never
            // replaces an earlier one.
            if (covers && (!best || (upright && !best->upright)))
                best = Candidate{{file.string(), static_cast<int>(index)}, upright};
            if (best && best->upright) break;
        }
        if (best && best->upright) break;
    }
    TTF_Quit();
    if (!best) return std::nullopt;
    return best->face;
}

}  // namespace engine
