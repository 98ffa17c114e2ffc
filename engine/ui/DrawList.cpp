#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/DesignCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/TintSource.h"

namespace engine {
namespace {

// What a component is to the draw list, by class (asked of every component of the tree).
enum Role : unsigned { kTint = 1, kGroup = 2, kCanvas = 4, kMask = 8, kGraphic = 16 };

unsigned RolesOf(const Component& c) {
    // A small direct-mapped table in front of the map: the walk asks about every component of
    // the tree every frame, and a game has a few dozen component classes.
    struct Slot {
        const std::type_info* type;
        unsigned roles;
    };
    thread_local Slot recent[64];
    const std::type_info* type = &typeid(c);
    Slot& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) % std::size(recent)];
    if (slot.type == type) return slot.roles;
    thread_local std::unordered_map<const std::type_info*, unsigned> roles;
    auto [it, fresh] = roles.try_emplace(type, 0u);
    if (fresh) {
        unsigned r = 0;
        if (dynamic_cast<const TintSource*>(&c) != nullptr) r |= kTint;
        if (dynamic_cast<const CanvasGroup*>(&c) != nullptr) r |= kGroup;
        if (dynamic_cast<const Canvas*>(&c) != nullptr) r |= kCanvas;
        if (dynamic_cast<const RectMask2D*>(&c) != nullptr) r |= kMask;
        if (dynamic_cast<const Graphic*>(&c) != nullptr) r |= kGraphic;
        it->second = r;
    }
    slot = {type, it->second};
    return slot.roles;
}

// Where an object lies: its local-to-world matrix and its rectangle, worked out from its
// parent's the way RectTransform::localToWorld and rect() do level by level, so that both
// agree to the bit.
struct Placement {
    Affine2D world;
    Rect rect;
    int depth;  // 1 for a root, 0 when unknown (the walk began below the root)
};

// Past the depth localToWorld walks in one go it works differently: leave those to it.
constexpr int kPlacedDepth = 64;

Placement Place(const RectTransform& t, const Placement* parent) {
    const bool root = parent == nullptr;
    if ((root && t.parent() != nullptr) || (!root && parent->depth == 0)) return {{}, {}, 0};
    const Vector2 parentSize = root ? Vector2{0.f, 0.f} : Vector2{parent->rect.width, parent->rect.height};
    const float w = parentSize.x * (t.anchorMax.x - t.anchorMin.x) + t.sizeDelta.x;
    const float h = parentSize.y * (t.anchorMax.y - t.anchorMin.y) + t.sizeDelta.y;
    Vector2 ref{};
    if (!root) {
        const Rect& pr = parent->rect;
        const float ax = t.anchorMin.x + (t.anchorMax.x - t.anchorMin.x) * t.pivot.x;
        const float ay = t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y;
        ref = {pr.x + pr.width * ax, pr.y + pr.height * ay};
    }
    const Vector3 anchored = t.anchoredPosition3D();
    const Vector3 local{ref.x + anchored.x, ref.y + anchored.y, anchored.z};
    const Affine2D m = Affine2D::TRS(local, t.localRotationZ, t.localScale);
    return {
        root ? m : parent->world * m, {-t.pivot.x * w, -t.pivot.y * h, w, h}, root ? 1 : parent->depth + 1};
}

