/*
 * Empties the queue in one step, moving the waiting events out in their pushed order.
 */
#include "engine/ui/InputQueue.h"

#include <iterator>

namespace engine {

std::vector<InputEvent> InputQueue::Drain() {
    std::vector<InputEvent> out(std::make_move_iterator(events_.begin()),
                                std::make_move_iterator(events_.end()));
    events_.clear();
    return out;
}

}  // namespace engine
