/*
 * Turns panel calls into ImGui calls, multiplying panel units by scale_ on the way in and dividing
 * by it when the window rectangle and scroll offset go back to the caller. A pass runs
 * BeginWindow, possibly BeginScrollView, the rows, then the matching ends. rows_ and scroll_
 * record what is still open, so EndWindow can close whatever a row left behind.
 */
#include "src/devtools/ImGuiCheaterGui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cmath>

namespace ZemraGame {

namespace {

// The size the layer rasterises its font at.
constexpr float kAtlasPixels = 32.f;

}  // namespace

std::string ImGuiCheaterGui::PlainText(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool tag = false;
        for (std::string_view t : {"<b>", "</b>", "<i>", "</i>"}) {
            // Near the end substr returns a shorter piece, so a cut-off tag such as "<b" is
            // unequal and stays as text.
            if (text.substr(i, t.size()) == t) {
                i += t.size();
                tag = true;
                break;
            }
        }
        if (!tag) out += text[i++];
    }
    return out;
}

float ImGuiCheaterGui::Height(float height) const {
    return (height > 0.f ? height : style().fixedHeight) * scale_;
}

// The first item of a group only sets its flag; later ones call SameLine first, so three buttons
// make two such calls. Outside a group items stack.
void ImGuiCheaterGui::NextItem() {
    if (rows_.empty()) return;
    if (rows_.back()) ImGui::SameLine();
    rows_.back() = true;
}

void ImGuiCheaterGui::BeginWindow(int id, CheaterRect& rect, std::string_view title, float titleFontSize) {
    const bool collapsed = title.empty();
    // ImGui takes the identity from "###" onwards, so a changed title keeps the same window.
    const std::string name =
        collapsed ? "##cheat" + std::to_string(id) : PlainText(title) + "###cheatwindow" + std::to_string(id);
    // Applied only when the window appears; otherwise each pass would undo the player's dragging.
    ImGui::SetNextWindowPos(ImVec2(rect.x * scale_, rect.y * scale_), ImGuiCond_Appearing);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    if (collapsed)
        flags |= ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize;
    else
        ImGui::SetNextWindowSize(ImVec2(rect.width * scale_, rect.height * scale_), ImGuiCond_Appearing);
    ImGui::Begin(name.c_str(), nullptr, flags);
    // ImGui draws the title bar inside Begin with the scale left by the last pass (see EndWindow).
    ImGui::SetWindowFontScale(style().fontSize * scale_ / kAtlasPixels);
    // Kept for EndWindow. With a title size of 60 and scale_ 0.5 this is 60 * 0.5 / 32 = 0.9375.
    titleScale_ = (collapsed ? style().fontSize : titleFontSize) * scale_ / kAtlasPixels;
    // Where the player dragged it is where it opens next time.
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    // The collapsed window sizes itself to its content, so only its position is written back.
    rect = {pos.x / scale_, pos.y / scale_, collapsed ? rect.width : size.x / scale_,
            collapsed ? rect.height : size.y / scale_};
    window_ = &rect;
}

void ImGuiCheaterGui::EndWindow() {
    while (!rows_.empty())
        EndHorizontal();
    if (scroll_ != nullptr) EndScrollView();
    ImGui::SetWindowFontScale(titleScale_);
    ImGui::End();
    window_ = nullptr;
}

void ImGuiCheaterGui::BeginScrollView(float& scrollY) {
    ImGui::BeginChild("##rows", ImVec2(0.f, 0.f), true);
    // The half-unit tolerance keeps rounding from resetting the scroll on each pass.
    if (std::abs(ImGui::GetScrollY() / scale_ - scrollY) > 0.5f) ImGui::SetScrollY(scrollY * scale_);
    scroll_ = &scrollY;
}

void ImGuiCheaterGui::EndScrollView() {
    // A row that failed half-way may leave its group open.
    while (!rows_.empty())
        EndHorizontal();
    // Without an open view there is no child to end. The offset is read before EndChild because
    // GetScrollY refers to the current window.
    if (scroll_ == nullptr) return;
    *scroll_ = ImGui::GetScrollY() / scale_;
    scroll_ = nullptr;
    ImGui::EndChild();
}

void ImGuiCheaterGui::BeginHorizontal() {
    rows_.push_back(false);
}

void ImGuiCheaterGui::EndHorizontal() {
    if (!rows_.empty()) rows_.pop_back();
}

void ImGuiCheaterGui::Space(float height) {
    NextItem();
    ImGui::Dummy(ImVec2(1.f, height * scale_));
}

void ImGuiCheaterGui::Label(std::string_view text) {
    NextItem();
    const std::string plain = PlainText(text);
    ImGui::TextUnformatted(plain.c_str());
}

bool ImGuiCheaterGui::Button(std::string_view text, float height) {
    NextItem();
    return ImGui::Button(PlainText(text).c_str(), ImVec2(0.f, Height(height)));
}

void ImGuiCheaterGui::TextField(std::string& text) {
    NextItem();
    ImGui::SetNextItemWidth(6.f * style().fontSize * scale_);
    ImGui::InputText("##field", &text);
}

int ImGuiCheaterGui::Toolbar(int selected, const std::vector<std::string>& names, float height) {
    int chosen = selected;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        // Compared with selected, not chosen, so a click cannot unbalance the colour push and pop.
        const bool current = static_cast<int>(i) == selected;
        if (current) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        if (ImGui::Button(PlainText(names[i]).c_str(), ImVec2(0.f, Height(height))))
            chosen = static_cast<int>(i);
        if (current) ImGui::PopStyleColor();
    }
    return chosen;
}

}  // namespace ZemraGame
