/*
 * Turns the argument list into a CommandLine value, or into one error text at the first bad
 * argument. Parse builds two tables of option names, plain flags and options with a value, whose
 * functions write straight into the result. Its main loop then walks the arguments from left to
 * right and looks the names up there, so a repeated option keeps its last value. IsWebAddress
 * checks the content address, and Usage holds the help text, which is kept by hand beside the
 * tables.
 */
#include "src/app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <type_traits>

#include "engine/platform/NumberText.h"
#include "src/app/PrintableText.h"
#include "src/app/RunLimits.h"

namespace ZemraGame {
namespace {

// Succeeds when the whole text is one number that fits T: "12" passes, while "12x" stops before
// the x and fails, as does an empty text. On failure out may already hold the part that was read,
// so use it after a true result only.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = engine::FromChars(first, last, out);
    return ec == std::errc() && ptr == last;
}

// The number type behind an option's field.
template <class T>
struct Plain {
    using type = T;
};
// Unwraps an optional field, so a value for std::optional<int> is cast to int before it is stored.
template <class T>
struct Plain<std::optional<T>> {
    using type = T;
};

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" as the
// height and fails. out is written after both sides have passed the limits.
bool ParseWindowSize(const std::string& text, std::pair<int, int>& out) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    out = {w, h};
    return true;
}

}  // namespace

CommandLine CommandLine::Parse(int argc, char** argv) {
    // argv[0] is the program's own name and is skipped.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    using Flag = std::function<void()>;
    // The functions in both tables refer to cl, so the tables must not outlive it; they are local
    // to this call.
    const std::map<std::string, Flag> flags = {
        {"--headless", [&] { cl.headless = true; }},   {"--autoplay", [&] { cl.autoplay = true; }},
        {"--gallery", [&] { cl.gallery = true; }},     {"--fullscreen", [&] { cl.fullscreen = true; }},
        {"--version", [&] { cl.showVersion = true; }}, {"--help", [&] { cl.showHelp = true; }},
        {"-h", [&] { cl.showHelp = true; }},
    };
    // An option with a value: its reader (false: bad value) and what a good value looks like.
    struct Valued {
        std::function<bool(const std::string&)> read;
        std::string wants;
    };
    // The field is stored before the check, so a refused value may stay in it; callers must look
    // at error first.
    auto text = [](std::string& field) {
        return [&field](const std::string& v) {
            field = v;
            return !v.empty();
        };
    };
    auto whole = [](auto& field, long min, long max) {
        return [&field, min, max](const std::string& v) {
            long n = 0;
            // The range is checked before the cast, which therefore cannot cut the number: --level
            // 3000000000 is refused instead of wrapping round.
            if (!ParseNumber(v, n) || n < min || n > max) return false;
            field = static_cast<typename Plain<std::remove_reference_t<decltype(field)>>::type>(n);
            return true;
        };
    };
    auto range = [](long min, long max) {
        return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    };
    constexpr long kIntMax = std::numeric_limits<int32_t>::max();
    const std::map<std::string, Valued> valued = {
        {"--data-dir", {text(cl.dataDir), "a folder"}},
        {"--culture", {text(cl.culture), "a culture name such as ru-RU"}},
        {"--script", {text(cl.scriptFile), "a file"}},
        {"--report", {text(cl.reportFile), "a file"}},
        {"--screenshot", {text(cl.screenshotFile), "a file"}},
        {"--trace", {text(cl.traceFile), "a file"}},
        {"--content-url",
         {[&](const std::string& v) {
              cl.contentUrl = v;
              return IsWebAddress(v);
          },
          "an http:// or https:// address"}},
        {"--seed",
         {[&](const std::string& v) {
              unsigned s = 0;
              if (!ParseNumber(v, s)) return false;
              cl.seed = s;
              return true;
          },
          "a whole number"}},
        {"--level", {whole(cl.level, 1, kIntMax), range(1, kIntMax)}},
        {"--levels", {whole(cl.levels, 1, kIntMax), range(1, kIntMax)}},
        {"--frames", {whole(cl.frames, 0, kMaxRunFrames), range(0, kMaxRunFrames) + ", a day of frames"}},
        {"--seconds",
         {[&](const std::string& v) {
              double s = 0;
              // NaN compares false with both bounds and would slip through without the isfinite
              // test.
              if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0 || s > kMaxRunSeconds) return false;
              cl.seconds = s;
              return true;
          },
          "seconds from 0 to " + std::to_string(static_cast<long>(kMaxRunSeconds)) + ", a day"}},
        {"--bot-extra",
         {[&](const std::string& v) {
              cl.botExtra = v;
              return v == "yes" || v == "no";
          },
          "yes or no"}},
        {"--bot-grants", {whole(cl.botGrants, 0, kMaxBotGrants), range(0, kMaxBotGrants)}},
        {"--bot-shot-cap", {whole(cl.botShotCap, 1, kMaxBotShotCap), range(1, kMaxBotShotCap)}},
        {"--bot-skill",
         {[&](const std::string& v) {
              cl.botSkill = v;
              return v == "expert" || v == "casual";
          },
          "casual or expert"}},
        {"--ads",
         {[&](const std::string& v) {
              cl.ads = v;
              return v == "fill" || v == "empty" || v == "interrupt" || v == "error";
          },
          "fill, empty, interrupt or error"}},
        {"--window",
         {[&](const std::string& v) {
              std::pair<int, int> size;
              if (!ParseWindowSize(v, size)) return false;
              cl.window = size;
              return true;
          },
          "WxH, each from 64 to 16384"}},
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // The name ends at the first equals sign, so --script=a=b gives the name --script and the
        // value a=b.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        // A flag takes no value: --headless=1 skips this branch, is not among the valued options
        // either and ends as unknown.
        if (auto f = flags.find(name); f != flags.end() && !inlineValue) {
            f->second();
            continue;
        }
        auto v = valued.find(name);
        if (v == valued.end()) {
            cl.error = "unknown option: " + PrintableExcerpt(args[i]) + " (see --help)";
            return cl;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                cl.error = "option " + name + " needs a value (see --help)";
                return cl;
            }
            // Takes the next argument whatever it looks like and moves i past it, so it is not
            // read as an option of its own.
            value = args[++i];
        }
        // An empty value, as in --seed=, is refused here by the reader of whichever option it
        // belongs to.
        if (!v->second.read(value)) {
            cl.error = "bad value for " + name + ": '" + PrintableExcerpt(value) + "' (" + v->second.wants +
                       "; see --help)";
            return cl;
        }
    }
    return cl;
}

