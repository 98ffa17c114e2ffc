#pragma once
// Named physics layers: up to 32 names mapped to indices 0..31, each with one category bit, and the
// matrix of which layers collide with which. The default layer (empty name) is index 0.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PhysicsLayers {
public:
    static constexpr int kCount = 32;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    static PhysicsLayers& Instance();

    // Index of the layer, registering the name at the lowest free index on first use;
    // -1 (logged) when all 32 are taken.
    int NameToLayer(std::string_view name);
    // Index of an already registered name, or -1; registers nothing.
    int FindLayer(std::string_view name) const;
    // Puts a name at a fixed index; false when the index holds another name or the name another index.
    bool Register(int index, std::string_view name);
    // Empty for the default layer and for free indices.
    const std::string& LayerToName(int index) const;

    static constexpr uint32_t CategoryBits(int layer) {
        return layer >= 0 && layer < kCount ? 1u << static_cast<unsigned>(layer) : 0u;
    }
    // Mask of the named layers (names are registered on first use, so a mask built before any
    // object carries the layer still matches it later).
    uint32_t GetMask(std::initializer_list<std::string_view> names);
    uint32_t GetMask(const std::vector<std::string>& names);

    // All pairs collide until told otherwise; the matrix is symmetric and applies to contacts and
    // trigger notices, not to queries (those take a layer mask).
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    void IgnoreLayerCollision(std::string_view a, std::string_view b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const { return !LayersCollide(a, b); }
    bool LayersCollide(int a, int b) const;
    // Layers that `layer` collides with, as a mask.
    uint32_t CollisionMask(int layer) const;

    // Bumped whenever a name moves or the matrix changes, so cached lookups know to refresh.
    unsigned revision() const { return revision_; }
    // Only the default layer, everything colliding.
    void Reset();

private:
    PhysicsLayers();
    static bool Valid(int index) { return index >= 0 && index < kCount; }

    std::array<std::string, kCount> names_;
    std::array<bool, kCount> used_{};
    std::array<uint32_t, kCount> collides_{};
    unsigned revision_ = 0;
};

}  // namespace engine
