#pragma once
// Placement of an object inside its parent's rectangle, as UI layout needs it.
// Local position is the pivot's position relative to the parent's pivot, in the parent's units.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// 2D affine transform: p' = (a c; b d) p + (tx, ty); z is carried as offset * scale.
struct Affine2D {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;
    float sz = 1.f, tz = 0.f;

    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
    static Affine2D TRS(Vector3 t, float rotZDeg, Vector3 s);
};

class RectTransform {
public:
    explicit RectTransform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    RectTransform* parent() const;

    // Layout fields
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.f, 100.f};

    Vector2 anchoredPosition() const { return {anchored_.x, anchored_.y}; }
    void SetAnchoredPosition(Vector2 p) {
        anchored_.x = p.x;
        anchored_.y = p.y;
    }
    Vector3 anchoredPosition3D() const { return anchored_; }
    void SetAnchoredPosition3D(Vector3 p) { anchored_ = p; }
    // Offsets of the rectangle's corners from its anchors (the engine's offsetMin / offsetMax).
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (relative to this object's pivot).
    Rect rect() const;
    Vector2 size() const {
        auto r = rect();
        return {r.width, r.height};
    }

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 localScale{1.f, 1.f, 1.f};
    void SetLocalScale(Vector3 s) { localScale = s; }
    float localRotationZ = 0.f;  // degrees, counter-clockwise
    void SetLocalRotationZ(float deg) { localRotationZ = deg; }

    Vector3 position() const;  // world
    void SetPosition(Vector3 world);
    float rotationZ() const;  // world, degrees
    void SetRotationZ(float worldDeg);
    Vector3 lossyScale() const;

    Affine2D localToWorld() const;
    Affine2D worldToLocal() const { return localToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorld().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocal().Apply(world); }
    Vector2 TransformDirection(Vector2 v) const { return localToWorld().ApplyVector(v); }

    // Hierarchy (delegates to the owning object)
    void SetParent(RectTransform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    int childCount() const;
    RectTransform* GetChild(int index) const;
    // Descendant by slash-separated path of names ("Panel/btn_Close"), or null.
    RectTransform* Find(std::string_view path) const;

private:
    Vector2 AnchorReference() const;
    // Where the anchors put this pivot inside the parent's rectangle `parentRect`.
    Vector2 AnchorReferenceIn(const Rect& parentRect) const;
    // localToWorld(), and this object's own rectangle from the same walk.
    Affine2D LocalToWorld(Rect* ownRect) const;

    friend class GameObject;
    GameObject* owner_;
    Vector3 anchored_{};
};

}  // namespace engine
