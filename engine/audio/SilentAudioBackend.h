#pragma once
// The backend of --headless runs and tests: nothing is heard, but every voice is tracked against
// the game clock (unscaled, so a paused game's music still runs), with the same channel limits
// as the mixer. Tests read back what was played, for how long, looped or stopped.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    // Seconds now; the default is Time::unscaledTime().
    using Clock = std::function<double()>;

    struct PlayRecord {
        VoiceId id = kNoVoice;
        std::string clip;
        bool loop = false;
        float volume = 1.f;
        VoiceKind kind = VoiceKind::Effect;
        double startedAt = 0.0;      // clock seconds
        double playedSeconds = 0.0;  // time it has been audible, pauses excluded
        VoiceState state = VoiceState::Stopped;
        bool stopped = false;  // ended by Stop/StopAll rather than by reaching its end
    };

    explicit SilentAudioBackend(Clock clock = {});

    std::string_view name() const override { return "silent"; }
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume,
                  VoiceKind kind) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    VoiceState State(VoiceId voice) const override;
    void StopAll() override;

    // Voices playing or paused now, oldest first.
    std::vector<PlayRecord> Active() const;
    // The last kHistory voices started, oldest first, with their state now.
    std::vector<PlayRecord> History() const;
    // How often a clip of that name was started in this backend's life.
    int StartCount(const std::string& clip) const;
    // Voices of that clip playing now (not paused).
    int PlayingCount(const std::string& clip) const;
    // The voice as it stands now; a default record for an unknown id.
    PlayRecord Record(VoiceId voice) const;

    // Voices held in memory: the active ones and the recent history (at most kHistory ended ones).
    size_t tracked() const { return voices_.size(); }

    static constexpr size_t kHistory = 256;

private:
    struct Voice {
        PlayRecord record;
        std::shared_ptr<const AudioClip> clip;
        double playedBefore = 0.0;  // audible seconds up to the last pause
        double resumedAt = 0.0;
        bool paused = false;
        bool stopped = false;
        double stoppedPlayed = 0.0;
    };
    double Played(const Voice& v) const;
    bool Finished(const Voice& v) const;
    PlayRecord Snapshot(const Voice& v) const;
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    void EndVoice(Voice& v);
    void Prune();

    Clock clock_;
    VoiceId nextId_ = 1;
    std::deque<Voice> voices_;  // every voice not yet pruned: the active ones and the recent history
    std::map<std::string, int> starts_;
};

}  // namespace engine
