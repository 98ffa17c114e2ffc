// Any bytes as an input script: the parser gives commands or one error line, never a crash or
// hang, and what it accepts is playable (finite coordinates, times within a day, known keys, lines
// in order).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/app/InputScript.h"
#include "src/app/RunLimits.h"

using ZemraGame::InputScript;
using ZemraGame::ScriptCommand;

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

bool Finite(engine::Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const InputScript::Result result = InputScript::Parse(text);

    long lines = 1;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;

    if (!result.ok()) {
        // One error names its line; nothing half-parsed is handed on.
        Require(result.script.commands.empty());
        // It is one short printable line, whatever the script held.
        Require(result.error.size() < 512);
        for (char c : result.error)
            Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        Require(result.error.rfind("script line ", 0) == 0);
        const long at = std::strtol(result.error.c_str() + 12, nullptr, 10);
        Require(at >= 1 && at <= lines);
        return 0;
    }

    Require(static_cast<long>(result.script.commands.size()) <= lines);
    int previous = 0;
    for (const ScriptCommand& cmd : result.script.commands) {
        Require(cmd.line > previous && cmd.line <= lines);
        previous = cmd.line;
        Require(Finite(cmd.from) && Finite(cmd.to));
        Require(std::isfinite(cmd.seconds) && cmd.seconds >= 0.0 && cmd.seconds <= ZemraGame::kMaxRunSeconds);
        Require(cmd.frames >= 0 && cmd.frames <= ZemraGame::kMaxRunFrames);
        if (cmd.kind == ScriptCommand::Kind::Key) Require(!cmd.text.empty());
    }

    // A trailing comment changes nothing.
    const InputScript::Result commented = InputScript::Parse(std::string(text) + "\n# end");
    Require(commented.ok() && commented.script.commands == result.script.commands);
    return 0;
}
