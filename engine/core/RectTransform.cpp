/*
 * Works out a UI element's rectangle and its local and world placement from anchors, pivot, size
 * delta and anchored position, and turns positions set in local or world terms back into an
 * anchored position. Nothing is cached: each read walks up to the root, so an edit to an ancestor
 * shows in the next read. Sizes and matrices then build from the root down, because a level needs
 * its parent's rectangle before its own. The tree itself belongs to the owning objects, and the
 * hierarchy methods pass through to them.
 */
#include "engine/core/RectTransform.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

// The product applies `o` first and this transform second, so a world matrix is parent * local.
// The order matters as soon as rotation or scale is involved.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.sz = sz * o.sz;
    r.tz = sz * o.tz + tz;
    return r;
}

Affine2D Affine2D::Inverse() const {
    Affine2D r;
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-20f) return r;  // degenerate (zero scale): identity is the least surprising
    float inv = 1.f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Uses the inverted 2x2 part, so it must follow it. With scale 2 and tx 10, r.a is 0.5 and
    // r.tx is -5, which sends x = 10 back to 0.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    // The determinant covers only x and y, so a zero z scale is caught here; 1 avoids a division
    // by zero and leaves the x and y inverse usable.
    r.sz = sz == 0.f ? 1.f : 1.f / sz;
    r.tz = -tz * r.sz;
    return r;
}

Affine2D Affine2D::TRS(Vector3 t, float rotZDeg, Vector3 s) {
    float rad = rotZDeg * mathf::kDeg2Rad;
    // Most layouts never turn; cos and sin of a zero angle are exactly 1 and that zero.
    const bool turned = rad != 0.f;
    float cs = turned ? std::cos(rad) : 1.f, sn = turned ? std::sin(rad) : rad;
    Affine2D m;
    // Scale comes first, then rotation: with 90 degrees and scale 2, the point (1, 0) lands on
    // about (0, 2).
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = t.x;
    m.ty = t.y;
    m.sz = s.z;
    m.tz = t.z;
    return m;
}

RectTransform* RectTransform::parent() const {
    auto* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

namespace {
constexpr int kMaxDepth = 64;  // deeper than any layout: those go the plain recursive way
}  // namespace

Rect RectTransform::rect() const {
    // Sizes from the root down, each from its parent's: the same arithmetic as asking the parent
    // for its rectangle, level by level, without a call per level.
    std::array<const RectTransform*, kMaxDepth> chain;
    int depth = 0;
    for (const RectTransform* t = this; t != nullptr; t = t->parent()) {
        // The array is full and ancestors remain, so parent() cannot be null here. The parent's
        // size() starts a new walk one level higher, until the rest of the chain fits.
        if (depth == kMaxDepth) {
            const Vector2 parentSize = parent()->size();
            const float w = parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
            const float h = parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
            return {-pivot.x * w, -pivot.y * h, w, h};
        }
        chain[static_cast<size_t>(depth++)] = t;
    }
    // A root has no parent to stretch against; the zero size cancels its anchors and leaves
    // sizeDelta as its size.
    Vector2 parentSize{0.f, 0.f};
    float w = 0.f, h = 0.f;
    for (int i = depth - 1; i >= 0; --i) {
        const RectTransform& t = *chain[static_cast<size_t>(i)];
        // Anchor span times parent size, plus sizeDelta: a parent 200 wide, anchors 0.25 to 0.75
        // and sizeDelta 20 give 120.
        w = parentSize.x * (t.anchorMax.x - t.anchorMin.x) + t.sizeDelta.x;
        h = parentSize.y * (t.anchorMax.y - t.anchorMin.y) + t.sizeDelta.y;
        parentSize = {w, h};
    }
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
    auto* p = parent();
    if (p == nullptr) return {};
    return AnchorReferenceIn(p->rect());
}

// The parent's size cancels out of both offsets, so they need no walk up the tree, even with
// stretched anchors.
Vector2 RectTransform::offsetMin() const {
    return {anchored_.x - sizeDelta.x * pivot.x, anchored_.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchored_.x + sizeDelta.x * (1.f - pivot.x), anchored_.y + sizeDelta.y * (1.f - pivot.y)};
}

// Moves one corner and keeps offsetMax where it is. With pivot 0.5, sizeDelta 100 and anchored 0,
// offsetMin is -50; setting -30 gives delta 20, sizeDelta 80 and anchored 10, and offsetMax stays
// 50. The current pivot is used, so set the pivot first.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 delta = v - offsetMin();
    sizeDelta -= delta;
    anchored_.x += delta.x * (1.f - pivot.x);
    anchored_.y += delta.y * (1.f - pivot.y);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 delta = v - offsetMax();
    sizeDelta += delta;
    anchored_.x += delta.x * pivot.x;
    anchored_.y += delta.y * pivot.y;
}

Vector3 RectTransform::localPosition() const {
    Vector2 ref = AnchorReference();
    return {ref.x + anchored_.x, ref.y + anchored_.y, anchored_.z};
}

// Only the distance from the anchor reference is stored, so a later change to the anchors, pivot
// or parent's rectangle shifts the local position again.
void RectTransform::SetLocalPosition(Vector3 p) {
    Vector2 ref = AnchorReference();
    anchored_ = {p.x - ref.x, p.y - ref.y, p.z};
}

