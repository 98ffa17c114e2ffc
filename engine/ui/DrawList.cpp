/*
 * Flattens the object tree into one back-to-front list of graphics. Collector walks each root
 * depth first, carrying the inherited tint, alpha and clip down by value, and opens a batch for
 * each canvas with its own place in the order. Graphics go into the current batch in hierarchy
 * order. Finish then sorts the batches and joins them.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/TintSource.h"

namespace engine {
namespace {

struct Batch {
    int layer;
    int order;
    int seq;
    std::vector<DrawItem> items;
};

// What a component is to the draw list, by class (asked of every component of the tree).
enum Role : unsigned { kTint = 1, kGroup = 2, kCanvas = 4, kMask = 8, kGraphic = 16 };

// The casts run once per class and thread; later components of that class cost one map lookup. A
// class with no role is cached as 0, which lets Visit skip it early.
unsigned RolesOf(const Component& c) {
    thread_local std::unordered_map<const std::type_info*, unsigned> roles;
    auto [it, fresh] = roles.try_emplace(&typeid(c), 0u);
    if (fresh) {
        unsigned r = 0;
        if (dynamic_cast<const TintSource*>(&c) != nullptr) r |= kTint;
        if (dynamic_cast<const CanvasGroup*>(&c) != nullptr) r |= kGroup;
        if (dynamic_cast<const Canvas*>(&c) != nullptr) r |= kCanvas;
        if (dynamic_cast<const RectMask2D*>(&c) != nullptr) r |= kMask;
        if (dynamic_cast<const Graphic*>(&c) != nullptr) r |= kGraphic;
        it->second = r;
    }
    return it->second;
}

class Collector {
public:
    explicit Collector(std::span<const std::string> layers) : layers_(layers) {}

    // `state` is a copy, so what this object adds reaches its children but not its siblings.
    // `batch` is an index rather than a pointer because batches_ may reallocate during the
    // recursion; -1 means no canvas yet.
    void Visit(GameObject& object, GraphicDrawState state, int batch) {
        if (!object.activeInHierarchy()) return;
        bool hasCanvas = false, graphics = false;
        Canvas* canvas = nullptr;  // the first switched-on one
        for (const auto& c : object.components()) {
            const unsigned roles = RolesOf(*c);
            if (roles == 0) continue;
            // Recorded before the enabled test, so that an object whose canvases are all off can
            // be told from one without a canvas.
            hasCanvas = hasCanvas || (roles & kCanvas) != 0;
            if (!c->enabled()) continue;
            if ((roles & kTint) != 0) {
                const Color t = ComponentCast<const TintSource>(c.get())->tint();
                state.tint = {state.tint.r * t.r, state.tint.g * t.g, state.tint.b * t.b, state.tint.a * t.a};
            }
            if ((roles & kGroup) != 0) {
                const auto* group = static_cast<const CanvasGroup*>(c.get());
                // Under an inherited alpha of 0.5, a group of 0.5 gives 0.25, or stays at 0.5 when
                // it ignores its parents.
                state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            }
            if ((roles & kCanvas) != 0 && canvas == nullptr) canvas = static_cast<Canvas*>(c.get());
            if ((roles & kMask) != 0) {
                const Rect r = static_cast<const RectMask2D*>(c.get())->clipRect();
                // Nested masks can only narrow the visible area.
                state.clip = state.clip ? Intersect(*state.clip, r) : r;
            }
            graphics = graphics || (roles & kGraphic) != 0;
        }
        // A switched-off canvas hides what it would draw.
        if (hasCanvas && canvas == nullptr) return;
        // A nested canvas without its own sorting keeps drawing into the batch it was given. One
        // that overrides gets a new batch but still inherits tint, alpha and clip.
        if (canvas != nullptr && (batch < 0 || canvas->overrideSorting)) {
            canvas->ApplyRootLayout();
            batches_.push_back({LayerIndex(canvas->sortingLayerName),
                                canvas->sortingOrder,
                                static_cast<int>(batches_.size()),
                                {}});
            batch = static_cast<int>(batches_.size()) - 1;
        }
        // A second pass, because a tint, group or mask may be listed after the graphic on the same
        // object and must still affect it.
        if (batch >= 0 && graphics) {
            for (const auto& c : object.components())
                if ((RolesOf(*c) & kGraphic) != 0 && c->enabled())
                    batches_[static_cast<size_t>(batch)].items.push_back(
                        {static_cast<Graphic*>(c.get()), state});
        }
        for (const auto& child : object.children())
            Visit(*child, state, batch);
    }
    std::vector<DrawItem> Finish() {
        // Layer decides first, then order, then discovery: (layer 0, order 30) draws before (layer
        // 1, order 10), and equal pairs keep the order they were met in.
        std::stable_sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            return a.seq < b.seq;
        });
        std::vector<DrawItem> out;
        for (auto& b : batches_)
            out.insert(out.end(), b.items.begin(), b.items.end());
        return out;
    }

private:
    int LayerIndex(const std::string& name) const {
        auto it = std::find(layers_.begin(), layers_.end(), name);
        return it == layers_.end() ? 0 : static_cast<int>(it - layers_.begin());
    }

    std::span<const std::string> layers_;
    std::vector<Batch> batches_;
};

}  // namespace

std::vector<DrawItem> DrawList::Build(std::span<GameObject* const> roots,
                                      std::span<const std::string> sortingLayers) {
    Collector collector(sortingLayers);
    // Every root starts with a fresh state and no batch, so graphics are dropped until a canvas is
    // met.
    for (GameObject* root : roots)
        if (root != nullptr && !root->destroyed()) collector.Visit(*root, {}, -1);
    return collector.Finish();
}

// The pointers are borrowed from the scenes, so use the list before roots can be removed.
std::vector<GameObject*> DrawList::LoadedRoots() {
    std::vector<GameObject*> roots;
    for (Scene* scene : SceneManager::Instance().loadedScenes())
        for (const auto& root : scene->roots())
            roots.push_back(root.get());
    return roots;
}

}  // namespace engine