// An address passes when it has no character up to a space, starts with one of the two schemes in
// any letter case and goes on with something other than a slash, question mark or hash. Bytes from
// 0x80 up pass the first loop.
bool CommandLine::IsWebAddress(std::string_view url) {
    // Control characters and spaces would split a request line or a log line.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    // The cast to unsigned char is needed, since tolower is undefined for most negative values.
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    // The size test comes first, so a bare scheme fails and the index after the scheme stays
    // inside the text.
    for (std::string_view scheme : {"http://", "https://"})
        if (url.size() > scheme.size() && lower(url.substr(0, scheme.size())) == scheme)
            return url[scheme.size()] != '/' && url[scheme.size()] != '?' && url[scheme.size()] != '#';
    return false;
}

// Limits and defaults are typed out here, apart from the constants and the initial values in
// CommandLine, so a change there needs one here: 5184000 frames are 86400 seconds at 60 frames a
// second.
std::string CommandLine::Usage() {
    std::ostringstream out;
    out << "usage: zududarirazev [options]\n"
           "  --headless              no window and no sound; simulated 1/60 s frames, as fast as possible\n"
           "  --data-dir DIR          where the save file, preferences and logs live\n"
           "  --seed N                seed of the game's random generator\n"
           "  --culture NAME          language/culture, e.g. ru-RU (default: from the environment)\n"
           "  --script FILE           scripted input, one command a line\n"
           "  --level N               start straight into level N\n"
           "  --autoplay              a bot plays, level after level\n"
           "  --levels N              stop the bot after N levels\n"
           "  --bot-extra yes|no      whether the bot takes the extra-shots offer\n"
           "  --bot-grants N          extra-shot grants the bot takes per level at most (default 1)\n"
           "  --bot-shot-cap N        the bot gives a level up, as failed, after N shots (default 300)\n"
           "  --bot-skill casual|expert  the player the bot stands in for (default expert)\n"
           "  --report FILE           write the balance table\n"
           "  --frames N              run N frames (at most 5184000, a day), then quit\n"
           "  --seconds S             run S seconds of game time (at most 86400), then quit\n"
           "  --screenshot FILE       save a PNG of the last frame\n"
           "  --trace FILE            one JSON line per game event\n"
           "  --gallery               show every bubble kind, cover, tool, effect and widget\n"
           "  --content-url URL       content server address (http:// or https://)\n"
           "  --ads fill|empty|interrupt|error   how the advert simulator answers\n"
           "  --window WxH            window size (default 540x960); headless, the screen size screenshots "
           "show\n"
           "  --fullscreen            fullscreen window\n"
           "  --version               print the version\n"
           "  --help                  this text\n";
    return out.str();
}

}  // namespace ZemraGame
