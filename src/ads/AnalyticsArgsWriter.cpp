/*
 * Turns report parameters into single-line JSON text, wrapping a lone value in an array: {"a":1}
 * becomes [{"a":1}].
 */
#include "src/ads/AnalyticsArgsWriter.h"

namespace Brindle {

std::string AnalyticsArgsWriter::Write(const nlohmann::json& args) {
    if (args.is_null()) return {};
    if (args.is_array() && args.empty()) return {};
    const nlohmann::json list = args.is_array() ? args : nlohmann::json::array({args});
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Brindle
