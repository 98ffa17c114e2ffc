#pragma once
// A vertical scroll view: dragging moves the content inside the viewport; released content
// keeps its speed and slows down (inertia), and content pulled past an end springs back
// (elastic) or stops at it (clamped). Positions are measured in the viewport's local units.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class ScrollRect : public Cloneable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    GameObject* content = nullptr;
    GameObject* viewport = nullptr;  // null: the scroll view's own rectangle
    // Templates name them by path below the scroll view ("Viewport/Content"); resolved on waking.
    std::string contentPath, viewportPath;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring-back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed left after one second
    float scrollSensitivity = 60.f;   // viewport units per wheel notch
    // Normalised position (x always 0, y 0 bottom … 1 top) after every change of position or size.
    ListenerList<Vector2> onValueChanged;

    // 1 shows the top of the content, 0 its bottom. Setting moves the content at once.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    Vector2 normalizedPosition() const { return {0.f, verticalNormalizedPosition()}; }
    float velocity() const { return velocity_; }  // viewport units per second, up positive
    void SetVelocity(float v) { velocity_ = v; }
    void StopMovement() { velocity_ = 0.f; }
    bool isDragging() const { return dragging_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnCloned(const CloneMap& map) override;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    struct Bounds {
        float min = 0.f;
        float max = 0.f;
        bool operator==(const Bounds&) const = default;
    };
    GameObject* View() const;
    Bounds ViewBounds() const;
    // The content's vertical extent in viewport units, grown to the viewport's height when
    // smaller (about the content's pivot), as the ends are judged by it.
    Bounds ContentBounds() const;
    // How far content moved by `delta` lies past an end (the move that brings it back).
    float OffsetAfter(float delta) const;
    void MoveContent(float delta);
    float PointerInView(Vector2 design) const;
    void RememberState();

    bool dragging_ = false;
    float velocity_ = 0.f;
    float pointerStart_ = 0.f;
    float contentStart_ = 0.f;
    Bounds prevView_, prevContent_;
};

}  // namespace engine
