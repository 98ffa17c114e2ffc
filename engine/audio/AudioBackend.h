#pragma once
// Where sound goes: the mixer on a real device, or the silent backend that only keeps count.
// A voice is one playing of one clip; its id stays unique for the backend's life, so a stale id
// simply reads as stopped.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;
inline constexpr VoiceId kNoVoice = 0;

enum class VoiceState { Stopped, Playing, Paused };

// Sources' own clips (music and other long sounds) get channels of their own, so a burst of
// effects can never take the music's channel.
enum class VoiceKind { Effect, Dedicated };

// Channels each backend offers: enough for a cascade of pops over the music.
inline constexpr int kEffectChannels = 28;
inline constexpr int kDedicatedChannels = 4;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    // Starts `clip` from its beginning at `volume` (0 … 1); kNoVoice when no channel is free.
    virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume,
                          VoiceKind kind) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // A voice that played to its end (not looping) reads as stopped.
    virtual VoiceState State(VoiceId voice) const = 0;
    virtual void StopAll() = 0;
};

}  // namespace engine
