// The desktop's fonts: the installed ones, found through fontconfig by the languages they cover.
#include "engine/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>

namespace engine {
namespace {

bool Covers(FcPattern* font, const std::vector<std::string>& languages) {
    FcLangSet* set = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &set) != FcResultMatch || set == nullptr) return false;
    for (const auto& lang : languages)
        if (FcLangSetHasLang(set, reinterpret_cast<const FcChar8*>(lang.c_str())) == FcLangDifferentLang)
            return false;
    return true;
}

std::optional<FontLibrary::Face> FaceOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return FontLibrary::Face{reinterpret_cast<const char*>(file), index};
}

}  // namespace

std::optional<FontLibrary::Face> FontLibrary::MatchFace(const std::vector<std::string>& languages) {
    Instance();  // its destructor releases fontconfig at exit
    if (FcInit() == FcFalse) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    for (const auto& lang : languages)
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    std::optional<Face> face;
    FcResult result = FcResultNoMatch;
    if (FcPattern* best = FcFontMatch(nullptr, pattern, &result)) {
        if (Covers(best, languages)) face = FaceOf(best);
        FcPatternDestroy(best);
    }
    if (!face) {
        // The best match may be picked for its family; look down the sorted list for coverage.
        if (FcFontSet* sorted = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result)) {
            for (int i = 0; i < sorted->nfont && !face; ++i) {
                FcPattern* font = FcFontRenderPrepare(nullptr, pattern, sorted->fonts[i]);
                if (font != nullptr && Covers(font, languages)) face = FaceOf(font);
                if (font != nullptr) FcPatternDestroy(font);
            }
            FcFontSetDestroy(sorted);
        }
    }
    FcPatternDestroy(pattern);
    return face;
}

void FontLibrary::ReleaseLookup() {
    // Fontconfig keeps its configuration until told; release it with the library.
    FcFini();
}

}  // namespace engine
