/*
 * Turns a sound id into a load request for its clip. The id is looked up in the audio table of the
 * configuration, `loadPath` is put in front of the name, and the asset loader returns a handle
 * that completes later. Constructing a factory also registers the decoder that such loads need.
 */
#include "src/audio/AudioFactory.h"

#include <span>

#include "engine/audio/AudioClipDecoder.h"
#include "engine/content/ContentSystem.h"
#include "engine/platform/Log.h"
#include "src/config/ConfigManager.h"

namespace ZemraGame {

// Keeps only the pointer, so the configuration must outlive the factory; null is accepted and
// leads to the missing-table error in ClipName.
AudioFactory::AudioFactory(const ConfigManager* cfg) : cfg_(cfg) {
    RegisterClipLoader();
}

void AudioFactory::RegisterClipLoader() {
    // A static local is initialised once, even with several threads, so further factories do not
    // register the loader again.
    static const bool registered = [] {
        engine::ContentSystem::Instance().RegisterLoader<engine::AudioClip>(
            [](const std::string& bytes,
               const engine::CatalogEntry& entry) -> std::shared_ptr<engine::AudioClip> {
                std::string error;
                auto clip = engine::AudioClipDecoder::Decode(
                    std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), entry.name,
                    &error);
                // The null clip is still returned after the warning, so users of a handle have to
                // check its result as AudioManager does.
                if (!clip)
                    engine::Log::Warning("audio clip \"" + entry.name + "\" does not decode: " + error);
                return clip;
            });
        return true;
    }();
    (void)registered;
}

std::string AudioFactory::ClipName(int32_t audioID) const {
    const AudioCFGDataAsset* table = cfg_ ? cfg_->GetGameCFG<AudioCFGDataAsset>() : nullptr;
    if (table == nullptr) {
        engine::Log::Error("未找到对应的音效值，ID:" + std::to_string(audioID));
        // The empty name does not stop the request: the callers then ask for `loadPath` alone.
        return "";
    }
    return table->TryGetAudioName(audioID);
}

AudioFactory::ClipHandle AudioFactory::GetAudioSourceHandle(int32_t audioID) const {
    return AssetLoader::LoadAudioAssetAsync<engine::AudioClip>(loadPath + ClipName(audioID));
}

AudioFactory::ClipHandle AudioFactory::GetAudioBgSourceHandle(int32_t audioID) const {
    return AssetLoader::LoadAudioAssetAsync<engine::AudioClip>(loadPath + ClipName(audioID));
}

}  // namespace ZemraGame
