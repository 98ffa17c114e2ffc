/*
 * Creates tweens, hands them to TweenManager and returns handles that refer to them by id. Most
 * transform functions give OnTransform a getter, a setter and an end value; it binds them to one
 * RectTransform and passes them to Make, which also serves the general float and colour tweens.
 * Counters, paths and sequences are built directly because their construction differs. Getters are
 * only stored here, not called, so creating a tween does not read its start value.
 */
#include "engine/tween/TweenFactory.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

// Ownership goes to the manager with the unique_ptr; the reference that comes back is used only to
// set the link and read the id. OnTransform has to name T, because it cannot be deduced from a
// lambda passed as a std::function.
template <class T>
TweenHandle Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                 GameObject* target) {
    auto& tween = TweenManager::Instance().Add(
        std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    // A null target leaves the tween unlinked, so it runs until it completes or is killed.
    tween.SetLink(target);
    return TweenHandle(tween.id());
}

// The transform is only touched while its object lives: the link kills the tween first.
template <class T, class Get, class Set>
TweenHandle OnTransform(RectTransform& transform, Get get, Set set, T end, float duration) {
    RectTransform* tr = &transform;
    // Everything is captured by value, since the closures are called long after this function has
    // returned.
    return Make<T>([tr, get] { return get(*tr); }, [tr, set](T v) { set(*tr, v); }, end, duration,
                   transform.gameObject());
}

}  // namespace

TweenHandle DOMove(RectTransform& transform, Vector3 end, float duration) {
    return OnTransform<Vector3>(
        transform, [](RectTransform& t) { return t.position(); },
        [](RectTransform& t, Vector3 v) { t.SetPosition(v); }, end, duration);
}

TweenHandle DOMoveX(RectTransform& transform, float end, float duration) {
    return OnTransform<float>(
        transform, [](RectTransform& t) { return t.position().x; },
        [](RectTransform& t, float v) {
            // The other axes are read again on each step, not remembered from the start, so
            // DOMoveX and DOMoveY can run on one transform together.
            Vector3 p = t.position();
            t.SetPosition({v, p.y, p.z});
        },
        end, duration);
}

TweenHandle DOMoveY(RectTransform& transform, float end, float duration) {
    return OnTransform<float>(
        transform, [](RectTransform& t) { return t.position().y; },
        [](RectTransform& t, float v) {
            Vector3 p = t.position();
            t.SetPosition({p.x, v, p.z});
        },
        end, duration);
}

TweenHandle DOLocalMove(RectTransform& transform, Vector3 end, float duration) {
    return OnTransform<Vector3>(
        transform, [](RectTransform& t) { return t.localPosition(); },
        [](RectTransform& t, Vector3 v) { t.SetLocalPosition(v); }, end, duration);
}

TweenHandle DOLocalMoveX(RectTransform& transform, float end, float duration) {
    return OnTransform<float>(
        transform, [](RectTransform& t) { return t.localPosition().x; },
        [](RectTransform& t, float v) {
            // Only x is replaced; changes that other code makes to local y and z during the tween
            // are kept.
            Vector3 p = t.localPosition();
            t.SetLocalPosition({v, p.y, p.z});
        },
        end, duration);
}

TweenHandle DOLocalMoveY(RectTransform& transform, float end, float duration) {
    return OnTransform<float>(
        transform, [](RectTransform& t) { return t.localPosition().y; },
        [](RectTransform& t, float v) {
            Vector3 p = t.localPosition();
            t.SetLocalPosition({p.x, v, p.z});
        },
        end, duration);
}

// Writes both axes on each step, so beside a DOAnchorPosX or DOAnchorPosY on the same transform,
// whichever runs later in the frame wins the shared axis.
TweenHandle DOAnchorPos(RectTransform& transform, Vector2 end, float duration) {
    return OnTransform<Vector2>(
        transform, [](RectTransform& t) { return t.anchoredPosition(); },
        [](RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); }, end, duration);
}

TweenHandle DOAnchorPosX(RectTransform& transform, float end, float duration) {
    return OnTransform<float>(
        transform, [](RectTransform& t) { return t.anchoredPosition().x; },
        [](RectTransform& t, float v) {
            t.SetAnchoredPosition({v, t.anchoredPosition().y});
        },
        end, duration);
}

