#pragma once
// A component that plays sound through the AudioDevice. It has one clip of its own (Play, Stop,
// Pause, looping, e.g. music) and any number of one-shots (PlayOneShot) that overlap each other
// and the clip. Volume and mute apply to everything the source plays, at once.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioDevice;

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    // A copy takes the settings, not what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A different clip stops the one playing; Play starts the new one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return loop_; }
    // Counts from the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    // 0 … 1, clamped; also changes what is playing now.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    // Muted sound keeps running unheard, so unmuting resumes it where it would be.
    void SetMute(bool mute);

    // Starts the clip from its beginning (restarting it if it plays). Nothing without a clip, or
    // while the source is disabled or on an inactive object.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause carries on.
    void Pause();
    void UnPause();
    // The source's own clip is audible-or-muted and not paused; one-shots do not count.
    bool isPlaying() const;
    bool isPaused() const;

    // Plays `clip` once at volume × volumeScale, overlapping whatever this source plays. Dropped
    // when every effect channel is busy.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.f);
    // One-shots of this source still sounding.
    int playingOneShots() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    bool CanPlay() const;
    // Backend of our voices, or null once the device changed under them.
    AudioBackend* OurBackend() const;
    // Voice ids of a replaced device mean nothing to the new one.
    void ForgetVoicesOfAnOldDevice(const AudioDevice& device);
    float Effective(float scale) const { return mute_ ? 0.f : volume_ * scale; }
    void Prune() const;

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.f;
    bool mute_ = false;
    bool paused_ = false;
    VoiceId voice_ = kNoVoice;
    mutable std::vector<OneShot> oneShots_;
    unsigned generation_ = 0;  // AudioDevice generation the voices belong to
};

}  // namespace engine
