#pragma once
// Recorded input for --script: one command a line, '#' starts a comment.
//   wait S | frames N | down X Y | move X Y | up | tap X Y | drag X1 Y1 X2 Y2 S | key NAME
//   pause | resume | screenshot FILE | quit
// X, Y are design units from the top-left, y down, as on a phone screenshot; the parsed commands
// hold them in the engine's design space (y up) of a 1920-high canvas, and the player lifts them
// onto a taller canvas.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ZemraGame {

struct ScriptCommand {
    enum class Kind { Wait, Frames, Down, Move, Up, Tap, Drag, Key, Pause, Resume, Screenshot, Quit };

    Kind kind = Kind::Wait;
    int line = 0;          // 1-based line in the script
    double seconds = 0.0;  // wait, drag
    long frames = 0;       // frames
    engine::Vector2 from;  // down, move, tap, drag start (design units, y up)
    engine::Vector2 to;    // drag end
    std::string text;      // key: canonical key name; screenshot: file

    bool operator==(const ScriptCommand&) const = default;
};

struct InputScript {
    std::vector<ScriptCommand> commands;

    struct Result;
    // Stops at the first line that does not parse; the error names its number and text.
    static Result Parse(std::string_view text);
    // Parse of a file; a file that cannot be read is an error too.
    static Result Load(const std::string& path);
};

struct InputScript::Result {
    InputScript script;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

}  // namespace ZemraGame
