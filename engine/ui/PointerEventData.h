#pragma once
// What a pointer notice carries. Object pointers are valid for the duration of the call only.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int button = 0;         // 0: the primary pointer (left mouse button or the first finger)
    Vector2 position;       // design units, y up
    Vector2 delta;          // movement since the previous pointer event
    Vector2 pressPosition;  // where the pointer went down
    Vector2 scrollDelta;    // wheel notches, y positive away from the user
    Vector3 worldPosition;  // the pointer in world units (design units on a root canvas)

    GameObject* pointerEnter = nullptr;     // the top-most hit-testable object under the pointer
    GameObject* rawPointerPress = nullptr;  // the object hit when the pointer went down
    GameObject* pointerPress = nullptr;     // the object that took the press (or would take the click)
    GameObject* pointerDrag = nullptr;      // the object that takes drag notices

    bool dragging = false;
    bool eligibleForClick = false;
    // A potential-drag handler may clear it to start dragging at the first movement (sliders).
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;  // unscaled seconds of the last click
};

}  // namespace engine
