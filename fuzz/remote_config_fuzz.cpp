// Any bytes as the remote game configuration: reading never crashes or hangs, and an aid is
// only ever switched on by a value that reads exactly as "1", "true" or "True".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/platform/Log.h"
#include "src/app/RemoteGameConfig.h"
#include "src/ui/ExtensionTool.h"

namespace {

bool ClearlyOn(const nlohmann::json& document, const char* member, const char* key) {
    if (!document.is_object()) return false;
    auto m = document.find(member);
    if (m == document.end() || !m->is_object()) return false;
    auto v = m->find(key);
    if (v == m->end()) return false;
    const auto text = VexoTool::Utils::ExtensionTool::ValueText(*v);
    return text && (*text == "1" || *text == "true" || *text == "True");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    for (const char* member : {"Release", "Debug"}) {
        const ZemraGame::RemoteGameConfig config = ZemraGame::RemoteGameConfig::Parse(text, member);
        if (config.isShowDebugLogCanvas != ClearlyOn(document, member, "isShowDebugLogCanvans")) std::abort();
        if (config.isShowCheat != ClearlyOn(document, member, "isShowCheat")) std::abort();
        if (config.isEnableDebug != ClearlyOn(document, member, "isEnableDebug")) std::abort();
    }
    return 0;
}
