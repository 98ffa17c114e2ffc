#pragma once
// Raw input waiting for the event system. Every source pushes here in the order things happened;
// the event system takes the whole queue once a frame, so a script and a window feed one path.
#include <deque>
#include <vector>

#include "engine/ui/InputEvent.h"

namespace engine {

class InputQueue {
public:
    void Push(InputEvent e) { events_.push_back(std::move(e)); }
    // Everything pushed so far, oldest first; the queue is empty afterwards.
    std::vector<InputEvent> Drain();
    bool empty() const { return events_.empty(); }
    size_t size() const { return events_.size(); }
    void Clear() { events_.clear(); }

private:
    std::deque<InputEvent> events_;
};

}  // namespace engine
