/*
 * Records a frame's draws and compares it with another recording to find what must be redrawn.
 * BeginFrame empties the lists, and DrawGeometry then appends each visible draw's vertices and
 * indices to two shared arrays, with a Draw entry holding its offsets and bounds. ChangedRegions
 * walks two recordings and collects the bounds of unmatched draws as merged rectangles; Replay
 * sends draws, or those reaching a region, to a real renderer in recorded order. SameAs and
 * SameApartFromDecoration give yes-or-no answers through the same SameDraw test.
 */
#include "engine/render/FrameRecording.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

#include "engine/render/DesignCanvas.h"

namespace engine {
namespace {

// Rectangles that do not overlap give a width or height of 0, never a negative one, which
// DrawGeometry relies on to drop draws that are clipped away.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Edges that only touch count as meeting, so this errs towards keeping or replaying a draw.
bool Meets(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

float Area(const Rect& r) {
    return r.width * r.height;
}

// Adds `r`, merged with the regions it overlaps so much that their union costs no more than both
// apart (a line of small changes stays a line of small regions, not its bounding box). Past
// kMostRegions, `r` joins the region it grows least.
void AddRegion(std::vector<Rect>& regions, Rect r) {
    constexpr size_t kMostRegions = 64;
    for (size_t i = 0; i < regions.size();) {
        const Rect u = Union(regions[i], r);
        // Two 10x10 squares 5 apart have a union of 15x10 = 150, under 200, and merge; 20 apart it
        // is 30x10 = 300, and they stay separate.
        if (Area(u) <= Area(regions[i]) + Area(r)) {
            r = u;
            regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown rectangle may now merge with regions already passed over, so the scan
            // starts again. Each merge removes a region, so this ends.
            i = 0;
        } else {
            ++i;
        }
    }
    if (regions.size() < kMostRegions) {
        regions.push_back(r);
        return;
    }
    size_t best = 0;
    float bestGrowth = std::numeric_limits<float>::max();
    for (size_t i = 0; i < regions.size(); ++i) {
        const float growth = Area(Union(regions[i], r)) - Area(regions[i]);
        if (growth < bestGrowth) {
            bestGrowth = growth;
            best = i;
        }
    }
    // The enlarged region is not merged with its neighbours again, so regions may overlap once the
    // list is full.
    regions[best] = Union(regions[best], r);
}

// Two absent clips are equal. Present ones are compared by bits, so 0.0 and -0.0 count as
// different, which costs a redraw but never misses a change.
bool SameClip(const ClipRect& a, const ClipRect& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || std::memcmp(&*a, &*b, sizeof(Rect)) == 0;
}

}  // namespace

// The letterbox survives from frame to frame, but the tag does not: SetTag has to be called after
// this.
void FrameRecording::BeginFrame(Color clear) {
    clear_ = clear;
    draws_.clear();
    vertices_.clear();
    indices_.clear();
    tag_ = kUntagged;
}

void FrameRecording::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices, const ClipRect& clip) {
    if (vertices.empty() || indices.size() < 3) return;
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    Rect bounds{x0, y0, x1 - x0, y1 - y0};
    // Unclipped draws stay on the canvas, clipped ones on the window: what falls outside shows nothing.
    const Rect visible = clip ? letterbox_.screenArea()
                              : Rect{0.f, 0.f, static_cast<float>(kDesignWidth), letterbox_.canvasHeight()};
    // A draw spanning x 0 to 100 under a clip from 60 to 200 gets bounds from 60 to 100, so a
    // change in it dirties only what shows.
    if (clip) bounds = Intersect(bounds, *clip);
    if (!Meets(bounds, visible) || (clip && (bounds.width <= 0.f || bounds.height <= 0.f))) return;
    // Offsets are stored because the arrays may move as they grow. The entry must be pushed before
    // the inserts below, while the array sizes still equal this draw's first positions. Indices
    // stay relative to the draw's own first vertex.
    draws_.push_back({texture, texture != nullptr ? texture->id() : 0,
                      static_cast<uint32_t>(vertices_.size()), static_cast<uint32_t>(vertices.size()),
                      static_cast<uint32_t>(indices_.size()), static_cast<uint32_t>(indices.size()), clip,
                      tag_, bounds, false});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

// The target must be another renderer: the spans view this recording's arrays, which drawing into
// itself would grow and move.
void FrameRecording::Replay(Renderer& target, size_t from, size_t to) const {
    for (size_t i = from; i < std::min(to, draws_.size()); ++i) {
        const Draw& d = draws_[i];
        target.DrawGeometry(d.texture,
                            std::span<const Vertex>(vertices_.data() + d.firstVertex, d.vertexCount),
                            std::span<const int>(indices_.data() + d.firstIndex, d.indexCount), d.clip);
    }
}

// Draws are chosen by their bounds but sent whole with their own clip, so pixels may also land
// outside the region unless the target limits them.
void FrameRecording::Replay(Renderer& target, const Rect& region, size_t from) const {
    for (size_t i = from; i < draws_.size(); ++i)
        if (const Draw& d = draws_[i]; Meets(d.bounds, region))
            target.DrawGeometry(d.texture,
                                std::span<const Vertex>(vertices_.data() + d.firstVertex, d.vertexCount),
                                std::span<const int>(indices_.data() + d.firstIndex, d.indexCount), d.clip);
}

bool FrameRecording::ChangedRegions(const FrameRecording& other, std::vector<Rect>& out,
                                    size_t* firstChanged) const {
    out.clear();
    if (firstChanged != nullptr) *firstChanged = 0;
    if (std::memcmp(&clear_, &other.clear_, sizeof(Color)) != 0) return false;
    auto add = [&out](const Rect& r) {
        if (r.width > 0.f && r.height > 0.f) AddRegion(out, r);
    };
    // Pairs the draws both frames share, in order; a pixel that only paired draws cover looks the
    // same in both, so the unpaired ones' places are all that changed. At a difference, a draw that
    // came or went is skipped when the frames meet again within a few draws; otherwise the draw
    // changed in place.
    constexpr size_t kLookAhead = 16;
    const size_t n = draws_.size(), m = other.draws_.size();
    size_t i = 0, j = 0;
    // Both indices are equal throughout this run, so its length is the count reported through
    // firstChanged.
    while (i < n && j < m && SameDraw(other, i, j, true)) {
        ++i;
        ++j;
    }
    if (firstChanged != nullptr) *firstChanged = i;
    while (i < n && j < m) {
        if (SameDraw(other, i, j, true)) {
            ++i;
            ++j;
            continue;
        }
        // With this frame A B C and the other A X B C, B meets X at index 1. Looking one ahead in
        // the other frame finds B, so went = 1: only X's place is added, and B and C pair up
        // again.
        size_t came = 0, went = 0;
        for (size_t k = 1; k <= kLookAhead && came == 0 && went == 0; ++k) {
            if (i + k < n && SameDraw(other, i + k, j, true))
                came = k;
            else if (j + k < m && SameDraw(other, i, j + k, true))
                went = k;
        }
        // A draw changed in place adds both its new and its old bounds, since the pixels it left
        // must be redrawn too.
        if (came == 0 && went == 0) came = went = 1;
        for (; came > 0; --came)
            add(draws_[i++].bounds);
        for (; went > 0; --went)
            add(other.draws_[j++].bounds);
    }
    for (; i < n; ++i)
        add(draws_[i].bounds);
    for (; j < m; ++j)
        add(other.draws_[j].bounds);
    return true;
}

// Equal draw counts also let SameAs use one index for both lists without running past the other's
// end.
bool FrameRecording::SameHeader(const FrameRecording& other) const {
    return std::memcmp(&clear_, &other.clear_, sizeof(Color)) == 0 && draws_.size() == other.draws_.size();
}

// Compares the cheap fields before the geometry. Offsets are left out because equal draws may sit
// at different positions in the arrays; tags and decoration marks do not count as differences.
bool FrameRecording::SameDraw(const FrameRecording& other, size_t i, size_t j, bool geometry) const {
    const Draw& a = draws_[i];
    const Draw& b = other.draws_[j];
    if (a.textureId != b.textureId || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount ||
        !SameClip(a.clip, b.clip))
        return false;
    if (!geometry) return true;
    return std::memcmp(vertices_.data() + a.firstVertex, other.vertices_.data() + b.firstVertex,
                       a.vertexCount * sizeof(Vertex)) == 0 &&
           std::memcmp(indices_.data() + a.firstIndex, other.indices_.data() + b.firstIndex,
                       a.indexCount * sizeof(int)) == 0;
}

// Draws are recorded unmarked, so MarkDecoration must have run on both recordings for decoration
// to be skipped.
bool FrameRecording::SameApartFromDecoration(const FrameRecording& other) const {
    if (std::memcmp(&clear_, &other.clear_, sizeof(Color)) != 0) return false;
    size_t i = 0, j = 0;
    const size_t n = draws_.size(), m = other.draws_.size();
    for (;;) {
        while (i < n && draws_[i].decoration)
            ++i;
        while (j < m && other.draws_[j].decoration)
            ++j;
        // Both lists must run out together; a plain draw left over in either is a difference.
        if (i == n || j == m) return i == n && j == m;
        if (!SameDraw(other, i, j, true)) return false;
        ++i;
        ++j;
    }
}

bool FrameRecording::SameAs(const FrameRecording& other) const {
    if (!SameHeader(other)) return false;
    for (size_t i = 0; i < draws_.size(); ++i)
        if (!SameDraw(other, i, i, true)) return false;
    return true;
}

}  // namespace engine
