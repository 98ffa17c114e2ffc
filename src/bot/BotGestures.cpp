/*
 * Stores each gesture as a run of per-frame event lists, which Tick hands to the input queue one
 * list per call, in the order queued.
 */
#include "src/bot/BotGestures.h"

namespace ZemraGame::Bot {

using engine::InputEvent;

void BotGestures::Tap(engine::Vector2 p) {
    frames_.push_back({InputEvent::Down(p)});
    frames_.push_back({InputEvent::Up(p)});
}

void BotGestures::PressHoldRelease(engine::Vector2 p, int holdFrames) {
    frames_.push_back({InputEvent::Down(p)});
    for (int i = 0; i < holdFrames; ++i)
        frames_.push_back({InputEvent::Move(p)});
    frames_.push_back({InputEvent::Up(p)});
}

void BotGestures::Key(const std::string& name) {
    frames_.push_back({InputEvent::KeyPress(name)});
}

void BotGestures::Pause(int frames) {
    // An empty list still uses up one Tick, so busy() stays true during the pause.
    for (int i = 0; i < frames; ++i)
        frames_.emplace_back();
}

void BotGestures::Tick(engine::InputQueue& queue) {
    if (frames_.empty()) return;
    for (InputEvent& e : frames_.front())
        queue.Push(std::move(e));
    frames_.pop_front();
}

}  // namespace ZemraGame::Bot
