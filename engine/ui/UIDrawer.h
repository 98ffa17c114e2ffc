#pragma once
// Draws every canvas of the loaded scenes onto a renderer, once per frame.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FrameRecording.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Renderer;

class UIDrawer {
public:
    // Sorting layers from the bottom up.
    std::vector<std::string> sortingLayers{"Default", "UI"};
    Color clearColor = Color::Black();
    // While only endless decoration (objects of tweens that loop forever) moves, a window shows
    // it at this many frames per second.
    float decorationFps = 10.f;

    // Begin, draw, optionally save the frame as a PNG, present. False only when a screenshot
    // was asked for and could not be written (the reason in `error` when given).
    bool RenderFrame(Renderer& renderer,
                     const std::optional<std::filesystem::path>& screenshot = std::nullopt,
                     std::string* error = nullptr);
    // Only the graphics, inside a frame someone else began.
    void Draw(Renderer& renderer);
    // What would be drawn, in order.
    std::vector<DrawItem> Collect() const;

    // For a window: records the frame and presents it only when it looks different from the one on
    // screen (or the window lost it, see Invalidate, or a screenshot is asked for). Returns whether
    // it presented; `ok` turns false when the screenshot could not be written.
    bool Present(Renderer& renderer, const std::optional<std::filesystem::path>& screenshot, bool& ok,
                 std::string* error = nullptr);
    // The window's pixels are gone or stale (expose, resize, focus, lost context): the next
    // Present draws whatever it records, and the layer is made again.
    void Invalidate() {
        stale_ = true;
        layerDraws_ = 0;
    }
    // How many of the frame's first draws come from the kept layer (0: none).
    size_t layerDraws() const { return layerDraws_; }
    // Frames Present drew and frames it found unchanged.
    long presentedFrames() const { return presented_; }
    long skippedFrames() const { return skipped_; }

private:
    // Marks the draws of endless decoration in the frame just recorded.
    void MarkDecoration();
    // Keeps, drops or makes the layer of the frame's unchanging first draws; `shared`: how many
    // first draws the new frame shares with the one on screen.
    void UpdateLayer(Renderer& renderer, size_t shared);

    FrameRecording recording_;
    FrameRecording onScreen_;
    std::vector<DrawItem> items_;
    std::vector<Rect> regions_;
    DrawList drawList_;
    std::vector<GameObject*> roots_;
    std::vector<const GameObject*> endless_;
    std::vector<char> nodeDecoration_;
    double lastPresent_ = -1.0;
    bool stale_ = true;
    size_t layerDraws_ = 0;
    std::array<size_t, 3> recentShared_{};  // of the last presented frames
    int steadyFrames_ = 0;
    long presented_ = 0;
    long skipped_ = 0;
};

}  // namespace engine
