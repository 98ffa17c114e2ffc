#pragma once
// Tweens of widget values. Each dies with the widget's object (or when the widget is removed)
// and otherwise behaves like the factories in TweenFactory.h: default ease out-quad, start
// value read when the tween starts.
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

// Alpha of a group (multiplies its whole subtree) or of one graphic's colour.
TweenHandle DOFade(CanvasGroup& group, float endAlpha, float duration);
TweenHandle DOFade(Graphic& graphic, float endAlpha, float duration);
// Fill amount 0..1 of a filled image.
TweenHandle DOFillAmount(Image& image, float endAmount, float duration);
// Whole colour, alpha included.
TweenHandle DOColor(Graphic& graphic, Color endColor, float duration);

}  // namespace engine
