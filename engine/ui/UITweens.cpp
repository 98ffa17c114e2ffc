/*
 * Builds tweens for widget values from small getter and setter lambdas. Each public function names
 * the field to animate and hands it to Animate, which guards every access with a weak reference
 * and passes the widget's object on to the tween factory.
 */
#include "engine/ui/UITweens.h"

#include <memory>

#include "engine/tween/TweenFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Getter and setter reach the component through a weak reference, so a component removed
// from a live object is never touched.
template <class T, class V, class Get, class Set>
TweenHandle Animate(T& component, V end, float duration, Get get, Set set) {
    std::weak_ptr<Component> weak = component.weak_from_this();
    auto lock = [weak]() -> T* {
        auto c = weak.lock();
        // Both checks count: a removed component may still be held in memory by another owner. The
        // cast is sound because the reference was taken from a T.
        return c && c->IsAlive() ? static_cast<T*>(c.get()) : nullptr;
    };
    auto getter = [lock, get]() -> V {
        T* c = lock();
        // With the component gone the getter yields a zero value and the setter does nothing.
        return c ? get(*c) : V{};
    };
    auto setter = [lock, set](V v) {
        if (T* c = lock()) set(*c, v);
    };
    if constexpr (std::is_same_v<V, Color>)
        return DOColor(getter, setter, end, duration, component.gameObject());
    else
        return DOFloat(getter, setter, end, duration, component.gameObject());
}

}  // namespace

TweenHandle DOFade(CanvasGroup& group, float endAlpha, float duration) {
    return Animate(
        group, endAlpha, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float v) { g.alpha = v; });
}

TweenHandle DOFade(Graphic& graphic, float endAlpha, float duration) {
    return Animate(
        graphic, endAlpha, duration, [](Graphic& g) { return g.color.a; },
        [](Graphic& g, float v) { g.color.a = v; });
}

TweenHandle DOFillAmount(Image& image, float endAmount, float duration) {
    // Only the target is clamped: asking for 1.4 animates to 1.
    return Animate(
        image, mathf::Clamp01(endAmount), duration, [](Image& i) { return i.fillAmount; },
        [](Image& i, float v) { i.fillAmount = v; });
}

TweenHandle DOColor(Graphic& graphic, Color endColor, float duration) {
    return Animate(
        graphic, endColor, duration, [](Graphic& g) { return g.color; },
        [](Graphic& g, Color v) { g.color = v; });
}

}  // namespace engine
