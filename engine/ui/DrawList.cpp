#include "engine/ui/DrawList.h"

#include <algorithm>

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

class Collector {
public:
    explicit Collector(std::span<const std::string> layers) : layers_(layers) {}

    void Visit(GameObject& object, GraphicDrawState state, int batch) {
        if (!object.activeInHierarchy()) return;
        for (const auto& c : object.components()) {
            if (!c->enabled()) continue;
            if (auto* source = dynamic_cast<const TintSource*>(c.get())) {
                const Color t = source->tint();
                state.tint = {state.tint.r * t.r, state.tint.g * t.g, state.tint.b * t.b, state.tint.a * t.a};
            }
        }
        for (auto* group : object.GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        }
        bool hasCanvas = false, canvasEnabled = false;
        Canvas* sortingCanvas = nullptr;
        for (auto* canvas : object.GetComponents<Canvas>()) {
            hasCanvas = true;
            if (!canvas->enabled()) continue;
            canvasEnabled = true;
            if (batch < 0 || canvas->overrideSorting) sortingCanvas = canvas;
            break;
        }
        // A switched-off canvas hides what it would draw.
        if (hasCanvas && !canvasEnabled) return;
        if (sortingCanvas != nullptr) {
            sortingCanvas->ApplyRootLayout();
            batches_.push_back({LayerIndex(sortingCanvas->sortingLayerName),
                                sortingCanvas->sortingOrder,
                                static_cast<int>(batches_.size()),
                                {}});
            batch = static_cast<int>(batches_.size()) - 1;
        }
        for (auto* mask : object.GetComponents<RectMask2D>()) {
            if (!mask->enabled()) continue;
            Rect r = mask->clipRect();
            state.clip = state.clip ? Intersect(*state.clip, r) : r;
        }
        if (batch >= 0) {
            for (auto* graphic : object.GetComponents<Graphic>())
                if (graphic->enabled())
                    batches_[static_cast<size_t>(batch)].items.push_back({graphic, state});
        }
        for (const auto& child : object.children())
            Visit(*child, state, batch);
    }

    std::vector<DrawItem> Finish() {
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
    for (GameObject* root : roots)
        if (root != nullptr && !root->destroyed()) collector.Visit(*root, {}, -1);
    return collector.Finish();
}

std::vector<GameObject*> DrawList::LoadedRoots() {
    std::vector<GameObject*> roots;
    for (Scene* scene : SceneManager::Instance().loadedScenes())
        for (const auto& root : scene->roots())
            roots.push_back(root.get());
    return roots;
}

}  // namespace engine
