#pragma once
// Starting tweens. Every factory returns a handle to a new tween that starts on the next
// TweenManager::Update: it reads its start value then (after any delay), uses the default
// ease OutQuad, and a transform tween dies with its object. Durations are in seconds (or
// units per second after SetSpeedBased()); positions in the space the name says; angles in degrees.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class GameObject;
class RectTransform;

// World position.
TweenHandle DOMove(RectTransform& transform, Vector3 end, float duration);
TweenHandle DOMoveX(RectTransform& transform, float end, float duration);
TweenHandle DOMoveY(RectTransform& transform, float end, float duration);
// Local position, in the parent's units.
TweenHandle DOLocalMove(RectTransform& transform, Vector3 end, float duration);
TweenHandle DOLocalMoveX(RectTransform& transform, float end, float duration);
TweenHandle DOLocalMoveY(RectTransform& transform, float end, float duration);
// Anchored position (pivot relative to the anchors).
TweenHandle DOAnchorPos(RectTransform& transform, Vector2 end, float duration);
TweenHandle DOAnchorPosX(RectTransform& transform, float end, float duration);
TweenHandle DOAnchorPosY(RectTransform& transform, float end, float duration);
// Local scale; the float form scales all three axes alike.
TweenHandle DOScale(RectTransform& transform, Vector3 end, float duration);
TweenHandle DOScale(RectTransform& transform, float end, float duration);
// Rotation about z in degrees, counter-clockwise, taken literally (no shortest-way wrapping).
TweenHandle DOLocalRotateZ(RectTransform& transform, float endDegrees, float duration);
TweenHandle DORotateZ(RectTransform& transform, float endWorldDegrees, float duration);

// Any float (alpha, fill amount …); dies with `target` when one is given.
TweenHandle DOFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration, GameObject* target = nullptr);
TweenHandle DOColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration, GameObject* target = nullptr);
// Whole numbers from `from` to `to`; the setter sees `to` exactly at the end.
TweenHandle DOCounter(int from, int to, float duration, std::function<void(int)> setter,
                      GameObject* target = nullptr);

// Straight segments from the position at start through every waypoint. Speed-based: the
// duration argument is units per second along the whole path.
enum class PathSpace { World, Local };
TweenHandle DOPath(RectTransform& transform, std::vector<Vector3> waypoints, float duration,
                   PathSpace space = PathSpace::World);
TweenHandle DOLocalPath(RectTransform& transform, std::vector<Vector3> waypoints, float duration);

// An empty sequence to fill with Append/Insert/… before the next update.
Sequence DOSequence();

}  // namespace engine
