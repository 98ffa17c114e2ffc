/*
 * Looks clips up by name and remembers the outcome, hit or miss. Find answers from clips_ when it
 * can and otherwise has Load search the folders; a miss is stored as a null clip, with its reason
 * in failures_. Get adds the warning on top of Find, using reported_ to keep it to one per name.
 */
#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/audio/AudioClipDecoder.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

bool HasSoundExtension(std::string_view name) {
    auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    std::string ext(name.substr(dot));
    // Takes unsigned char because tolower is undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".wav" || ext == ".ogg";
}

}  // namespace

void ClipLibrary::AddSearchFolder(std::filesystem::path folder) {
    folders_.push_back(std::move(folder));
    // A folder added late may hold what was missing before.
    std::erase_if(clips_, [](const auto& entry) { return entry.second == nullptr; });
    failures_.clear();
}

void ClipLibrary::Register(std::string name, std::shared_ptr<const AudioClip> clip) {
    // Erase before the next line, which moves the name away.
    failures_.erase(name);
    clips_[std::move(name)] = std::move(clip);
}

bool ClipLibrary::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    // Compares whole path parts, so "a..b" passes and "a/../b" is refused.
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

std::shared_ptr<const AudioClip> ClipLibrary::Load(std::string_view name, std::string& why) const {
    if (!IsSafeName(name)) {
        why = "not a valid clip name";
        return nullptr;
    }
    // "hit" tries hit.wav, then hit.ogg; "hit.ogg" tries itself first, then hit.ogg.wav and
    // hit.ogg.ogg. All of these are tried in one folder before the next folder is searched.
    std::vector<std::string> files;
    if (HasSoundExtension(name)) files.emplace_back(name);
    files.push_back(std::string(name) + ".wav");
    files.push_back(std::string(name) + ".ogg");
    why = "no such file";
    for (const auto& folder : folders_) {
        for (const auto& file : files) {
            const auto path = folder / file;
            // With an error code, a path that can't be examined counts as missing instead of
            // throwing.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            std::string error;
            if (auto clip = AudioClipDecoder::DecodeFile(path, std::string(name), &error)) return clip;
            why = error;  // a broken file: keep looking, but say why if nothing else turns up
        }
    }
    return nullptr;
}

std::shared_ptr<const AudioClip> ClipLibrary::Find(std::string_view name) {
    const std::string key(name);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    std::string why;
    auto clip = Load(name, why);
    if (!clip) failures_[key] = why;
    clips_[key] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name) {
    auto clip = Find(name);
    if (!clip && reported_.insert(std::string(name)).second) {
        auto it = failures_.find(std::string(name));
        // A null clip given to Register has no recorded reason, hence the fallback text.
        const std::string why = it != failures_.end() ? it->second : "no such file";
        Log::Warning("Audio clip not found: \"" + std::string(name) + "\" (" + why + ")");
    }
    return clip;
}

void ClipLibrary::Clear() {
    folders_.clear();
    clips_.clear();
    failures_.clear();
    reported_.clear();
}

}  // namespace engine
