#pragma once
// A frame kept as a list of draws instead of pixels. Drawing into it costs a copy of the
// geometry; comparing two recordings tells whether a frame would look different from the one on
// screen, so a window can skip presenting frames in which nothing visible changed. Textures
// never change their pixels and their ids are never reused, so ids identify what is drawn.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class FrameRecording : public Renderer {
public:
    // Which part of the frame a draw belongs to; the caller tags draws while recording.
    using Tag = uint32_t;
    static constexpr Tag kUntagged = 0;

    std::string_view backendName() const override { return "recording"; }
    // Forgets the previous frame; `clear` is what the frame starts from.
    void BeginFrame(Color clear) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const ClipRect& clip) override;
    void EndFrame() override {}
    bool ReadPixels(PixelBuffer&) override { return false; }
    Letterbox letterbox() const override { return letterbox_; }
    void SetLetterbox(Letterbox letterbox) { letterbox_ = letterbox; }

    // Draws recorded from now on carry `tag`.
    void SetTag(Tag tag) { tag_ = tag; }

    // Draws the frame onto `target` inside a frame the target has begun: draws `from` up to `to`.
    void Replay(Renderer& target, size_t from = 0, size_t to = SIZE_MAX) const;
    // Only the draws from `from` on that reach into `region` (design units).
    void Replay(Renderer& target, const Rect& region, size_t from = 0) const;
    // Where this frame differs from `other`: the places (design units) of the draws that differ,
    // came or went; places that overlap much are merged, and there are at most 64. False when the
    // clear colour differs: then all of it is to be drawn.
    // `firstChanged`, when given, is the number of leading draws both frames share.
    bool ChangedRegions(const FrameRecording& other, std::vector<Rect>& out,
                        size_t* firstChanged = nullptr) const;
    // Whether both frames draw the same thing: same clear colour, and the same draws in order with
    // the same textures, geometry and clips (bit for bit).
    bool SameAs(const FrameRecording& other) const;
    // Marks the draws whose tag `isDecoration` accepts as decoration.
    template <typename Pred>
    void MarkDecoration(Pred isDecoration);
    // Like SameAs, but leaving out the draws either frame marked as decoration: those may differ,
    // come or go.
    bool SameApartFromDecoration(const FrameRecording& other) const;

    size_t drawCount() const { return draws_.size(); }
    bool empty() const { return draws_.empty(); }

private:
    struct Draw {
        const Texture* texture;  // valid until the next BeginFrame
        uint64_t textureId;      // 0 for plain colour
        uint32_t firstVertex, vertexCount;
        uint32_t firstIndex, indexCount;
        ClipRect clip;
        Tag tag;
        Rect bounds;  // what the draw can touch, design units
        bool decoration;
    };
    bool SameDraw(const FrameRecording& other, size_t i, size_t j, bool geometry) const;
    bool SameHeader(const FrameRecording& other) const;

    Color clear_{};
    std::vector<Draw> draws_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    Tag tag_ = kUntagged;
    Letterbox letterbox_;
};

template <typename Pred>
void FrameRecording::MarkDecoration(Pred isDecoration) {
    for (Draw& d : draws_)
        d.decoration = isDecoration(d.tag);
}

}  // namespace engine
