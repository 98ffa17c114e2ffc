#include "engine/ui/UIDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

std::vector<DrawItem> UIDrawer::Collect() const {
    auto roots = DrawList::LoadedRoots();
    return DrawList::Build(roots, sortingLayers);
}

void UIDrawer::Draw(Renderer& renderer) {
    for (const DrawItem& item : Collect())
        item.graphic->Draw(renderer, item.state);
}

bool UIDrawer::RenderFrame(Renderer& renderer, const std::optional<std::filesystem::path>& screenshot,
                           std::string* error) {
    renderer.BeginFrame(clearColor);
    Draw(renderer);
    bool ok = true;
    if (screenshot) ok = renderer.SaveScreenshot(*screenshot, error);
    renderer.EndFrame();
    return ok;
}

namespace {

// Past this share of the canvas a partial frame costs about what a whole one does.
constexpr float kPartialShare = 0.6f;

float Area(const Rect& r) {
    return r.width * r.height;
}

float Area(const std::vector<Rect>& regions) {
    float sum = 0.f;
    for (const Rect& r : regions)
        sum += Area(r);
    return sum;
}

Rect Grow(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2.f * by, r.height + 2.f * by};
}

// Each region replays every draw that reaches into it (the backgrounds under it too), and a
// software rasterizer pays a fixed price per draw: a few larger regions cost less than many. A
// window that shows only the regions pays for their pixels twice more (copied to the back buffer,
// then to the screen), so merging them into larger boxes costs more than it did.
constexpr size_t kMaxRegions = 16;

Rect Union(const Rect& p, const Rect& q) {
    const float x0 = std::min(p.x, q.x), y0 = std::min(p.y, q.y);
    return {x0, y0, std::max(p.x + p.width, q.x + q.width) - x0,
            std::max(p.y + p.height, q.y + q.height) - y0};
}

