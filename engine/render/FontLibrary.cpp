/*
 * Turns a font index and pixel size into rendered text in three cached steps: index to face, face
 * to open font, font to pixels. Faces and fonts are kept for the library's life, failures
 * included, so a missing font is searched for once. Each face has a single open font whose size
 * and alignment are changed as requests come, so every render sets both before drawing.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr int kMaxPixelSize = 512;

}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("Font engine failed: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts are closed before TTF_Quit, because closing one needs the font engine still running.
    for (auto& [face, open] : fonts_)
        if (open.font != nullptr) TTF_CloseFont(open.font);
    if (ttfReady_) TTF_Quit();
    ReleaseLookup();
}

const std::vector<std::vector<std::string>>& FontLibrary::FontTable() {
    static const std::vector<std::vector<std::string>> table{{"en", "ru", "pt"}, {"zh-cn"}};
    return table;
}

int FontLibrary::FontIndexForLanguage(std::string_view language) {
    // Compare primary subtags: "zh-TW", "zh_CN" and "zh" all take the Chinese font.
    auto primary = [](std::string_view tag) {
        // Without a separator find_first_of gives npos and substr keeps the whole tag, so "ru"
        // stays "ru" while "pt-BR" becomes "pt".
        std::string p(tag.substr(0, tag.find_first_of("-_")));
        std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return std::tolower(c); });
        return p;
    };
    const std::string wanted = primary(language);
    const auto& table = FontTable();
    for (size_t i = 0; i < table.size(); ++i)
        for (const auto& lang : table[i])
            if (primary(lang) == wanted) return static_cast<int>(i);
    // An unlisted language such as "fr" gets the first font.
    return 0;
}

const FontLibrary::Face* FontLibrary::FaceFor(int fontIndex) {
    const auto& table = FontTable();
    if (fontIndex < 0 || fontIndex >= static_cast<int>(table.size())) fontIndex = 0;
    auto it = faces_.find(fontIndex);
    if (it == faces_.end()) {
        auto face = MatchFace(table[static_cast<size_t>(fontIndex)]);
        if (face)
            Log::Debug("Font " + std::to_string(fontIndex) + ": " + face->path);
        else
            Log::Warning("No installed font covers the languages of font " + std::to_string(fontIndex));
        // An empty result is stored too, so the search and its warning happen once per index.
        it = faces_.emplace(fontIndex, std::move(face)).first;
    }
    // The pointer stays valid as more faces are added, since std::map never moves its nodes;
    // fonts_ relies on that by using it as its key.
    return it->second ? &*it->second : nullptr;
}

TTF_Font* FontLibrary::Open(int fontIndex, int pixelSize) {
    if (!ttfReady_) return nullptr;
    // 0 becomes 1 and 600 becomes 512. As no request is ever below 1, a stored size of 0 can't
    // match and forces the size to be set again.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const Face* face = FaceFor(fontIndex);
    if (face == nullptr) return nullptr;
    // One open font per face, set to the size asked for: each size opened apart would hold its own
    // copy of the face's tables and its own glyph cache.
    auto it = fonts_.find(face);
    if (it == fonts_.end()) {
        TTF_Font* font = TTF_OpenFontIndex(face->path.c_str(), pixelSize, face->faceIndex);
        if (font == nullptr) Log::Warning("Font unreadable: " + face->path + ": " + TTF_GetError());
        // A null font is remembered as well, so an unreadable file isn't opened again on every
        // request.
        it = fonts_.emplace(face, OpenFont{font, pixelSize}).first;
    }
    OpenFont& open = it->second;
    if (open.font != nullptr && open.pixelSize != pixelSize) {
        if (TTF_SetFontSize(open.font, pixelSize) != 0) {
            Log::Warning("Font size " + std::to_string(pixelSize) + " unavailable: " + TTF_GetError());
            open.pixelSize = 0;  // unknown now: set again next time
            return nullptr;
        }
        open.pixelSize = pixelSize;
    }
    // The caller gets the shared font: a later Open of the same face at another size changes it,
    // so use it before asking again.
    return open.font;
}

int FontLibrary::LineHeight(int fontIndex, int pixelSize) {
    TTF_Font* font = Open(fontIndex, pixelSize);
    return font != nullptr ? TTF_FontLineSkip(font) : 0;
}

std::shared_ptr<const Texture> FontLibrary::RenderText(std::string_view utf8, int fontIndex, int pixelSize,
                                                       int wrapWidth, TextLineAlign align) {
    if (utf8.empty()) return nullptr;
    // An owned copy serves twice: it gives SDL_ttf a terminated string, and it moves into remake,
    // which may run after the caller's view is gone.
    std::string text(utf8);
    std::optional<PixelBuffer> pixels = RenderPixels(text, fontIndex, pixelSize, wrapWidth, align);
    if (!pixels) return nullptr;
    // Rendering is deterministic, so the pixels made again are the ones let go.
    auto remake = [this, text = std::move(text), fontIndex, pixelSize, wrapWidth, align] {
        return RenderPixels(text, fontIndex, pixelSize, wrapWidth, align).value_or(PixelBuffer());
    };
    return std::make_shared<const Texture>(std::move(*pixels), "text", std::move(remake));
}

std::optional<PixelBuffer> FontLibrary::RenderPixels(const std::string& utf8, int fontIndex, int pixelSize,
                                                     int wrapWidth, TextLineAlign align) {
    TTF_Font* font = Open(fontIndex, pixelSize);
    if (font == nullptr) return std::nullopt;
    // Alignment is kept in the shared font, so it is set each time, left included, or the previous
    // text's would carry over.
    TTF_SetFontWrappedAlign(font, align == TextLineAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextLineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
    // A width of 0 breaks only at newlines. Negative widths are raised to 0 first, as the unsigned
    // cast would turn them into huge ones.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (surface == nullptr) return std::nullopt;
    // RGBA32 means the byte order R, G, B, A on any processor, which puts alpha in the fourth byte
    // of each pixel, read below as x * 4 + 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) return std::nullopt;
    PixelBuffer pixels(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, not by width times four, because a surface may pad its rows.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            pixels.Set(x, y, {255, 255, 255, row[x * 4 + 3]});
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace engine
