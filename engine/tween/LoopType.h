#pragma once
// How a looping tween starts its next round.
namespace engine {

enum class LoopType {
    Restart,      // jumps back to the start value
    Yoyo,         // odd rounds play backwards
    Incremental,  // each round continues from where the last one ended
};

}  // namespace engine
