/*
 * Plays a source's sound by holding voice ids and handing them to the backend of the AudioDevice.
 * Ids count only within the device generation they were started in: Play and PlayOneShot first
 * drop ids of an older generation, and the other calls reach the backend through OurBackend, which
 * gives null when the generations differ. The source's own clip has one voice, while each one-shot
 * keeps its own scale beside its id so that later volume changes can be worked out afresh.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() {
    // The device may already be gone at process exit; only touch our own, current voices.
    if (voice_ == kNoVoice && oneShots_.empty()) return;
    Stop();
}

bool AudioSource::CanPlay() const {
    // A source made outside any object (tools, tests) plays as long as it is enabled.
    if (!enabled()) return false;
    return gameObject() == nullptr || isActiveAndEnabled();
}

// No Stop is needed here: the device stops all voices of a backend before it replaces or drops it.
void AudioSource::ForgetVoicesOfAnOldDevice(const AudioDevice& device) {
    if (device.generation() == generation_) return;
    voice_ = kNoVoice;
    oneShots_.clear();
    generation_ = device.generation();
}

AudioBackend* AudioSource::OurBackend() const {
    auto& device = AudioDevice::Instance();
    // Ask for the backend before reading the generation, since backend() may create a silent one
    // and raise the number. That also makes the device's generation at least 1, so a source that
    // never started a sound, still at 0, gets null.
    AudioBackend& backend = device.backend();
    return device.generation() == generation_ ? &backend : nullptr;
}

void AudioSource::Prune() const {
    AudioBackend* backend = OurBackend();
    if (!backend) {
        oneShots_.clear();
        return;
    }
    // Paused one-shots stay in the list, so UnPause can still reach them.
    std::erase_if(oneShots_,
                  [&](const OneShot& s) { return backend->State(s.voice) == VoiceState::Stopped; });
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip == clip_) return;
    if (AudioBackend* backend = OurBackend(); backend && voice_ != kNoVoice) backend->Stop(voice_);
    voice_ = kNoVoice;
    paused_ = false;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    AudioBackend* backend = OurBackend();
    if (!backend) return;
    if (voice_ != kNoVoice) backend->SetVolume(voice_, Effective(1.f));
    // Each one-shot is worked out from its stored scale: at volume 0.5 a scale of 0.8 gives 0.4.
    for (const auto& s : oneShots_)
        backend->SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sends the new loudness to the running voices; volume_ itself stays as it was, so unmuting
    // brings it back.
    SetVolume(volume_);
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay()) return;
    auto& device = AudioDevice::Instance();
    AudioBackend& backend = device.backend();
    ForgetVoicesOfAnOldDevice(device);
    if (voice_ != kNoVoice) backend.Stop(voice_);
    // May be kNoVoice when no channel is free; isPlaying then says false.
    voice_ = backend.Start(clip_, loop_, Effective(1.f), VoiceKind::Dedicated);
    paused_ = false;
}

void AudioSource::Stop() {
    AudioBackend* backend = OurBackend();
    if (backend) {
        if (voice_ != kNoVoice) backend->Stop(voice_);
        for (const auto& s : oneShots_)
            backend->Stop(s.voice);
    }
    voice_ = kNoVoice;
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    AudioBackend* backend = OurBackend();
    if (!backend) return;
    if (voice_ != kNoVoice) backend->Pause(voice_);
    for (const auto& s : oneShots_)
        backend->Pause(s.voice);
    paused_ = true;
}

void AudioSource::UnPause() {
    AudioBackend* backend = OurBackend();
    if (!backend || !paused_) return;
    if (voice_ != kNoVoice) backend->Resume(voice_);
    for (const auto& s : oneShots_)
        backend->Resume(s.voice);
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    AudioBackend* backend = OurBackend();
    return backend && voice_ != kNoVoice && backend->State(voice_) == VoiceState::Playing;
}

bool AudioSource::isPaused() const {
    AudioBackend* backend = OurBackend();
    return backend && voice_ != kNoVoice && backend->State(voice_) == VoiceState::Paused;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    auto& device = AudioDevice::Instance();
    AudioBackend& backend = device.backend();
    ForgetVoicesOfAnOldDevice(device);
    // Clears out finished one-shots first, so the list doesn't grow with each sound played.
    Prune();
    const float scale = std::max(0.f, volumeScale);
    const VoiceId voice = backend.Start(clip, false, std::min(1.f, Effective(scale)), VoiceKind::Effect);
    if (voice != kNoVoice) oneShots_.push_back({voice, scale});
}

int AudioSource::playingOneShots() const {
    Prune();
    AudioBackend* backend = OurBackend();
    if (!backend) return 0;
    // Prune keeps paused one-shots, so the playing ones have to be counted separately.
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) {
        return backend->State(s.voice) == VoiceState::Playing;
    }));
}

}  // namespace engine
