#pragma once
// Turns SDL2 window events into queued input: the left mouse button and the first finger are
// one primary pointer; Escape and the device's back key are "Escape"; typed text is passed on.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/InputQueue.h"

union SDL_Event;

namespace engine {

class SdlInputSource {
public:
    // Window pixels (origin top-left, y down) to design units (y up). The letterbox is the
    // renderer's business, so it hands us the mapping.
    using PixelsToDesign = std::function<Vector2(float px, float py)>;

    SdlInputSource(InputQueue& queue, PixelsToDesign map, int windowWidth, int windowHeight);

    // Queues what the event means for input; true when it was input at all.
    bool Handle(const SDL_Event& event);
    // Touch positions arrive as fractions of the window; size-change events keep this current.
    void SetWindowSize(int width, int height);

private:
    enum class Owner { None, Mouse, Finger };
    void Press(Owner owner, Vector2 p);
    void Release(Owner owner, Vector2 p);

    InputQueue& queue_;
    PixelsToDesign map_;
    int width_;
    int height_;
    Owner owner_ = Owner::None;
    std::int64_t finger_ = 0;
    Vector2 last_;
};

}  // namespace engine
