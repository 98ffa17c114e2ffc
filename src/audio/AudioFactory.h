#pragma once
// Sound ids to clips: the audio table names the clip, the asset loader loads it (once per name).
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "src/content/AssetLoader.h"

namespace ZemraGame {

class CFGMananger;

class AudioFactory {
public:
    using ClipHandle = AssetLoader::Handle<engine::AudioClip>;

    // Text put before every clip name.
    std::string loadPath;

    explicit AudioFactory(const CFGMananger* cfg);
    ClipHandle GetAduioSourceHandle(int32_t audioID) const;
    ClipHandle GetAduioBgSourceHandle(int32_t audioID) const;

    // Lets the content system turn WAV and Ogg files into clips (once per process).
    static void RegisterClipLoader();

private:
    std::string ClipName(int32_t audioID) const;
    const CFGMananger* cfg_;
};

}  // namespace ZemraGame
