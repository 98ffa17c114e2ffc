#pragma once
// A label: UTF-8 text in the font of its language's font index, sized in design units,
// placed in its rectangle by `alignment` and wrapped at the rectangle's width.
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Cloneable<Text, Graphic> {
public:
    std::string text;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    int fontIndex = 0;  // 0 Latin and Cyrillic, 1 Chinese (FontLibrary)
    bool wrap = true;   // break lines at the rectangle's width
    // Shrinks the font (not below resizeTextMinSize) until the text fits its rectangle, so a
    // longer translation never spills out of its button.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;

    void SetText(std::string value) { text = std::move(value); }

    // The rendered text's size in design units (zero for empty text or no font).
    Vector2 preferredSize();
    void Draw(Renderer& renderer, const GraphicDrawState& state) override;

private:
    // Renders again only when something that changes the glyphs changed.
    const Texture* Rendered();
    std::shared_ptr<const Texture> Render(int size, int wrapWidth) const;

    struct Key {
        std::string text;
        int fontSize = 0, fontIndex = 0, wrapWidth = 0, fitHeight = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool operator==(const Key&) const = default;
    };
    Key cachedKey_;
    std::shared_ptr<const Texture> cached_;
};

}  // namespace engine
