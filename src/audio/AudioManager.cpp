/*
 * Plays effects and music through two audio sources on its own game object. Init must come first;
 * until then requests by id do nothing. A request by id checks the player's switch, gets a handle
 * from the factory and waits in WhenLoaded, which passes the finished clip to the overload that
 * plays it.
 */
#include "src/audio/AudioManager.h"

#include "engine/core/GameObject.h"

namespace ZemraGame {

// Call it once, as each call adds another pair of sources. `settings` is kept by address and must
// outlive the manager.
void AudioManager::Init(SettingDataAsset& settings, const ConfigManager* cfg) {
    oneShotAudioSource = gameObject()->AddComponent<engine::AudioSource>();
    bgmAudioSource = gameObject()->AddComponent<engine::AudioSource>();
    bgmAudioSource->SetLoop(true);
    factory.emplace(cfg);
    settingDataAsset = &settings;
}

template <class F>
void AudioManager::WhenLoaded(AudioFactory::ClipHandle handle, F play) {
    if (!handle.IsValid()) return;
    // A weak pointer lets the manager go away while a clip loads; capturing `this` alone would
    // leave the callback with a dangling pointer.
    std::weak_ptr<engine::Component> self = weak_from_this();
    handle.Completed([self, play](const AudioFactory::ClipHandle& done) {
        auto alive = self.lock();
        // The locked pointer keeps the object in memory while `play` uses its raw `this`; IsAlive
        // also rules out a component that was destroyed but is still referenced.
        if (!alive || !alive->IsAlive()) return;
        if (done.Succeeded() && done.Result()) play(done.Result());
    });
}

void AudioManager::PlayOneShot(int32_t clipId) {
    if (settingDataAsset == nullptr || !settingDataAsset->isOpenSound || !factory) return;
    WhenLoaded(factory->GetAudioSourceHandle(clipId), [this](const auto& clip) { PlayOneShot(clip); });
}

void AudioManager::PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (oneShotAudioSource != nullptr) oneShotAudioSource->PlayOneShot(clip);
}

void AudioManager::PlayBGM(int32_t clipID) {
    // The switch is read when the music is requested, not when the clip arrives.
    if (settingDataAsset == nullptr || !settingDataAsset->isOpenMusic || !factory) return;
    WhenLoaded(factory->GetAudioBgSourceHandle(clipID), [this](const auto& clip) { PlayBGM(clip); });
}

void AudioManager::PlayBGM(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (bgmAudioSource == nullptr) return;
    bgmAudioSource->SetClip(clip);
    bgmAudioSource->Play();
}

void AudioManager::StopBGM() {
    if (bgmAudioSource != nullptr) bgmAudioSource->Stop();
}

void AudioManager::UpdateAudioState() {
    if (bgmAudioSource == nullptr || settingDataAsset == nullptr) return;
    // Mutes instead of stopping, so music that is already playing can be heard again without
    // another PlayBGM.
    bgmAudioSource->SetVolume(settingDataAsset->isOpenMusic ? 1.f : 0.f);
}

}  // namespace ZemraGame
