#include "src/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace ZemraGame {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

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
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    using Flag = std::function<void()>;
    using Valued = std::function<bool(const std::string&)>;  // false: bad value
    const std::map<std::string, Flag> flags = {
        {"--headless", [&] { cl.headless = true; }},   {"--autoplay", [&] { cl.autoplay = true; }},
        {"--gallery", [&] { cl.gallery = true; }},     {"--fullscreen", [&] { cl.fullscreen = true; }},
        {"--version", [&] { cl.showVersion = true; }}, {"--help", [&] { cl.showHelp = true; }},
        {"-h", [&] { cl.showHelp = true; }},
    };
    auto text = [](std::string& field) {
        return [&field](const std::string& v) {
            field = v;
            return !v.empty();
        };
    };
    const std::map<std::string, Valued> valued = {
        {"--data-dir", text(cl.dataDir)},
        {"--culture", text(cl.culture)},
        {"--script", text(cl.scriptFile)},
        {"--report", text(cl.reportFile)},
        {"--screenshot", text(cl.screenshotFile)},
        {"--trace", text(cl.traceFile)},
        {"--content-url", text(cl.contentUrl)},
        {"--seed",
         [&](const std::string& v) {
             unsigned s = 0;
             if (!ParseNumber(v, s)) return false;
             cl.seed = s;
             return true;
         }},
        {"--level",
         [&](const std::string& v) {
             int n = 0;
             if (!ParseNumber(v, n) || n < 1) return false;
             cl.level = n;
             return true;
         }},
        {"--levels",
         [&](const std::string& v) {
             int n = 0;
             if (!ParseNumber(v, n) || n < 1) return false;
             cl.levels = n;
             return true;
         }},
        {"--frames",
         [&](const std::string& v) {
             long n = 0;
             if (!ParseNumber(v, n) || n < 0) return false;
             cl.frames = n;
             return true;
         }},
        {"--seconds",
         [&](const std::string& v) {
             double s = 0;
             if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0) return false;
             cl.seconds = s;
             return true;
         }},
        {"--bot-extra",
         [&](const std::string& v) {
             cl.botExtra = v;
             return v == "yes" || v == "no";
         }},
        {"--bot-skill",
         [&](const std::string& v) {
             cl.botSkill = v;
             return v == "expert" || v == "casual";
         }},
        {"--ads",
         [&](const std::string& v) {
             cl.ads = v;
             return v == "fill" || v == "empty" || v == "interrupt" || v == "error";
         }},
        {"--window",
         [&](const std::string& v) {
             std::pair<int, int> size;
             if (!ParseWindowSize(v, size)) return false;
             cl.window = size;
             return true;
         }},
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        if (auto f = flags.find(name); f != flags.end() && !inlineValue) {
            f->second();
            continue;
        }
        auto v = valued.find(name);
        if (v == valued.end()) {
            cl.error = "unknown option: " + args[i] + " (see --help)";
            return cl;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                cl.error = "option " + name + " needs a value (see --help)";
                return cl;
            }
            value = args[++i];
        }
        if (!v->second(value)) {
            cl.error = "bad value for " + name + ": '" + value + "' (see --help)";
            return cl;
        }
    }
    return cl;
}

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
           "  --bot-skill casual|expert  the player the bot stands in for (default expert)\n"
           "  --report FILE           write the balance table\n"
           "  --frames N              run N frames, then quit\n"
           "  --seconds S             run S seconds of game time, then quit\n"
           "  --screenshot FILE       save a PNG of the last frame\n"
           "  --trace FILE            one JSON line per game event\n"
           "  --gallery               show every bubble kind, cover, tool, effect and widget\n"
           "  --content-url URL       content server address\n"
           "  --ads fill|empty|interrupt|error   how the advert simulator answers\n"
           "  --window WxH            window size (default 540x960); headless, the screen size screenshots "
           "show\n"
           "  --fullscreen            fullscreen window\n"
           "  --version               print the version\n"
           "  --help                  this text\n";
    return out.str();
}

}  // namespace ZemraGame