TweenHandle DOAnchorPosY(RectTransform& transform, float end, float duration) {
    return OnTransform<float>(
        transform, [](RectTransform& t) { return t.anchoredPosition().y; },
        [](RectTransform& t, float v) {
            t.SetAnchoredPosition({t.anchoredPosition().x, v});
        },
        end, duration);
}

TweenHandle DOScale(RectTransform& transform, Vector3 end, float duration) {
    return OnTransform<Vector3>(
        transform, [](RectTransform& t) { return t.localScale; },
        [](RectTransform& t, Vector3 v) { t.SetLocalScale(v); }, end, duration);
}

// The end is the same on each axis, so a scale of {1, 2, 1} with end 3 finishes at {3, 3, 3}.
TweenHandle DOScale(RectTransform& transform, float end, float duration) {
    return DOScale(transform, Vector3{end, end, end}, duration);
}

// The angle is tweened as a plain number, with no shortest-way logic here: from 350 to 10 it turns
// back through 340 degrees rather than forward through 20.
TweenHandle DOLocalRotateZ(RectTransform& transform, float endDegrees, float duration) {
    return OnTransform<float>(
        transform, [](RectTransform& t) { return t.localRotationZ; },
        [](RectTransform& t, float v) { t.SetLocalRotationZ(v); }, endDegrees, duration);
}

TweenHandle DORotateZ(RectTransform& transform, float endWorldDegrees, float duration) {
    return OnTransform<float>(
        transform, [](RectTransform& t) { return t.rotationZ(); },
        [](RectTransform& t, float v) { t.SetRotationZ(v); }, endWorldDegrees, duration);
}

// There is no transform to take a link from, so `target` is the only lifetime tie. Whatever the
// getter and setter capture must outlive the tween, or belong to the object passed as `target`.
TweenHandle DOFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration, GameObject* target) {
    return Make<float>(std::move(getter), std::move(setter), end, duration, target);
}

TweenHandle DOColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration, GameObject* target) {
    return Make<Color>(std::move(getter), std::move(setter), end, duration, target);
}

TweenHandle DOCounter(int from, int to, float duration, std::function<void(int)> setter, GameObject* target) {
    auto& tween = TweenManager::Instance().Add(
        std::make_unique<ValueTween<int>>(nullptr, std::move(setter), to, duration));
    // The start is given here instead of being read, which is why the getter is null.
    tween.SetFrom(from);
    tween.SetLink(target);
    return TweenHandle(tween.id());
}

TweenHandle DOPath(RectTransform& transform, std::vector<Vector3> waypoints, float duration,
                   PathSpace space) {
    RectTransform* tr = &transform;
    PathTween::Getter get;
    PathTween::Setter set;
    // The getter and setter must use the same space, which is also the space of the waypoints;
    // otherwise the captured start point would not fit the rest of the path.
    if (space == PathSpace::World) {
        get = [tr] { return tr->position(); };
        set = [tr](Vector3 v) { tr->SetPosition(v); };
    } else {
        get = [tr] { return tr->localPosition(); };
        set = [tr](Vector3 v) { tr->SetLocalPosition(v); };
    }
    // The duration covers the whole path, not each waypoint: with a linear ease, 4 s over segments
    // of length 3 and 1 spends 3 s on the first and 1 s on the second.
    auto& tween = TweenManager::Instance().Add(
        std::make_unique<PathTween>(std::move(get), std::move(set), std::move(waypoints), duration));
    // This path does not go through OnTransform, so it sets the link itself; the closures hold a
    // raw pointer to the transform.
    tween.SetLink(transform.gameObject());
    return TweenHandle(tween.id());
}

TweenHandle DOLocalPath(RectTransform& transform, std::vector<Vector3> waypoints, float duration) {
    return DOPath(transform, std::move(waypoints), duration, PathSpace::Local);
}

// Fill the sequence before its first update: an empty one has duration 0, so its first Advance
// completes it and it dies. No link is set, so call SetLink if it should end with an object.
Sequence DOSequence() {
    auto& seq = TweenManager::Instance().Add(std::make_unique<SequenceTween>());
    return Sequence(seq.id());
}

}  // namespace engine
