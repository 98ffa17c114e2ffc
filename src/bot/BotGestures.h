#pragma once
// The bot's hand: gestures queued as pointer and key events, fed into the input queue one frame
// at a time, exactly as a person's mouse or finger would deliver them.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/InputEvent.h"
#include "engine/ui/InputQueue.h"

namespace ZemraGame::Bot {

class BotGestures {
public:
    // Press and lift at a design point (y up) on the next two frames.
    void Tap(engine::Vector2 p);
    // Press at `p`, hold it there for `holdFrames` frames, then lift: an aimed shot.
    void PressHoldRelease(engine::Vector2 p, int holdFrames);
    void Key(const std::string& name);
    // Frames with no input before the next gesture.
    void Pause(int frames);

    // Pushes this frame's events; call once per frame before the queue is handled.
    void Tick(engine::InputQueue& queue);
    bool busy() const { return !frames_.empty(); }

private:
    std::deque<std::vector<engine::InputEvent>> frames_;
};

}  // namespace ZemraGame::Bot
