/*
 * Feeds hand-made SDL events to the input source and checks which engine events reach the queue.
 * Mouse and touch share a single pointer, so whichever presses first holds it until its release
 * and the others are dropped meanwhile. Positions pass through HalfSize on their way to design
 * space, and keys and typed text arrive as strings.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/ui/SdlInputSource.h"

using engine::InputEvent;
using engine::InputQueue;
using engine::SdlInputSource;
using engine::Vector2;

namespace {

// A 540×960 window showing the design canvas at half size: pixel (x, y) is design (2x, 1920 − 2y).
Vector2 HalfSize(float px, float py) {
    // Pixels count down from the top and design units up from the bottom, hence the flip: pixel
    // (100, 200) becomes (200, 1520).
    return {px * 2.f, 1920.f - py * 2.f};
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives touch positions as fractions of the window, so fx and fy run from 0 to 1 and are not
// pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float fx, float fy) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = fx;
    e.tfinger.y = fy;
    return e;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

TEST(SdlInputSourceTest, MouseAndFirstFingerAreOnePointer) {
    InputQueue queue;
    SdlInputSource source(queue, HalfSize, 540, 960);
    source.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    source.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));  // ignored: the mouse holds the pointer
    source.Handle(Mouse(SDL_MOUSEBUTTONUP, 110, 200));
    source.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));  // its press was never passed on

    source.Handle(Finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f));
    // SDL can report a touch a second time as a mouse event marked SDL_TOUCH_MOUSEID. Pixel (135,
    // 720) is the very point finger 3 touched, 0.25 × 540 and 0.75 × 960, and passing it on would
    // double the press.
    source.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 135, 720, SDL_TOUCH_MOUSEID));  // the same touch as a mouse
    source.Handle(Finger(SDL_FINGERDOWN, 4, 0.9f, 0.9f));                    // a second finger
    source.Handle(Finger(SDL_FINGERMOTION, 4, 0.8f, 0.8f));
    source.Handle(Finger(SDL_FINGERMOTION, 3, 0.5f, 0.75f));
    source.Handle(Finger(SDL_FINGERUP, 3, 0.5f, 0.75f));

    auto events = queue.Drain();
    // Ten events go in and five come out: the mouse's down and up, then the down, move and up of
    // finger 3.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[0].position, (Vector2{200, 1520}));
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(events[1].position, (Vector2{220, 1520}));
    EXPECT_EQ(events[2].type, InputEvent::Type::PointerDown);
    // Fraction 0.25 of 540 is pixel 135 and 0.75 of 960 is pixel 720, which HalfSize maps to (270,
    // 1920 - 1440).
    EXPECT_EQ(events[2].position, (Vector2{270, 480})) << "finger fractions scale by the window size";
    EXPECT_EQ(events[3].type, InputEvent::Type::PointerMove);
    EXPECT_EQ(events[3].position, (Vector2{540, 480}));
    EXPECT_EQ(events[4].type, InputEvent::Type::PointerUp);
}

TEST(SdlInputSourceTest, KeysAndTypedText) {
    InputQueue queue;
    SdlInputSource source(queue, HalfSize, 540, 960);
    source.Handle(Key(SDLK_ESCAPE));
    source.Handle(Key(SDLK_AC_BACK));
    source.Handle(Key(SDLK_BACKSPACE));
    source.Handle(Key(SDLK_q));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // A letter of two bytes in UTF-8, which has to come out of the queue whole.
    std::strcpy(text.text.text, "ж");
    source.Handle(text);

    auto events = queue.Drain();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].key, "Escape");
    EXPECT_EQ(events[1].key, "Escape") << "the device's back key";
    EXPECT_EQ(events[2].key, "Backspace");
    EXPECT_EQ(events[3].key, "q");
    EXPECT_EQ(events[4].type, InputEvent::Type::Text);
    EXPECT_EQ(events[4].text, "ж");
}

}  // namespace
