#pragma once
// A developer-panel interface that a test drives: it records what each pass draws and presses
// the buttons, types into the field, picks the page or drags the window it is told to.
#include <optional>
#include <string>
#include <vector>

#include "src/devtools/CheaterGui.h"

namespace devtoolstest {

class ScriptedCheaterGui : public ZemraGame::CheaterGui {
public:
    // What the last pass drew, in order: "window:<title>", "label:<text>", "button:<text>",
    // "field:<text>", "toolbar:<selected>", "space:<height>".
    std::vector<std::string> drawn;
    // Set before a pass; consumed by it.
    std::optional<std::string> press;
    std::optional<std::string> type;
    std::optional<int> choosePage;
    std::optional<ZemraGame::CheaterRect> dragTo;
    // Windows and scroll views still open after the pass (must be 0), and row groups.
    int openScopes = 0;
    int openGroups = 0;
    std::vector<float> buttonHeights;

    void StartPass() {
        drawn.clear();
        buttonHeights.clear();
    }
    bool Drew(const std::string& entry) const {
        for (const auto& d : drawn)
            if (d == entry) return true;
        return false;
    }

    void BeginWindow(int, ZemraGame::CheaterRect& rect, std::string_view title, float) override {
        ++openScopes;
        if (dragTo) rect = *std::exchange(dragTo, std::nullopt);
        drawn.push_back("window:" + std::string(title));
    }
    void EndWindow() override { --openScopes; }
    void BeginScrollView(float&) override { ++openScopes; }
    void EndScrollView() override { --openScopes; }
    void BeginHorizontal() override { ++openGroups; }
    void EndHorizontal() override { --openGroups; }
    void Space(float height) override {
        drawn.push_back("space:" + std::to_string(static_cast<int>(height)));
    }
    void Label(std::string_view text) override { drawn.push_back("label:" + std::string(text)); }
    bool Button(std::string_view text, float height) override {
        drawn.push_back("button:" + std::string(text));
        buttonHeights.push_back(height > 0.f ? height : style().fixedHeight);
        if (press && *press == text) {
            press.reset();
            return true;
        }
        return false;
    }
    void TextField(std::string& text) override {
        if (type) text = *std::exchange(type, std::nullopt);
        drawn.push_back("field:" + text);
    }
    int Toolbar(int selected, const std::vector<std::string>&, float) override {
        drawn.push_back("toolbar:" + std::to_string(selected));
        if (choosePage) return *std::exchange(choosePage, std::nullopt);
        return selected;
    }
};

}  // namespace devtoolstest
