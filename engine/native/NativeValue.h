#pragma once
// Values crossing the bridge to native components: what a Java-style call can pass or return.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class NativeObject;

using NativeValue =
    std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, std::shared_ptr<NativeObject>>;
using NativeArgs = std::vector<NativeValue>;

// An instance living on the native side; methods are called by name.
class NativeObject {
public:
    virtual ~NativeObject() = default;
    // Returns monostate for void methods; unknown methods are the caller's error.
    virtual NativeValue Call(const std::string& method, const NativeArgs& args) = 0;
};

}  // namespace engine
