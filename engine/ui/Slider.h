#pragma once
// A value between minValue and maxValue, set by pressing or dragging along the slider and shown
// by stretching a fill rectangle and placing a handle.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Slider : public Cloneable<Slider>,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    float minValue = 0.f;
    float maxValue = 1.f;
    bool interactable = true;
    // Optional visuals, usually children of a fill area: the fill's far anchor follows the
    // value; the handle's anchors sit at it. The pointer is measured over the handle's parent,
    // else the fill's parent, else the slider's own rectangle.
    GameObject* fillRect = nullptr;
    GameObject* handleRect = nullptr;
    // Templates name them by path below the slider; resolved on waking.
    std::string fillRectPath, handleRectPath;
    ListenerList<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range; notifies when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 over the range.
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    bool IsInteractable() const;

    void Awake() override;
    void OnCloned(const CloneMap& map) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 design);

    float value_ = 0.f;
};

}  // namespace engine
