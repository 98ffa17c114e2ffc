#pragma once
// Sound on the real device through SDL_mixer: every clip becomes a chunk in the device's format
// (converted once, kept for the run), every voice one mixer channel. The first channels are kept
// for sources' own clips, so the music never loses its channel to a burst of effects. A long
// clip of a source's own (the music) is streamed instead, converted a little at a time as it
// plays, while the mixer's one music stream is free.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    // Opens the default sound device; null (reason in `error`) when there is none.
    static std::unique_ptr<MixerAudioBackend> Open(std::string* error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string_view name() const override { return "mixer"; }
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume,
                  VoiceKind kind) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    VoiceState State(VoiceId voice) const override;
    void StopAll() override;

private:
    static constexpr int kChannels = kEffectChannels + kDedicatedChannels;
    struct Chunk {
        std::shared_ptr<const AudioClip> clip;  // keeps the key alive
        std::vector<unsigned char> pcm;         // device format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    MixerAudioBackend(int frequency, unsigned short format, int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    // The channel a live voice id plays on, or -1 once the channel went to another voice.
    int ChannelOf(VoiceId voice) const;
    // Plays `clip` on the music stream when it is long and the stream is free; kNoVoice if not.
    VoiceId StartStreamed(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume);
    // Whether `voice` is the one on the music stream now.
    bool IsStreamed(VoiceId voice) const { return voice != kNoVoice && voice == streamVoice_; }

    int frequency_;
    unsigned short format_;
    int deviceChannels_;
    uint64_t nextSerial_ = 1;
    std::array<VoiceId, kChannels> channelVoice_{};
    std::unordered_map<const AudioClip*, std::unique_ptr<Chunk>> chunks_;
    _Mix_Music* stream_ = nullptr;                 // reads streamClip_
    std::shared_ptr<const AudioClip> streamClip_;  // what stream_ was opened on
    VoiceId streamVoice_ = kNoVoice;
};

}  // namespace engine
