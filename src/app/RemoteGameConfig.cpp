/*
 * Reads the developer switches out of a remote JSON document and sorts the outcome of the request
 * into a Result. Parse turns text into a document and passes it to FromJson, which takes the
 * member for the build type and reads three switches from it, each falling back to off.
 */
#include "src/app/RemoteGameConfig.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/Log.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame {

using VexoTool::Utils::ExtensionTool;

const char* RemoteGameConfig::ResultName(Result result) {
    switch (result) {
        case Result::InProgress:
            return "InProgress";
        case Result::Success:
            return "Success";
        case Result::ConnectionError:
            return "ConnectionError";
        case Result::ProtocolError:
            return "ProtocolError";
        case Result::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached only by a value outside the enum; there is no default case, so compilers can warn
    // about a new member without a name.
    return "?";
}

RemoteGameConfig::Result RemoteGameConfig::Classify(bool answered, long status, std::string_view error) {
    if (!answered) {
        // The HTTP client stops reading past its cap: the answer came but could not be taken in.
        return error.starts_with("answer larger than") ? Result::DataProcessingError
                                                       : Result::ConnectionError;
    }
    // Any status outside 200 to 299 is a ProtocolError, so 304 is one as well.
    return status >= 200 && status < 300 ? Result::Success : Result::ProtocolError;
}

RemoteGameConfig RemoteGameConfig::Parse(std::string_view text, std::string_view buildTypeName) {
    // No exceptions: a hostile body yields a discarded value, read below as "no dictionary".
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        engine::Log::Warning("convert error:the remote configuration is not JSON");
        // A null document takes the same path as a missing member.
        return FromJson(nullptr, buildTypeName);
    }
    return FromJson(&document, buildTypeName);
}

RemoteGameConfig RemoteGameConfig::FromJson(const nlohmann::json* document, std::string_view buildTypeName) {
    // `member` points into the document, which must stay alive until the switches are copied out.
    const nlohmann::json* member = ExtensionTool::DicToDic(document, buildTypeName);
    RemoteGameConfig config;
    // The key is spelled differently from the field, and it is the key that has to match the
    // document.
    config.isShowDebugLogCanvas = ExtensionTool::DicToBool(member, "isShowDebugLogCanvans", false);
    config.isShowCheat = ExtensionTool::DicToBool(member, "isShowCheat", false);
    config.isEnableDebug = ExtensionTool::DicToBool(member, "isEnableDebug", false);
    return config;
}

}  // namespace ZemraGame
