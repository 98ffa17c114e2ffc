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
    // Per thread, so loader threads never race the main thread on it.
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*c);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* t = dynamic_cast<T*>(c);
        const std::ptrdiff_t offset = t == nullptr
                                          ? kNotA
                                          : reinterpret_cast<const char*>(t) -
                                                reinterpret_cast<const char*>(dynamic_cast<const void*>(c));
        it = offsets.emplace(type, offset).first;
    }
    if (it->second == kNotA) return nullptr;
    // Offsets are kept from the most-derived object, which is what dynamic_cast<void*> gives.
    auto* whole = const_cast<char*>(reinterpret_cast<const char*>(dynamic_cast<const void*>(c)));
    return reinterpret_cast<T*>(whole + it->second);
}

}  // namespace engine
