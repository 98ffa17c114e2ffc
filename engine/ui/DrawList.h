#pragma once
// The order canvases draw in, shared by drawing and by hit testing (which walks it backwards:
// the last drawn is the top-most). Canvases sort by sorting layer, then sortingOrder, then
// the order they are met in the tree; inside a canvas, graphics follow the hierarchy
// (parents before children, siblings in order). Graphics outside any canvas are not drawn.
#include <span>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class GameObject;

struct DrawItem {
    Graphic* graphic;
    GraphicDrawState state;
};

// A graphic the pointer can hit, with the clip of the rect masks above it.
struct HitTarget {
    Graphic* graphic;
    ClipRect clip;
};

class DrawList {
public:
    // `sortingLayers`: layer names from the bottom up; an unknown name sorts as the first.
    static std::vector<DrawItem> Build(std::span<GameObject* const> roots,
                                       std::span<const std::string> sortingLayers);
    // The same into `out`, with this list's buffers kept from call to call: a window builds its
    // draw list every frame.
    void BuildInto(std::span<GameObject* const> roots, std::span<const std::string> sortingLayers,
                   std::vector<DrawItem>& out);
    // The graphics of the same walk that take the pointer, in drawing order: raycast targets with
    // no canvas group above them that lets raycasts through. Hit testing needs nothing else, so
    // this walk leaves out placements, tints and alphas.
    void BuildHitTargets(std::span<GameObject* const> roots, std::span<const std::string> sortingLayers,
                         std::vector<HitTarget>& out);
    // Every root of every loaded scene (persistent objects first).
    static std::vector<GameObject*> LoadedRoots();
    static void LoadedRoots(std::vector<GameObject*>& out);

    // The objects the last BuildInto walked through, parents before children, and for each drawn
    // item (in drawing order) the node of its object: what depends on an object and the objects
    // above it is then worked out once per object.
    struct Node {
        const GameObject* object;
        int parent;   // node of the parent, -1 for a root of the walk
        bool tinted;  // has a switched-on tint source (an animation rig)
    };
    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<int>& itemNodes() const { return outNodes_; }

    struct Batch {
        int layer;
        int order;
        int seq;
        size_t count;  // of its items
    };

private:
    std::vector<Batch> batches_;
    std::vector<DrawItem> items_;  // in the order met
    std::vector<int> itemBatch_;   // each item's batch
    std::vector<int> itemNode_;    // each item's node
    std::vector<size_t> start_;    // each batch's first place in the output
    std::vector<Node> nodes_;
    std::vector<int> outNodes_;
    std::vector<HitTarget> hits_;  // in the order met
};

}  // namespace engine
