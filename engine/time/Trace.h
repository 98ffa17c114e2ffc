#pragma once
// The event trace of --trace FILE: one JSON object per line for each game event, with the
// frame, the game time in seconds and the event's name, then the event's own fields:
//   {"frame":120,"t":2.0,"event":"level_start","level":1,"levelID":1,"shots":25}
// Like the log, it is one switch for the whole process; closed, Event costs a branch.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Trace {
public:
    // Starts writing to `file` (replacing it); false (logged) when it cannot be opened.
    static bool Open(const std::filesystem::path& file);
    // False (with the reason in `error` when given) when a line written since Open was lost.
    static bool Close(std::string* error = nullptr);
    static bool enabled();
    // `fields` must be a JSON object (or null for none); its members follow the fixed ones.
    static void Event(std::string_view name, const nlohmann::json& fields = nullptr);

    // In-process observers (the autoplay bot): called on the emitting thread with the event's
    // name and fields, whether or not a file is open. Returns an id for RemoveListener.
    using Listener = std::function<void(std::string_view name, const nlohmann::json& fields)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace engine
