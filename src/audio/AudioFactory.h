#pragma once
// Sound ids to clips: the audio table names the clip, the asset loader loads it (once per name).
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "src/content/AssetLoader.h"

namespace ZemraGame {

class ConfigManager;

class AudioFactory {
public:
    using ClipHandle = AssetLoader::Handle<engine::AudioClip>;

    // Text put before every clip name.
    std::string loadPath;

    explicit AudioFactory(const ConfigManager* cfg);
    ClipHandle GetAudioSourceHandle(int32_t audioID) const;
    ClipHandle GetAudioBgSourceHandle(int32_t audioID) const;

    // Lets the content system turn WAV and Ogg files into clips (once per process).
    static void RegisterClipLoader();

private:
    std::string ClipName(int32_t audioID) const;
    const ConfigManager* cfg_;
};

}  // namespace ZemraGame
