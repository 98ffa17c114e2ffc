#pragma once
// One raw input happening, as every source (window events, input scripts, bots) reports it.
// Pointer positions are design units (1080×1920), origin bottom-left, y up.
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, Key, Text };

    Type type = Type::PointerMove;
    Vector2 position;  // pointer events; Wheel: where the pointer is
    Vector2 wheel;     // Wheel: notches, y positive away from the user
    std::string key;   // Key: a canonical name (KeyNames.h)
    std::string text;  // Text: UTF-8 typed text

    static InputEvent Down(Vector2 p) { return {Type::PointerDown, p, {}, {}, {}}; }
    static InputEvent Move(Vector2 p) { return {Type::PointerMove, p, {}, {}, {}}; }
    static InputEvent Up(Vector2 p) { return {Type::PointerUp, p, {}, {}, {}}; }
    static InputEvent Scroll(Vector2 p, Vector2 notches) { return {Type::Wheel, p, notches, {}, {}}; }
    static InputEvent KeyPress(std::string name) { return {Type::Key, {}, {}, std::move(name), {}}; }
    static InputEvent Typed(std::string utf8) { return {Type::Text, {}, {}, {}, std::move(utf8)}; }
};

}  // namespace engine