// Merges the pair that grows least until `count` regions are left.
void MergeDownTo(std::vector<Rect>& regions, size_t count) {
    while (regions.size() > count) {
        size_t bestA = 0, bestB = 1;
        float bestGrowth = std::numeric_limits<float>::max();
        for (size_t a = 0; a < regions.size(); ++a)
            for (size_t b = a + 1; b < regions.size(); ++b) {
                const float growth =
                    Area(Union(regions[a], regions[b])) - Area(regions[a]) - Area(regions[b]);
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        regions[bestA] = Union(regions[bestA], regions[bestB]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

// The design canvas as the window shows it.
Rect canvasBounds(const Renderer& renderer) {
    const Letterbox lb = renderer.letterbox();
    const Vector2 a = lb.WindowToDesign({0.f, 0.f});
    const Vector2 b =
        lb.WindowToDesign({static_cast<float>(lb.windowWidth()), static_cast<float>(lb.windowHeight())});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

void UIDrawer::MarkDecoration() {
    endless_.clear();
    TweenManager::Instance().EndlessTargets(endless_);
    std::sort(endless_.begin(), endless_.end());
    auto loopingRig = [](const GameObject* o) {
        const auto* rig = o->GetComponent<SkeletonGraphic>();
        return rig != nullptr && rig->enabled() && rig->AnimationState().OnlyLoops();
    };
    // An object is decoration when it or an object above it is; parents come before children.
    const auto& nodes = drawList_.nodes();
    nodeDecoration_.resize(nodes.size());
    for (size_t n = 0; n < nodes.size(); ++n) {
        const DrawList::Node& node = nodes[n];
        nodeDecoration_[n] = (node.parent >= 0 && nodeDecoration_[static_cast<size_t>(node.parent)] != 0) ||
                             std::binary_search(endless_.begin(), endless_.end(), node.object) ||
                             (node.tinted && loopingRig(node.object));
    }
    const auto& itemNodes = drawList_.itemNodes();
    recording_.MarkDecoration([&](FrameRecording::Tag tag) {
        return tag < items_.size() && nodeDecoration_[static_cast<size_t>(itemNodes[tag])] != 0;
    });
}

void UIDrawer::UpdateLayer(Renderer& renderer, size_t shared) {
    // The layer holds the first layerDraws_ draws of the frame on screen; a change among them
    // spoils it.
    if (stale_ || shared < layerDraws_ || !renderer.KeepsLayer()) layerDraws_ = 0;
    if (stale_) {
        steadyFrames_ = 0;
        return;
    }
    // Drawing the layer costs a frame's worth of the draws it keeps: it is made, or made again
    // higher, once the changes of a few frames running kept clear of a quarter more first draws.
    recentShared_[static_cast<size_t>(steadyFrames_) % recentShared_.size()] = shared;
    if (++steadyFrames_ < static_cast<int>(recentShared_.size())) return;
    const size_t steady = *std::min_element(recentShared_.begin(), recentShared_.end());
    if (steady == 0 || steady <= layerDraws_ + layerDraws_ / 4) return;
    layerDraws_ = 0;
    if (renderer.BeginLayer(clearColor)) {
        recording_.Replay(renderer, 0, steady);
        renderer.EndLayer();
        layerDraws_ = steady;
    }
    steadyFrames_ = 0;
}

bool UIDrawer::Present(Renderer& renderer, const std::optional<std::filesystem::path>& screenshot, bool& ok,
                       std::string* error) {
    ok = true;
    DrawList::LoadedRoots(roots_);
    drawList_.BuildInto(roots_, sortingLayers, items_);
    recording_.SetLetterbox(renderer.letterbox());
    recording_.BeginFrame(clearColor);
    for (size_t i = 0; i < items_.size(); ++i) {
        recording_.SetTag(static_cast<FrameRecording::Tag>(i));
        items_[i].graphic->Draw(recording_, items_[i].state);
    }
    const double now = Time::unscaledTime();
    if (!stale_ && !screenshot && recording_.SameAs(onScreen_)) {
        ++skipped_;
        return false;
    }
    // Endless decoration alone (moving, coming or going) is shown at a lower rate: a pulse reads
    // the same, for a fraction of the fill. Every frame that may reach the screen is marked, so the
    // one on screen always is.
    MarkDecoration();
    if (!stale_ && !screenshot && decorationFps > 0.f && now - lastPresent_ < 1.0 / decorationFps &&
        recording_.SameApartFromDecoration(onScreen_)) {
        ++skipped_;
        return false;
    }
    size_t shared = 0;
    bool partial = !stale_ && recording_.ChangedRegions(onScreen_, regions_, &shared);
    UpdateLayer(renderer, shared);
    // Only the places that changed are drawn again, over the frame the window still holds.
    partial = partial && renderer.KeepsLastFrame();
    if (partial) {
        MergeDownTo(regions_, kMaxRegions);
        partial = Area(regions_) < kPartialShare * Area(canvasBounds(renderer));
    }
    const bool layered = layerDraws_ > 0;
    if (partial) {
        // The selection reaches further than the cleared pixels, so nothing that rounding lets
        // into a region is left out of it.
        const float pixel = 1.f / std::max(renderer.letterbox().scale(), 1e-3f);
        renderer.BeginKeptFrame();
        for (const Rect& r : regions_) {
            renderer.BeginRegion(Grow(r, 2.f * pixel), clearColor);
            if (layered) renderer.DrawLayer();
            recording_.Replay(renderer, Grow(r, 6.f * pixel), layerDraws_);
        }
    } else {
        renderer.BeginFrame(clearColor);
        if (layered) renderer.DrawLayer();
        recording_.Replay(renderer, layerDraws_);
    }
    if (screenshot) ok = renderer.SaveScreenshot(*screenshot, error);
    renderer.EndFrame();
    std::swap(recording_, onScreen_);
    lastPresent_ = now;
    stale_ = false;
    ++presented_;
    return true;
}

}  // namespace engine
