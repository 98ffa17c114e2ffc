#pragma once
// The remote game configuration: which developer aids a build turns on. The answer comes from
// a server and is untrusted, so every reading is tolerant: anything but a clear "on" is off.
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace ZemraGame {

struct RemoteGameConfig {
    bool isShowDebugLogCanvas = false;
    bool isShowCheat = false;
    bool isEnableDebug = false;

    // How the request ended, named as the failure line prints it.
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
    static const char* ResultName(Result result);
    // `answered`: an HTTP answer came (status valid); `error`: the transport error otherwise.
    static Result Classify(bool answered, long status, std::string_view error);

    // The member named after the build type ("Debug", "Release") of the document `text`. A text
    // that is not JSON, a missing or non-object member, or an unclear value gives off, with a
    // "convert error:" warning for each failure.
    static RemoteGameConfig Parse(std::string_view text, std::string_view buildTypeName);
    static RemoteGameConfig FromJson(const nlohmann::json* document, std::string_view buildTypeName);

    bool operator==(const RemoteGameConfig&) const = default;
};

}  // namespace ZemraGame
