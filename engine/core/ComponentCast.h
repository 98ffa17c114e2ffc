#pragma once
// dynamic_cast for components, answered from a per-type table: the lookups of the frame loop,
// the draw list and the game ask the same few questions of the same few classes every frame,
// and a failing dynamic_cast walks the whole class tree (comparing type names) each time.
// The table maps a component's most-derived class to where T sits inside it (or "not a T"),
// which is the same for every object of that class.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class Component;

template <class T, class From>
T* ComponentCast(From* c) {
    if (c == nullptr) return nullptr;
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    // Direct-mapped slots in front of the table: a game has a few dozen component classes. Per thread, so
    // loader threads never race the main thread on either.
    struct Slot {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    thread_local Slot recent[64];
    const std::type_info* type = &typeid(*c);
    // Type records lie a few words apart: a multiplicative hash spreads them over the slots.
    const std::uint64_t hash =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
    Slot& slot = recent[hash >> 58];
    if (slot.type != type) {
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        auto it = offsets.find(type);
        if (it == offsets.end()) {
            T* t = dynamic_cast<T*>(c);
            const std::ptrdiff_t offset =
                t == nullptr ? kNotA
                             : reinterpret_cast<const char*>(t) -
                                   reinterpret_cast<const char*>(dynamic_cast<const void*>(c));
            it = offsets.emplace(type, offset).first;
        }
        slot = {type, it->second};
    }
    if (slot.offset == kNotA) return nullptr;
    // Offsets are kept from the most-derived object, which is what dynamic_cast<void*> gives.
    auto* whole = const_cast<char*>(reinterpret_cast<const char*>(dynamic_cast<const void*>(c)));
    return reinterpret_cast<T*>(whole + slot.offset);
}

}  // namespace engine
