#pragma once
// Writes a report's parameters as the JSON text the native analytics manager takes: one object
// becomes an array holding it, a list stays a list; nothing (null, an empty list) becomes "".
#include <string>

#include <nlohmann/json.hpp>

namespace Brindle {

class AnalyticsArgsWriter {
public:
    // Never throws: texts that are not valid UTF-8 (typed advice) are written with U+FFFD.
    static std::string Write(const nlohmann::json& args);
};

}  // namespace Brindle
