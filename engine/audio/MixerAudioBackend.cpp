/*
 * Plays clips through SDL_mixer and hands out ids that may outlive their sound. Start offers a
 * source's own clip to the single music stream first, and otherwise converts it once into a cached
 * chunk and plays that on a channel. An id packs a growing serial above a slot number. Later calls
 * act only while the id matches the one recorded for its channel or the stream, so a replaced
 * voice's id does nothing.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/ClipReader.h"
#include "engine/audio/DeviceFormat.h"
#include "engine/platform/Log.h"
#ifdef __EMSCRIPTEN__
#include "engine/audio/web/AudioUnlock.h"
#endif

namespace engine {
namespace {

// An id is the serial shifted left by 6 with the channel in the low bits: serial 5 on channel 3
// gives 5 * 64 + 3 = 323. The channel count must not pass 63, because slot 63 marks the music
// stream.
constexpr int kChannelBits = 6;  // kChannels fits
constexpr VoiceId kChannelMask = (VoiceId{1} << kChannelBits) - 1;
// Voices on the music stream carry this in place of a channel (no channel has it).
constexpr VoiceId kStreamSlot = kChannelMask;
// Sources' own clips at least this long are streamed: a chunk of the music in the device's format
// would hold four times the decoded clip for the whole run.
constexpr double kStreamSeconds = 10.0;

// Rounds to the nearest step instead of cutting off: 0.7 gives 89.6 + 0.5 and so 90 of 128.
int ToMixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may run in another format than the one asked for, and clips are converted to what
    // it reports here.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    // Reserved channels are skipped when the mixer picks a free one itself, so effects cannot take
    // them.
    Mix_ReserveChannels(kDedicatedChannels);
#ifdef __EMSCRIPTEN__
    web::ResumeAudioOnGestures();
#endif
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(frequency, format, channels));
}

MixerAudioBackend::MixerAudioBackend(int frequency, unsigned short format, int channels)
    : frequency_(frequency), format_(format), deviceChannels_(channels) {}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltMusic();
    if (stream_ != nullptr) Mix_FreeMusic(stream_);
    Mix_HaltChannel(-1);
    // Freeing a chunk made from raw data leaves its samples alone; they go with the entries when
    // the map is cleared.
    for (auto& [key, entry] : chunks_)
        Mix_FreeChunk(entry->chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second->chunk;
    auto entry = std::make_unique<Chunk>();
    entry->clip = clip;
    std::string error;
    if (!ConvertForDevice(*clip, {format_, deviceChannels_, frequency_}, entry->pcm, &error)) {
        Log::Error("Audio clip cannot be converted for the device: " + clip->name() + ": " + error);
        return nullptr;
    }
    const size_t outBytes = entry->pcm.size();
    // Gives even a clip without samples a buffer to point at, while the chunk still gets the true
    // length. The resize must come before the chunk takes the pointer.
    entry->pcm.resize(std::max<size_t>(outBytes, 4));
    entry->chunk = Mix_QuickLoad_RAW(entry->pcm.data(), static_cast<Uint32>(outBytes));
    if (!entry->chunk) {
        Log::Error("Audio clip not accepted by the mixer: " + clip->name() + ": " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = entry->chunk;
    chunks_.emplace(clip.get(), std::move(entry));
    return chunk;
}

// A finished voice keeps its entry until another takes the channel, so State also asks the mixer
// whether the channel plays.
int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == kNoVoice) return -1;
    const int channel = static_cast<int>(voice & kChannelMask);
    if (channel >= kChannels || channelVoice_[static_cast<size_t>(channel)] != voice) return -1;
    return channel;
}

VoiceId MixerAudioBackend::StartStreamed(const std::shared_ptr<const AudioClip>& clip, bool loop,
                                         float volume) {
    // Paused music still counts as playing, so a paused stream is not taken over.
    if (clip->length() < kStreamSeconds || Mix_PlayingMusic()) return kNoVoice;
    if (streamClip_ != clip) {
        // The old stream reads from streamClip_, so it is freed before that clip is let go.
        if (stream_ != nullptr) Mix_FreeMusic(stream_);
        streamClip_.reset();
        stream_ = Mix_LoadMUSType_RW(OpenClipAsWav(clip), MUS_WAV, 1);
        if (stream_ == nullptr) {
            Log::Warning("Audio clip not streamed, played whole: " + clip->name() + ": " + Mix_GetError());
            return kNoVoice;
        }
        streamClip_ = clip;
    }
    Mix_VolumeMusic(ToMixVolume(volume));
    if (Mix_PlayMusic(stream_, loop ? -1 : 0) != 0) return kNoVoice;
    streamVoice_ = (nextSerial_++ << kChannelBits) | kStreamSlot;
    return streamVoice_;
}

VoiceId MixerAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume,
                                 VoiceKind kind) {
    if (!clip) return kNoVoice;
    if (kind == VoiceKind::Dedicated)
        if (const VoiceId voice = StartStreamed(clip, loop, volume); voice != kNoVoice) return voice;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return kNoVoice;
    int wanted = -1;  // the shared pool
    // Paused channels count as playing and are passed over. When all dedicated channels are busy,
    // wanted stays -1 and the clip goes to the shared pool.
    if (kind == VoiceKind::Dedicated) {
        for (int c = 0; c < kDedicatedChannels; ++c) {
            if (!Mix_Playing(c)) {
                wanted = c;
                break;
            }
        }
    }
    // Set the volume only once the channel is known; a channel left over keeps its old one.
    const int channel = Mix_PlayChannel(wanted, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return kNoVoice;
    Mix_Volume(channel, ToMixVolume(volume));
    const VoiceId voice = (nextSerial_++ << kChannelBits) | static_cast<VoiceId>(channel);
    // Overwriting the entry retires the id of the voice that had the channel before.
    channelVoice_[static_cast<size_t>(channel)] = voice;
    return voice;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    if (IsStreamed(voice)) {
        Mix_HaltMusic();
        streamVoice_ = kNoVoice;
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<size_t>(channel)] = kNoVoice;
}

void MixerAudioBackend::Pause(VoiceId voice) {
    // At most one of these two lines acts, as a streamed id carries slot 63 and ChannelOf gives -1
    // for it.
    if (IsStreamed(voice)) Mix_PauseMusic();
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::Resume(VoiceId voice) {
    if (IsStreamed(voice)) Mix_ResumeMusic();
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (IsStreamed(voice)) Mix_VolumeMusic(ToMixVolume(volume));
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

VoiceState MixerAudioBackend::State(VoiceId voice) const {
    if (IsStreamed(voice)) {
        if (!Mix_PlayingMusic()) return VoiceState::Stopped;
        return Mix_PausedMusic() ? VoiceState::Paused : VoiceState::Playing;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0 || !Mix_Playing(channel)) return VoiceState::Stopped;
    return Mix_Paused(channel) ? VoiceState::Paused : VoiceState::Playing;
}

void MixerAudioBackend::StopAll() {
    Mix_HaltMusic();
    // nextSerial_ keeps counting, so ids given out earlier cannot match a later voice.
    streamVoice_ = kNoVoice;
    Mix_HaltChannel(-1);
    channelVoice_.fill(kNoVoice);
}

}  // namespace engine
