#pragma once
// The immediate-mode calls the developer panel draws with, in the panel's own units (the
// phone's 1080-wide screen). ImGuiCheaterGui draws them; a test can answer them itself.
#include <string>
#include <string_view>
#include <vector>

namespace ZemraGame {

// A panel rectangle: x, y of the top-left corner (y down), width, height.
struct CheaterRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;
    bool operator==(const CheaterRect&) const = default;
};

class CheaterGui {
public:
    // Font size and the fixed height of labels, buttons and text fields of the pass.
    struct Style {
        float fontSize = 40.f;
        float fixedHeight = 80.f;
    };

    virtual ~CheaterGui() = default;

    void SetStyle(Style style) { style_ = style; }
    const Style& style() const { return style_; }

    // A draggable window; `rect` is where it is and is updated to where it was dragged.
    // Every BeginWindow is closed by EndWindow.
    virtual void BeginWindow(int id, CheaterRect& rect, std::string_view title, float titleFontSize) = 0;
    virtual void EndWindow() = 0;
    // A boxed vertical scroll view filling the rest of the window.
    virtual void BeginScrollView(float& scrollY) = 0;
    virtual void EndScrollView() = 0;
    virtual void BeginHorizontal() = 0;
    virtual void EndHorizontal() = 0;

    virtual void Space(float height) = 0;
    virtual void Label(std::string_view text) = 0;
    // True on the pass the button was pressed. A height of 0 takes the style's fixed height.
    virtual bool Button(std::string_view text, float height = 0.f) = 0;
    // Edits `text` in place.
    virtual void TextField(std::string& text) = 0;
    // The chosen index after the pass.
    virtual int Toolbar(int selected, const std::vector<std::string>& names, float height) = 0;

private:
    Style style_;
};

}  // namespace ZemraGame