Affine2D RectTransform::localToWorld() const {
    return LocalToWorld(nullptr);
}

Affine2D RectTransform::LocalToWorld(Rect* ownRect) const {
    // One walk up, then the levels from the root down: each level's rectangle needs only its
    // parent's, where asking every level for its parent's rectangle again would cost depth
    // squared. The arithmetic is the same as rect(), AnchorReference() and TRS level by level.
    std::array<const RectTransform*, kMaxDepth> chain;
    int depth = 0;
    for (const RectTransform* t = this; t != nullptr; t = t->parent()) {
        if (depth == kMaxDepth) {
            if (ownRect != nullptr) *ownRect = rect();
            // Own rotation and scale go into the local matrix; the parent's call supplies all
            // levels above.
            Affine2D local = Affine2D::TRS(localPosition(), localRotationZ, localScale);
            return parent()->localToWorld() * local;
        }
        chain[static_cast<size_t>(depth++)] = t;
    }
    Affine2D world;
    Rect parentRect{};
    for (int i = depth - 1; i >= 0; --i) {
        const RectTransform& t = *chain[static_cast<size_t>(i)];
        const bool root = i == depth - 1;
        const Vector2 parentSize = root ? Vector2{0.f, 0.f} : Vector2{parentRect.width, parentRect.height};
        const float w = parentSize.x * (t.anchorMax.x - t.anchorMin.x) + t.sizeDelta.x;
        const float h = parentSize.y * (t.anchorMax.y - t.anchorMin.y) + t.sizeDelta.y;
        Vector2 ref{};
        if (!root) {
            // Same formula as AnchorReferenceIn(), written out for this level; the two must stay
            // in step or position() and the world matrix disagree.
            const float ax = t.anchorMin.x + (t.anchorMax.x - t.anchorMin.x) * t.pivot.x;
            const float ay = t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y;
            ref = {parentRect.x + parentRect.width * ax, parentRect.y + parentRect.height * ay};
        }
        const Vector3 local{ref.x + t.anchored_.x, ref.y + t.anchored_.y, t.anchored_.z};
        const Affine2D m = Affine2D::TRS(local, t.localRotationZ, t.localScale);
        world = root ? m : world * m;
        // Becomes the parent rectangle of the next level down; after the last pass it is this
        // object's own, which ownRect receives.
        parentRect = {-t.pivot.x * w, -t.pivot.y * h, w, h};
    }
    if (ownRect != nullptr) *ownRect = parentRect;
    return world;
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& pr) const {
    // The pivot picks a point between the anchors: anchors 0 and 0.5 with pivot 0.5 give 0.25,
    // which in a parent with x -100 and width 200 is -50.
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

// The parent's matrix and rectangle come from one walk up, where asking for each would walk twice.
Vector3 RectTransform::position() const {
    auto* p = parent();
    if (p == nullptr) return localPosition();
    Rect pr;
    const Affine2D parentWorld = p->LocalToWorld(&pr);
    const Vector2 ref = AnchorReferenceIn(pr);
    // The pivot is the local origin, so this object's own rotation and scale cannot move it and
    // are left out.
    return parentWorld.Apply({ref.x + anchored_.x, ref.y + anchored_.y, anchored_.z});
}

void RectTransform::SetPosition(Vector3 world) {
    auto* p = parent();
    if (p == nullptr) {
        SetLocalPosition(world);
        return;
    }
    Rect pr;
    // If the parent's matrix has no usable inverse, Inverse() gives identity and the world point
    // is taken as local.
    const Vector3 local = p->LocalToWorld(&pr).Inverse().Apply(world);
    const Vector2 ref = AnchorReferenceIn(pr);
    anchored_ = {local.x - ref.x, local.y - ref.y, local.z};
}

// Angles are summed without wrapping: 350 under a parent at 20 reads 370.
float RectTransform::rotationZ() const {
    float r = localRotationZ;
    for (auto* p = parent(); p != nullptr; p = p->parent())
        r += p->localRotationZ;
    return r;
}

void RectTransform::SetRotationZ(float worldDeg) {
    float parentRot = parent() ? parent()->rotationZ() : 0.f;
    localRotationZ = worldDeg - parentRot;
}

// A plain product per axis; rotations between the levels are not taken into account.
Vector3 RectTransform::lossyScale() const {
    Vector3 s = localScale;
    for (auto* p = parent(); p != nullptr; p = p->parent())
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? parent->owner_ : nullptr, worldPositionStays);
}

int RectTransform::GetSiblingIndex() const {
    return owner_->siblingIndex();
}
void RectTransform::SetSiblingIndex(int index) {
    owner_->SetSiblingIndex(index);
}
void RectTransform::SetAsLastSibling() {
    // An index far beyond a real child count, which relies on the owner treating it as the last
    // place.
    owner_->SetSiblingIndex(1 << 30);
}
void RectTransform::SetAsFirstSibling() {
    owner_->SetSiblingIndex(0);
}
int RectTransform::childCount() const {
    return owner_->childCount();
}
RectTransform* RectTransform::GetChild(int index) const {
    return &owner_->child(index)->transform();
}

RectTransform* RectTransform::Find(std::string_view path) const {
    auto* found = owner_->Find(path);
    return found ? &found->transform() : nullptr;
}

}  // namespace engine
