#pragma once
// Fonts by the game's font index, found by the languages they must cover (through fontconfig on
// the desktop, among the fonts shipped in the package in the browser), and text rendered with SDL_ttf into
// white-on-transparent textures that draws tint.
//   index 0: Latin and Cyrillic (English, Russian, Portuguese)   index 1: Chinese
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextLineAlign { Left, Center, Right };

class FontLibrary {
public:
    struct Face {
        std::string path;
        int faceIndex = 0;  // inside a collection file (.ttc)
    };

    static FontLibrary& Instance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The languages each font index must cover, as fontconfig language tags.
    static const std::vector<std::vector<std::string>>& FontTable();
    // The font index for a language tag or culture name ("zh-CN" → 1, "ru" → 0, unknown → 0).
    static int FontIndexForLanguage(std::string_view language);
    // The font for the languages: on the desktop fontconfig's pick among the installed fonts,
    // preferring one that covers them all; in the browser the shipped font that covers them.
    static std::optional<Face> MatchFace(const std::vector<std::string>& languages);

    // The face of a font index; an index outside the table falls back to 0. Null when no font at all.
    const Face* FaceFor(int fontIndex);
    // Renders UTF-8 text at `pixelSize`; lines break at '\n' and, when wrapWidth > 0, at words
    // past that width. Null for empty text or when no font could be opened. The texture makes its
    // pixels again when a backend that copied them lets them go.
    std::shared_ptr<const Texture> RenderText(std::string_view utf8, int fontIndex, int pixelSize,
                                              int wrapWidth = 0, TextLineAlign align = TextLineAlign::Left);
    // Line height of a font in pixels, 0 when unavailable.
    int LineHeight(int fontIndex, int pixelSize);

private:
    FontLibrary();
    TTF_Font* Open(int fontIndex, int pixelSize);
    // The pixels RenderText's texture holds; nothing when the text could not be rendered.
    std::optional<PixelBuffer> RenderPixels(const std::string& utf8, int fontIndex, int pixelSize,
                                            int wrapWidth, TextLineAlign align);
    // Lets the font lookup go at exit (fontconfig's configuration).
    static void ReleaseLookup();

    bool ttfReady_ = false;
    std::map<int, std::optional<Face>> faces_;
    struct OpenFont {
        TTF_Font* font = nullptr;  // null: the face could not be opened
        int pixelSize = 0;         // the size it is set to
    };
    std::map<const Face*, OpenFont> fonts_;
};

}  // namespace engine
