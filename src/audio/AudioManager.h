#pragma once
// Sound effects and music by id, obeying the player's sound and music switches. Clips load on
// first use and play when they arrive; a clip asked for twice before it arrives plays twice.
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "src/audio/AudioFactory.h"
#include "src/save/SettingDataAsset.h"

namespace ZemraGame {

class AudioManager : public engine::Cloneable<AudioManager> {
public:
    engine::AudioSource* oneShotAudioSource = nullptr;
    engine::AudioSource* bgmAudioSource = nullptr;
    std::optional<AudioFactory> factory;
    // The live settings record of the save data (the settings windows change it in place).
    SettingDataAsset* settingDataAsset = nullptr;

    AudioManager() = default;
    // A copy gets its own sources and settings at Init.
    AudioManager(const AudioManager& other) : engine::Cloneable<AudioManager>(other) {}

    // Adds the two sources (effects, then looping music) and takes the settings and the
    // configuration the clip names come from.
    void Init(SettingDataAsset& settings, const ConfigManager* cfg);

    void PlayOneShot(int32_t clipId);
    void PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip);
    void PlayBGM(int32_t clipID);
    void PlayBGM(const std::shared_ptr<const engine::AudioClip>& clip);
    void StopBGM();
    void UpdateAudioState();

private:
    // Runs `play` with the clip once the load is done, if this manager is still alive.
    template <class F>
    void WhenLoaded(AudioFactory::ClipHandle handle, F play);
};

}  // namespace ZemraGame
