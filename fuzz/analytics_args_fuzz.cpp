// Any parameters a report can carry, typed advice included: the written text is empty or a JSON
// array that reads back, never an exception or a crash. The first byte picks the shape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "src/ads/AnalyticsArgsWriter.h"

using Brindle::AnalyticsArgsWriter;
using json = nlohmann::json;

namespace {

void Check(const json& args) {
    const std::string text = AnalyticsArgsWriter::Write(args);
    const bool none = args.is_null() || (args.is_array() && args.empty());
    if (none != text.empty()) std::abort();
    if (none) return;
    const json back = json::parse(text, nullptr, false);
    if (!back.is_array()) std::abort();
    if (!args.is_array() && back.size() != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: {
            // Parameters from outside: whatever JSON the bytes hold.
            const json parsed = json::parse(rest, nullptr, false);
            if (!parsed.is_discarded()) Check(parsed);
            break;
        }
        case 1:
            // The advice a player types: any bytes, valid UTF-8 or not.
            Check({{"message", rest}});
            break;
        default: {
            // Keys from text too, next to a whole number.
            const size_t cut = rest.size() / 2;
            Check({{rest.substr(0, cut), static_cast<int64_t>(size)}, {"level", rest.substr(cut)}});
            break;
        }
    }
    return 0;
}
