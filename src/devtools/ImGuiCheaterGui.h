#pragma once
// The developer panel's calls drawn with Dear ImGui, inside the ImGui frame of the window layer.
// Panel units are scaled to window pixels; rich-text tags of the labels (<b>…</b>) are dropped.
#include <string>
#include <string_view>
#include <vector>

#include "src/devtools/CheaterGui.h"

namespace ZemraGame {

class ImGuiCheaterGui : public CheaterGui {
public:
    // `scale`: window pixels per panel unit.
    explicit ImGuiCheaterGui(float scale) : scale_(scale > 0.f ? scale : 1.f) {}

    void BeginWindow(int id, CheaterRect& rect, std::string_view title, float titleFontSize) override;
    void EndWindow() override;
    void BeginScrollView(float& scrollY) override;
    void EndScrollView() override;
    void BeginHorizontal() override;
    void EndHorizontal() override;
    void Space(float height) override;
    void Label(std::string_view text) override;
    bool Button(std::string_view text, float height) override;
    void TextField(std::string& text) override;
    int Toolbar(int selected, const std::vector<std::string>& names, float height) override;

    // The text without <b>, </b>, <i>, </i> tags.
    static std::string PlainText(std::string_view text);

private:
    // Keeps items of a horizontal group on one line.
    void NextItem();
    float Height(float height) const;

    float scale_;
    float titleScale_ = 1.f;
    CheaterRect* window_ = nullptr;
    float* scroll_ = nullptr;
    std::vector<bool> rows_;  // per open horizontal group: whether it holds an item yet
};

}  // namespace ZemraGame
