#pragma once
// Sound clips by name, decoded once from "<folder>/<name>.wav" (or .ogg) and kept for the run.
// A name that can't be found or read is logged once and gives null from then on, without going
// back to the disk.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipLibrary {
public:
    // Folders searched in the order added.
    void AddSearchFolder(std::filesystem::path folder);
    // Makes a clip known by name (content loaded elsewhere, generated sound); replaces any old one.
    void Register(std::string name, std::shared_ptr<const AudioClip> clip);

    // The clip, loading it on first use; null when there is none (nothing logged).
    std::shared_ptr<const AudioClip> Find(std::string_view name);
    // The clip, or null with one warning per missing name.
    std::shared_ptr<const AudioClip> Get(std::string_view name);

    // Relative, no "..", no backslash, not empty: names come from content files and must not
    // reach outside the search folders.
    static bool IsSafeName(std::string_view name);
    // Forgets clips, folders and which names were reported.
    void Clear();

private:
    std::shared_ptr<const AudioClip> Load(std::string_view name, std::string& why) const;

    std::vector<std::filesystem::path> folders_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;  // null: known missing
    std::unordered_map<std::string, std::string> failures_;                    // name -> reason
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
