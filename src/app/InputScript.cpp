/*
 * Turns the text of an input script into a list of typed commands, or into one error message and
 * no commands. Load reads a file within a size limit and hands its bytes to Parse, which cuts them
 * into lines, splits each line with Tokens and lets ParseCommand fill a ScriptCommand. The small
 * readers accept a token only when the whole of it is valid. Parse also adds up the game time the
 * commands take, so a script over the limit is refused before anything plays.
 */
#include "src/app/InputScript.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/platform/NumberText.h"
#include "engine/render/DesignCanvas.h"
#include "engine/ui/KeyNames.h"
#include "src/app/PrintableText.h"
#include "src/app/RunLimits.h"

namespace ZemraGame {

namespace {

using Kind = ScriptCommand::Kind;

// A script is typed or recorded; anything this large is the wrong file (or /dev/zero).
constexpr size_t kMaxScriptBytes = 16u << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr double kFrameSeconds = 1.0 / 60.0;

// The returned views point into `line`, so the script text must outlive them; ParseCommand copies
// whatever a command keeps.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        // '\r' counts as blank, so files with CRLF line ends parse like those with LF.
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        if (i >= line.size()) break;
        // Only a '#' at the start of a token opens a comment: `screenshot a#1.png` keeps its whole
        // file name, while `up #1` is just `up`.
        if (line[i] == '#') break;  // comment to the end of the line
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool ReadDouble(std::string_view s, double& out) {
    auto [ptr, ec] = engine::FromChars(s.data(), s.data() + s.size(), out);
    // The number must use up the whole token, so "1.5s" is refused, and infinities and NaN are
    // refused because range checks and sums later rely on finite values.
    return ec == std::errc{} && ptr == s.data() + s.size() && std::isfinite(out);
}

bool ReadLong(std::string_view s, long& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && ptr == s.data() + s.size();
}

std::string SecondsWanted() {
    // The cast to long prints 86400 instead of 86400.000000.
    return "S must be a number of seconds from 0 to " + std::to_string(static_cast<long>(kMaxRunSeconds)) +
           " (a day)";
}

bool ReadSeconds(std::string_view s, double& out) {
    return ReadDouble(s, out) && out >= 0 && out <= kMaxRunSeconds;
}

// Game time a command holds the script for.
double HeldSeconds(const ScriptCommand& cmd) {
    switch (cmd.kind) {
        case Kind::Wait:
            return cmd.seconds;
        case Kind::Frames:
            return static_cast<double>(cmd.frames) * kFrameSeconds;
        case Kind::Drag:
            // Counts up to two frames beyond the duration. `drag` with S = 0 presses in one frame,
            // moves to the end in the next and lifts in the one after, so it holds the script for
            // two frames.
            return cmd.seconds + 2 * kFrameSeconds;
        case Kind::Tap:
            return kFrameSeconds;
        default:
            return 0.0;
    }
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // Changes ASCII letters only, so the result does not depend on the locale. It is applied to
    // the command word alone; file names keep their case.
    for (auto& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

// Script coordinates (top-left, y down) to design units (y up).
bool ReadPoint(std::string_view xs, std::string_view ys, engine::Vector2& out) {
    // Far off-screen points are allowed, but not ones that stop being numbers as floats.
    constexpr double kFar = 1e6;
    double x = 0, y = 0;
    if (!ReadDouble(xs, x) || !ReadDouble(ys, y) || std::fabs(x) > kFar || std::fabs(y) > kFar) return false;
    // The subtraction is done in double and narrowed last. On the 1920-high canvas a script y of
    // 100 becomes 1820.
    out = {static_cast<float>(x), static_cast<float>(engine::kDesignHeight - y)};
    return true;
}

// Fills `cmd` from the tokens of one line; the returned text says what is wrong, empty if nothing.
std::string ParseCommand(const std::vector<std::string_view>& t, ScriptCommand& cmd) {
    // `t` must hold at least one token; Parse skips blank and comment lines before calling.
    std::string name = Lower(t[0]);
    size_t args = t.size() - 1;
    // Checks the exact argument count, so extra words are errors too: `wait 1 2` answers "expected
    // wait S". Each branch calls it before indexing `t`, which keeps t[1] and later within bounds.
    auto expect = [&](size_t n, const char* usage) -> std::string {
        return args == n ? std::string() : std::string("expected ") + usage;
    };
    if (name == "wait") {
        cmd.kind = Kind::Wait;
        if (auto e = expect(1, "wait S"); !e.empty()) return e;
        if (!ReadSeconds(t[1], cmd.seconds)) return SecondsWanted();
    } else if (name == "frames") {
        cmd.kind = Kind::Frames;
        if (auto e = expect(1, "frames N"); !e.empty()) return e;
        // ReadLong accepts a minus sign, hence the separate check for negatives. Zero is allowed
        // and holds nothing.
        if (!ReadLong(t[1], cmd.frames) || cmd.frames < 0 || cmd.frames > kMaxRunFrames)
            return "N must be a whole number from 0 to " + std::to_string(kMaxRunFrames) + " (a day)";
    } else if (name == "down" || name == "move" || name == "tap") {
        cmd.kind = name == "down" ? Kind::Down : name == "move" ? Kind::Move : Kind::Tap;
        // The temporary usage string lives until the end of this initialisation, and `expect`
        // copies it into its result.
        if (auto e = expect(2, (name + " X Y").c_str()); !e.empty()) return e;
        if (!ReadPoint(t[1], t[2], cmd.from)) return "X and Y must be numbers";
    } else if (name == "up") {
        cmd.kind = Kind::Up;
        if (auto e = expect(0, "up"); !e.empty()) return e;
    } else if (name == "drag") {
        cmd.kind = Kind::Drag;
        if (auto e = expect(5, "drag X1 Y1 X2 Y2 S"); !e.empty()) return e;
        if (!ReadPoint(t[1], t[2], cmd.from) || !ReadPoint(t[3], t[4], cmd.to))
            return "X1 Y1 X2 Y2 must be numbers";
        if (!ReadSeconds(t[5], cmd.seconds)) return SecondsWanted();
    } else if (name == "key") {
        cmd.kind = Kind::Key;
        if (auto e = expect(1, "key NAME"); !e.empty()) return e;
        auto key = engine::keys::Canonical(t[1]);
        if (!key) return "unknown key name";
        // Stores the canonical name rather than the typed one, so the player needs no second
        // lookup of spellings.
        cmd.text = *key;
    } else if (name == "pause" || name == "resume" || name == "quit") {
        cmd.kind = name == "pause" ? Kind::Pause : name == "resume" ? Kind::Resume : Kind::Quit;
        if (auto e = expect(0, name.c_str()); !e.empty()) return e;
    } else if (name == "screenshot") {
        cmd.kind = Kind::Screenshot;
        if (auto e = expect(1, "screenshot FILE"); !e.empty()) return e;
        cmd.text = std::string(t[1]);
    } else {
        return "unknown command";
    }
    return {};
}

}  // namespace

InputScript::Result InputScript::Parse(std::string_view text) {
    Result result;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    int lineNo = 0;
    size_t pos = 0;
    double held = 0.0;
    // `<=` lets a last line without '\n' through and still ends the loop. For "up\nquit" (7 bytes)
    // pos goes 0, 3, 8. Empty text gives one pass with no tokens, which is a valid empty script.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++lineNo;
        auto tokens = Tokens(line);
        if (tokens.empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        std::string why = ParseCommand(tokens, cmd);
        if (why.empty()) {
            // The limit covers the sum as well as each command: two lines of `wait 50000` are each
            // in range, but the second brings the total to 100000 and is the one reported.
            held += HeldSeconds(cmd);
            if (held > kMaxRunSeconds) why = "the script would run for more than a day of game time";
        }
        if (!why.empty()) {
            // Trims the end of the line so that a CRLF file does not show a "\r" in the quoted
            // text.
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
                line.remove_suffix(1);
            result.error =
                "script line " + std::to_string(lineNo) + ": \"" + PrintableExcerpt(line) + "\": " + why;
            // Drops the commands parsed so far, so a failed result never carries half a script.
            result.script.commands.clear();
            return result;
        }
        result.script.commands.push_back(std::move(cmd));
    }
    return result;
}

InputScript::Result InputScript::Load(const std::string& path) {
    Result r;
    const std::string shown = PrintableExcerpt(path, 240);
    std::error_code ec;
    // The error_code overload does not throw. If the check itself fails it returns false, and
    // opening the file below decides.
    if (std::filesystem::is_directory(path, ec)) {
        r.error = "cannot read script " + shown + ": it is a folder";
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.error = "cannot read script " + shown;
        return r;
    }
    std::string text;
    char buffer[1 << 16];
    // The last, short block makes read() fail but still sets gcount(), so both are tested. A
    // 100000-byte file arrives as 65536, then 34464, and a third read of 0 bytes ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        // Checked after every block, so an endless source is dropped at most one buffer past the
        // limit.
        if (text.size() > kMaxScriptBytes) {
            r.error = "cannot read script " + shown + ": larger than " +
                      std::to_string(kMaxScriptBytes >> 20) + " MB";
            return r;
        }
    }
    // Reaching the end of the file sets eof and fail but not bad, so this catches only real read
    // errors.
    if (in.bad()) {
        r.error = "cannot read script " + shown + ": " + std::strerror(errno);
        return r;
    }
    r = Parse(text);
    if (!r.ok()) r.error = shown + ": " + r.error;
    return r;
}

}  // namespace ZemraGame
