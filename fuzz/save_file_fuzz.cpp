// Any bytes as the save file: decoding and parsing give entries or none, never a crash or hang,
// and entries written back read back the same (start first, nothing under "end").
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/save/OrderedStringMap.h"
#include "src/save/SaveFileText.h"
#include "src/save/TextEncoding.h"

using ZemraGame::OrderedStringMap;
using ZemraGame::SaveFileText;
using ZemraGame::TextEncoding;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text =
        TextEncoding::DecodeUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    if (TextEncoding::DecodeUtf8(text) != text) std::abort();  // decoding yields valid UTF-8
    (void)TextEncoding::AsciiForm(text);

    const auto entries = SaveFileText::Parse(text);
    if (!entries) return 0;
    // What the store holds after loading this text.
    OrderedStringMap loaded = *entries;
    loaded.SetFirst(SaveFileText::kStartKey, std::string(SaveFileText::kStartValue));
    loaded.Erase(SaveFileText::kEndKey);

    const auto written = SaveFileText::Serialize(loaded);
    if (!written) std::abort();
    const auto reread = SaveFileText::Parse(*written);
    if (!reread || reread->entries() != loaded.entries()) std::abort();
    return 0;
}
