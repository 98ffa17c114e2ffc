/*
 * Keeps the layer names and a 32 by 32 collision matrix, stored as one 32-bit row per layer.
 * NameToLayer and Register hand out indices, CategoryBits turns an index into its bit, and the
 * rows and masks are combined from those bits. The revision counter rises on a reset or a real
 * matrix change, so holders of cached answers can tell that they are stale.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/platform/Log.h"

namespace engine {

PhysicsLayers& PhysicsLayers::Instance() {
    static PhysicsLayers layers;
    return layers;
}

PhysicsLayers::PhysicsLayers() {
    Reset();
}

void PhysicsLayers::Reset() {
    for (auto& n : names_)
        n.clear();
    used_.fill(false);
    // Slot 0 is taken with its name cleared, so the default layer is found there and the next new
    // name gets index 1.
    used_[0] = true;
    collides_.fill(kAllLayers);
    ++revision_;
}

int PhysicsLayers::FindLayer(std::string_view name) const {
    for (int i = 0; i < kCount; ++i)
        if (used_[static_cast<size_t>(i)] && names_[static_cast<size_t>(i)] == name) return i;
    return -1;
}

int PhysicsLayers::NameToLayer(std::string_view name) {
    int found = FindLayer(name);
    if (found >= 0) return found;
    for (int i = 0; i < kCount; ++i) {
        auto slot = static_cast<size_t>(i);
        if (used_[slot]) continue;
        used_[slot] = true;
        names_[slot] = std::string(name);
        // A fresh index maps nothing that was cached, so the revision stays.
        return i;
    }
    Log::Error("Physics layers are full (32); layer '" + std::string(name) + "' is treated as the default");
    return -1;
}

bool PhysicsLayers::Register(int index, std::string_view name) {
    if (!Valid(index)) return false;
    auto slot = static_cast<size_t>(index);
    int existing = FindLayer(name);
    // Repeating a registration succeeds, but a name never gets a second index.
    if (existing >= 0) return existing == index;
    if (used_[slot]) return false;
    used_[slot] = true;
    names_[slot] = std::string(name);
    return true;
}

const std::string& PhysicsLayers::LayerToName(int index) const {
    static const std::string kNone;
    return Valid(index) ? names_[static_cast<size_t>(index)] : kNone;
}

uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names)
        mask |= CategoryBits(NameToLayer(n));
    return mask;
}

uint32_t PhysicsLayers::GetMask(const std::vector<std::string>& names) {
    uint32_t mask = 0;
    for (auto& n : names)
        mask |= CategoryBits(NameToLayer(n));
    return mask;
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    auto sa = static_cast<size_t>(a), sb = static_cast<size_t>(b);
    // The old rows are kept so that a call which changes nothing leaves the revision alone.
    // Ignoring layers 1 and 3 clears bit 3 (0x8) in row 1 and bit 1 (0x2) in row 3, which keeps
    // the matrix symmetric.
    uint32_t beforeA = collides_[sa], beforeB = collides_[sb];
    if (ignore) {
        collides_[sa] &= ~CategoryBits(b);
        collides_[sb] &= ~CategoryBits(a);
    } else {
        collides_[sa] |= CategoryBits(b);
        collides_[sb] |= CategoryBits(a);
    }
    if (collides_[sa] != beforeA || collides_[sb] != beforeB) ++revision_;
}

void PhysicsLayers::IgnoreLayerCollision(std::string_view a, std::string_view b, bool ignore) {
    IgnoreLayerCollision(NameToLayer(a), NameToLayer(b), ignore);
}

bool PhysicsLayers::LayersCollide(int a, int b) const {
    if (!Valid(a) || !Valid(b)) return false;
    return (collides_[static_cast<size_t>(a)] & CategoryBits(b)) != 0;
}

uint32_t PhysicsLayers::CollisionMask(int layer) const {
    return Valid(layer) ? collides_[static_cast<size_t>(layer)] : 0u;
}

}  // namespace engine
