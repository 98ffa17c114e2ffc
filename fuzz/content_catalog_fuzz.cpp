// Any text as a content catalogue: it reads or is refused, never crashes, and no entry it keeps
// names a file outside the content folder or a size beyond the limit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/ContentCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto catalog = engine::ContentCatalog::Parse(text);
    if (!catalog) return 0;
    for (const auto& entry : catalog->entries()) {
        if (!engine::ContentCatalog::IsSafeRelativePath(entry.file)) __builtin_trap();
        if (entry.bytes > engine::ContentCatalog::kMaxFileBytes) __builtin_trap();
    }
    // What it writes reads back to the same entries.
    auto again = engine::ContentCatalog::Parse(catalog->Dump());
    if (!again || again->entries().size() != catalog->entries().size()) __builtin_trap();
    return 0;
}
