/*
 * Keeps typed settings in memory and stores them as one JSON object in the data folder. The first
 * access loads the file; setters and deletions change the map and mark it dirty, and nothing
 * reaches the disk until Save is called. A file that cannot be used is moved aside and the store
 * starts empty. One mutex guards all of it: the public methods or their helpers take it, and
 * Loaded expects it to be held already.
 */
#include "engine/platform/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";
// Settings are a few hundred bytes; anything this large is not ours.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

struct PrefsState {
    std::mutex mutex;
    bool loaded = false;
    // Set when the map may differ from the file; Save does nothing while it is false.
    bool dirty = false;
    Store values;
};

PrefsState& State() {
    static PrefsState s;
    return s;
}

// The entry's value, or none when it is not of a type we store.
std::optional<Value> FromJson(const nlohmann::json& v) {
    if (v.is_string()) return Value(v.get<std::string>());
    // Must come before the general integer test, which is also true for unsigned numbers. A value
    // of 2147483647 passes and 2147483648 is refused, where a plain cast would wrap.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return Value(static_cast<int>(u));
    }
    if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return Value(static_cast<int>(i));
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Checked as a double, because a value beyond the float range cannot be converted to float
        // meaningfully.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return Value(static_cast<float>(d));
    }
    return std::nullopt;
}

std::optional<Store> Parse(const std::string& text, std::string& problem) {
    // With exceptions off, a syntax error gives a discarded value instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        problem = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    Store store;
    for (auto& [key, value] : doc.items()) {
        auto parsed = FromJson(value);
        if (!parsed) {
            problem = "the value of \"" + key + "\" is not a text, a 32-bit integer or a float";
            // One unsupported value, such as null or a nested array, rejects the whole file.
            // Skipping just that entry would lose it at the next save.
            return std::nullopt;
        }
        store.emplace(key, std::move(*parsed));
    }
    return store;
}

// Moves a file we cannot use out of the way, so the next save does not destroy what was in it.
void KeepAside(const std::filesystem::path& file, const std::string& problem) {
    std::string base =
        file.string() + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::filesystem::path target = base;
    std::error_code ec;
    // Two damaged files in the same second would get the same name, so -1, -2 and so on are tried.
    for (int n = 1; std::filesystem::exists(target, ec) && n < 100; ++n)
        target = base + "-" + std::to_string(n);
    std::filesystem::rename(file, target, ec);
    if (ec) {
        Log::Warning(file.string() + " is damaged (" + problem + ") and could not be kept aside (" +
                     ec.message() + "); starting with empty preferences");
    } else {
        Log::Warning(file.string() + " is damaged (" + problem + "); kept aside as " +
                     target.filename().string() + ", starting with empty preferences");
    }
}

Store Load(const std::filesystem::path& file) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    // No file is the normal first run: the store starts empty with no warning and nothing is
    // moved.
    if (!std::filesystem::exists(status)) return {};
    std::string problem;
    if (!std::filesystem::is_regular_file(status)) {
        problem = "not a regular file";
    } else if (auto size = std::filesystem::file_size(file, ec); ec || size > kMaxFileBytes) {
        problem = ec ? "its size is unreadable" : "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    } else {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that could not be opened also ends up here, since its stream is in a failed state
        // without having reached the end.
        if (!in.good() && !in.eof()) {
            problem = "it could not be read";
        } else if (auto store = Parse(text, problem)) {
            return std::move(*store);
        }
    }
    KeepAside(file, problem);
    return {};
}

// The caller must hold the mutex; this function does not lock, because the mutex is not recursive.
// Loading happens once, until Unload clears the flag.
PrefsState& Loaded() {
    auto& s = State();
    if (!s.loaded) {
        // filePath() takes the DataFolder mutex while this one is held, so the order is always
        // Preferences first, DataFolder second.
        s.values = Load(Preferences::filePath());
        s.loaded = true;
        s.dirty = false;
    }
    return s;
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // EINTR means nothing was written, so the same bytes are offered again.
            if (errno == EINTR) continue;
            return false;
        }
        // A short write is normal: of 500 bytes with 200 accepted, the next round offers the
        // remaining 300.
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Temporary file in the same folder, flushed to the disk, then renamed over the real one.
bool WriteAtomically(const std::filesystem::path& file, const std::string& text, std::string& error) {
    // The same folder means the same file system, which rename needs in order to replace the file
    // in one step.
    const std::filesystem::path temp = file.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved before close() below can overwrite errno.
    if (!ok) error = std::strerror(errno);
    // The descriptor is closed in either case, but a close error is reported only if nothing
    // failed earlier, so the first cause is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Makes the rename itself survive a power cut.
    int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the new file is already in place, so a failure here does not turn the save into
    // an error.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// The stored type must match exactly and nothing is converted: a key written by SetInt and read by
// GetFloat gives the default, just like a missing key.
template <class T>
T GetTyped(std::string_view key, T defaultValue) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto& values = Loaded().values;
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void SetValue(std::string_view key, Value value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        // Replaces the type along with the value, so a key can change from int to text.
        it->second = std::move(value);
    }
    // Set even if the new value equals the old one, so the next Save writes the file again.
    s.dirty = true;
}

}  // namespace

std::filesystem::path Preferences::filePath() {
    return DataFolder::path() / kFileName;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    SetValue(key, std::string(value));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return GetTyped<std::string>(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) {
    SetValue(key, value);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return GetTyped<int>(key, defaultValue);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no notation for NaN or infinity. The library would write null, which FromJson
    // refuses, and the whole file would count as damaged at the next start. Any earlier value of
    // the key stays.
    if (!std::isfinite(value)) {
        Log::Warning("preferences: the value of \"" + std::string(key) +
                     "\" is not a finite number; not stored");
        return;
    }
    SetValue(key, value);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return GetTyped<float>(key, defaultValue);
}

bool Preferences::HasKey(std::string_view key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto& values = Loaded().values;
    // True for a value of any type, so a typed getter may still return its default for this key.
    return values.find(key) != values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto& values = Loaded().values;
    auto it = values.find(key);
    // A missing key leaves the store as it was, with no needless write later.
    if (it == values.end()) return;
    values.erase(it);
    s.dirty = true;
}

void Preferences::DeleteAll() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Goes through Loaded so that the file counts as read; otherwise the next access would load
    // the old values back.
    Loaded().values.clear();
    s.dirty = true;
}

bool Preferences::Save() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Nothing loaded or nothing changed counts as success, and no file is created.
    if (!s.loaded || !s.dirty) return true;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : s.values) {
        const auto& name = key;  // clang 14 cannot capture a structured binding
        std::visit(
            [&](auto& v) {
                using T = std::decay_t<decltype(v)>;
                // A float is written as the double of the same value, which reads back exactly.
                if constexpr (std::is_same_v<T, float>) {
                    // The library writes a whole number held as a double with a fraction, 3.0 and
                    // not 3, so it loads as a float again instead of an int.
                    doc[name] = static_cast<double>(v);
                } else {
                    doc[name] = v;
                }
            },
            value);
    }
    // Broken UTF-8 in a text is replaced rather than failing the whole save.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const std::filesystem::path file = filePath();
    std::string error;
    if (!WriteAtomically(file, text, error)) {
        Log::Warning(file.string() + " could not be written: " + error);
        // `dirty` stays set, so a later Save tries again with the values still in memory.
        return false;
    }
    s.dirty = false;
    return true;
}

void Preferences::Unload() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Changes not yet saved are dropped; the next access reads the file again.
    s.values.clear();
    s.loaded = false;
    s.dirty = false;
}

}  // namespace engine
