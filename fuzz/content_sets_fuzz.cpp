// Any text as the device's record of content sets: it reads into a state that keeps only digests
// and short reasons, and what it writes reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/ContentCache.h"
#include "engine/content/ContentSetState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto state = engine::ContentSetState::Parse(text);
    if (!state.trying.empty() && !engine::ContentCache::IsHash(state.trying)) __builtin_trap();
    if (state.bad.size() > engine::ContentSetState::kMaxBad) __builtin_trap();
    for (const auto& [digest, why] : state.bad)
        if (!engine::ContentCache::IsHash(digest)) __builtin_trap();
    const auto again = engine::ContentSetState::Parse(state.Dump());
    if (again.trying != state.trying || again.bad.size() != state.bad.size()) __builtin_trap();
    return 0;
}