// Sorts the batches into drawing order and gives each (by the order it was met in) the place of
// its first item in the output.
void BatchStarts(std::vector<DrawList::Batch>& batches, std::vector<size_t>& start) {
    std::stable_sort(batches.begin(), batches.end(), [](const DrawList::Batch& a, const DrawList::Batch& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    start.assign(batches.size(), 0);
    size_t next = 0;
    for (const DrawList::Batch& b : batches) {
        start[static_cast<size_t>(b.seq)] = next;
        next += b.count;
    }
}

int LayerIndex(std::span<const std::string> layers, const std::string& name) {
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

// The walk of Collector with only what decides a hit: active objects, switched-off canvases,
// batches, masks, and the canvas groups that let raycasts through (the rule of
// GroupsBlockRaycasts worked out on the way down).
class HitCollector {
public:
    HitCollector(std::span<const std::string> layers, std::vector<DrawList::Batch>& batches,
                 std::vector<HitTarget>& hits, std::vector<int>& hitBatch)
        : layers_(layers), batches_(batches), hits_(hits), hitBatch_(hitBatch) {}

    // `parentClip`: the masks' intersection above, or null.
    void Visit(GameObject& object, const Rect* parentClip, bool parentBlocks, int batch) {
        if (!object.activeInHierarchy()) return;
        bool hasCanvas = false;
        bool targets = false;  // an enabled graphic here takes the pointer
        Canvas* canvas = nullptr;
        bool letsThrough = false;  // an enabled group here does not block raycasts
        bool stops = false;        // an enabled group here ignores the groups above
        const Rect* clip = parentClip;
        Rect masked;
        for (const auto& c : object.components()) {
            const unsigned roles = RolesOf(*c);
            if (roles == 0) continue;
            hasCanvas = hasCanvas || (roles & kCanvas) != 0;
            if (!c->enabled()) continue;
            if ((roles & kGroup) != 0) {
                const auto* group = static_cast<const CanvasGroup*>(c.get());
                letsThrough = letsThrough || !group->blocksRaycasts;
                stops = stops || group->ignoreParentGroups;
            }
            if ((roles & kCanvas) != 0 && canvas == nullptr) canvas = static_cast<Canvas*>(c.get());
            if ((roles & kMask) != 0) {
                const Rect r = static_cast<const RectMask2D*>(c.get())->clipRect();
                masked = clip ? Intersect(*clip, r) : r;
                clip = &masked;
            }
            targets =
                targets || ((roles & kGraphic) != 0 && static_cast<const Graphic*>(c.get())->raycastTarget);
        }
        if (hasCanvas && canvas == nullptr) return;
        if (canvas != nullptr && (batch < 0 || canvas->overrideSorting)) {
            canvas->ApplyRootLayout();
            batches_.push_back({LayerIndex(layers_, canvas->sortingLayerName), canvas->sortingOrder,
                                static_cast<int>(batches_.size()), 0});
            batch = static_cast<int>(batches_.size()) - 1;
        }
        const bool blocks = !letsThrough && (stops || parentBlocks);
        if (batch >= 0 && targets && blocks) {
            for (const auto& c : object.components()) {
                if ((RolesOf(*c) & kGraphic) == 0 || !c->enabled()) continue;
                auto* graphic = static_cast<Graphic*>(c.get());
                if (!graphic->raycastTarget) continue;
                hits_.push_back({graphic, clip ? ClipRect(*clip) : std::nullopt});
                hitBatch_.push_back(batch);
                ++batches_[static_cast<size_t>(batch)].count;
            }
        }
        for (const auto& child : object.children())
            if (child->activeInHierarchy()) Visit(*child, clip, blocks, batch);
    }

private:
    std::span<const std::string> layers_;
    std::vector<DrawList::Batch>& batches_;
    std::vector<HitTarget>& hits_;
    std::vector<int>& hitBatch_;
};

class Collector {
public:
    Collector(std::span<const std::string> layers, std::vector<DrawList::Batch>& batches,
              std::vector<DrawItem>& items, std::vector<int>& itemBatch, std::vector<int>& itemNode,
              std::vector<DrawList::Node>& nodes)
        : layers_(layers),
          batches_(batches),
          items_(items),
          itemBatch_(itemBatch),
          itemNode_(itemNode),
          nodes_(nodes) {}

    void Visit(GameObject& object, GraphicDrawState state, int batch, const Placement* parent,
               int parentNode) {
        if (!object.activeInHierarchy()) return;
        bool hasCanvas = false;
        unsigned graphics = 0;     // how many switched-on graphics
        Canvas* canvas = nullptr;  // the first switched-on one
        bool tinted = false;
        for (const auto& c : object.components()) {
            const unsigned roles = RolesOf(*c);
            if (roles == 0) continue;
            hasCanvas = hasCanvas || (roles & kCanvas) != 0;
            if (!c->enabled()) continue;
            if ((roles & kTint) != 0) {
                tinted = true;
                const Color t = ComponentCast<const TintSource>(c.get())->tint();
                state.tint = {state.tint.r * t.r, state.tint.g * t.g, state.tint.b * t.b, state.tint.a * t.a};
            }
            if ((roles & kGroup) != 0) {
                const auto* group = static_cast<const CanvasGroup*>(c.get());
                state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            }
            if ((roles & kCanvas) != 0 && canvas == nullptr) canvas = static_cast<Canvas*>(c.get());
            if ((roles & kMask) != 0) {
                const Rect r = static_cast<const RectMask2D*>(c.get())->clipRect();
                state.clip = state.clip ? Intersect(*state.clip, r) : r;
            }
            if ((roles & kGraphic) != 0) ++graphics;
        }
        // A switched-off canvas hides what it would draw.
        if (hasCanvas && canvas == nullptr) return;
        if (canvas != nullptr && (batch < 0 || canvas->overrideSorting)) {
            canvas->ApplyRootLayout();
            batches_.push_back({LayerIndex(layers_, canvas->sortingLayerName), canvas->sortingOrder,
                                static_cast<int>(batches_.size()), 0});
            batch = static_cast<int>(batches_.size()) - 1;
        }
        // After the root layout: it places the canvas.
        const Placement placement = Place(object.transform(), parent);
        const int node = static_cast<int>(nodes_.size());
        nodes_.push_back({&object, parentNode, tinted});
        if (batch >= 0 && graphics > 0) {
            state.placed = placement.depth > 0 && placement.depth <= kPlacedDepth;
            if (state.placed) {
                const float inv = 1.f / DesignSpace::worldPerDesign();
                state.rect = placement.rect;
                state.toDesign = Affine2D::TRS({0.f, 0.f, 0.f}, 0.f, {inv, inv, 1.f}) * placement.world;
            }
            for (const auto& c : object.components())
                if ((RolesOf(*c) & kGraphic) != 0 && c->enabled()) {
                    items_.push_back({static_cast<Graphic*>(c.get()), state});
                    itemBatch_.push_back(batch);
                    itemNode_.push_back(node);
                    ++batches_[static_cast<size_t>(batch)].count;
                }
        }
        state.placed = false;
        for (const auto& child : object.children())
            Visit(*child, state, batch, &placement, node);
    }

private:
    std::span<const std::string> layers_;
    std::vector<DrawList::Batch>& batches_;
    std::vector<DrawItem>& items_;
    std::vector<int>& itemBatch_;
    std::vector<int>& itemNode_;
    std::vector<DrawList::Node>& nodes_;
};

}  // namespace

void DrawList::BuildInto(std::span<GameObject* const> roots, std::span<const std::string> sortingLayers,
                         std::vector<DrawItem>& out) {
    batches_.clear();
    items_.clear();
    itemBatch_.clear();
    itemNode_.clear();
    nodes_.clear();
    Collector collector(sortingLayers, batches_, items_, itemBatch_, itemNode_, nodes_);
    for (GameObject* root : roots)
        if (root != nullptr && !root->destroyed()) collector.Visit(*root, {}, -1, nullptr, -1);
    // Batches in drawing order, then each item to its batch's next place: the items of a batch
    // keep the order they were met in.
    BatchStarts(batches_, start_);
    out.resize(items_.size());
    outNodes_.resize(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        const size_t place = start_[static_cast<size_t>(itemBatch_[i])]++;
        out[place] = items_[i];
        outNodes_[place] = itemNode_[i];
    }
}

void DrawList::BuildHitTargets(std::span<GameObject* const> roots, std::span<const std::string> sortingLayers,
                               std::vector<HitTarget>& out) {
    batches_.clear();
    hits_.clear();
    itemBatch_.clear();
    HitCollector collector(sortingLayers, batches_, hits_, itemBatch_);
    for (GameObject* root : roots)
        if (root != nullptr && !root->destroyed()) collector.Visit(*root, nullptr, true, -1);
    BatchStarts(batches_, start_);
    out.resize(hits_.size());
    for (size_t i = 0; i < hits_.size(); ++i)
        out[start_[static_cast<size_t>(itemBatch_[i])]++] = hits_[i];
}

std::vector<DrawItem> DrawList::Build(std::span<GameObject* const> roots,
                                      std::span<const std::string> sortingLayers) {
    DrawList list;
    std::vector<DrawItem> out;
    list.BuildInto(roots, sortingLayers, out);
    return out;
}

void DrawList::LoadedRoots(std::vector<GameObject*>& out) {
    out.clear();
    for (Scene* scene : SceneManager::Instance().loadedScenes())
        for (const auto& root : scene->roots())
            out.push_back(root.get());
}

std::vector<GameObject*> DrawList::LoadedRoots() {
    std::vector<GameObject*> roots;
    LoadedRoots(roots);
    return roots;
}

}  // namespace engine
