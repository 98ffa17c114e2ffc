/*
 * Stands in for a sound device by keeping timed records of voices. Nothing advances on its own:
 * Played and Finished work out a voice's position and end from the clock whenever they are asked.
 * Start applies the channel limits and appends to voices_, which therefore stays in starting
 * order, and then Prune trims old ended voices. Snapshot joins the stored record with the computed
 * position and state for the query methods.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

SilentAudioBackend::SilentAudioBackend(Clock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return Time::unscaledTime(); };
}

double SilentAudioBackend::Played(const Voice& v) const {
    if (v.stopped) return v.stoppedPlayed;
    // Time up to the last pause plus time since the last resume: 2 seconds played, resumed at 20
    // and asked at 23 gives 5. A clip that doesn't loop is held at its length, while a looping one
    // counts on past it.
    double played = v.playedBefore + (v.paused ? 0.0 : clock_() - v.resumedAt);
    if (!v.record.loop && v.clip) played = std::min(played, v.clip->length());
    return std::max(0.0, played);
}

bool SilentAudioBackend::Finished(const Voice& v) const {
    if (v.stopped) return true;
    // A looping voice ends only when it is stopped.
    return !v.record.loop && (!v.clip || Played(v) >= v.clip->length());
}

SilentAudioBackend::PlayRecord SilentAudioBackend::Snapshot(const Voice& v) const {
    PlayRecord r = v.record;
    r.playedSeconds = Played(v);
    // Tells a voice that was cut off from one that ran out: both have the state Stopped, but only
    // the first has this flag set.
    r.stopped = v.stopped;
    r.state = Finished(v) ? VoiceState::Stopped : (v.paused ? VoiceState::Paused : VoiceState::Playing);
    return r;
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) {
    for (auto& v : voices_)
        if (v.record.id == voice) return &v;
    return nullptr;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
    for (auto& v : voices_)
        if (v.record.id == voice) return &v;
    return nullptr;
}

void SilentAudioBackend::EndVoice(Voice& v) {
    if (Finished(v)) return;
    // Take the position before setting the flag, since Played returns stoppedPlayed once a voice
    // is stopped.
    v.stoppedPlayed = Played(v);
    v.stopped = true;
}

void SilentAudioBackend::Prune() {
    // Ended voices beyond the history length go, oldest first; active ones always stay.
    size_t ended = 0;
    for (auto& v : voices_)
        if (Finished(v)) ++ended;
    for (auto it = voices_.begin(); it != voices_.end() && ended > kHistory;) {
        if (Finished(*it)) {
            it = voices_.erase(it);
            --ended;
        } else {
            ++it;
        }
    }
}

VoiceId SilentAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume,
                                  VoiceKind kind) {
    if (!clip) return kNoVoice;
    // Same channel plan as the mixer: dedicated voices take their own channels first and then
    // share the pool with the effects.
    int effects = 0;
    int dedicated = 0;
    for (auto& v : voices_) {
        // Paused voices aren't finished, so they go on holding a channel.
        if (Finished(v)) continue;
        (v.record.kind == VoiceKind::Effect ? effects : dedicated)++;
    }
    // Dedicated voices beyond their own channels count against the pool: two too many and 3
    // effects make 5 used.
    const int poolUsed = effects + std::max(0, dedicated - kDedicatedChannels);
    const bool free = kind == VoiceKind::Dedicated && dedicated < kDedicatedChannels;
    if (!free && poolUsed >= kEffectChannels) return kNoVoice;
    Voice v;
    v.record.id = nextId_++;
    v.record.clip = clip->name();
    v.record.loop = loop;
    v.record.volume = std::clamp(volume, 0.f, 1.f);
    v.record.kind = kind;
    v.record.startedAt = clock_();
    v.clip = clip;
    v.resumedAt = v.record.startedAt;
    // Copy the id before the voice is moved into the list.
    const VoiceId id = v.record.id;
    voices_.push_back(std::move(v));
    // Counts accepted starts only, and Prune leaves the number alone, so it can exceed what
    // History shows.
    ++starts_[clip->name()];
    Prune();
    return id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    if (auto* v = Find(voice)) EndVoice(*v);
}

void SilentAudioBackend::Pause(VoiceId voice) {
    auto* v = Find(voice);
    if (!v || v->paused || Finished(*v)) return;
    // Store the position while the voice still counts as running; once paused is set, Played no
    // longer adds the time since the last resume.
    v->playedBefore = Played(*v);
    v->paused = true;
}

void SilentAudioBackend::Resume(VoiceId voice) {
    auto* v = Find(voice);
    if (!v || !v->paused || Finished(*v)) return;
    v->paused = false;
    // Only the running part starts anew; playedBefore keeps what was heard earlier, so the time
    // spent paused is left out.
    v->resumedAt = clock_();
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto* v = Find(voice)) v->record.volume = std::clamp(volume, 0.f, 1.f);
}

VoiceState SilentAudioBackend::State(VoiceId voice) const {
    const auto* v = Find(voice);
    // An id already pruned, or never given out, reads as Stopped.
    return v ? Snapshot(*v).state : VoiceState::Stopped;
}

void SilentAudioBackend::StopAll() {
    for (auto& v : voices_)
        EndVoice(v);
}

std::vector<SilentAudioBackend::PlayRecord> SilentAudioBackend::Active() const {
    std::vector<PlayRecord> out;
    for (auto& v : voices_)
        if (!Finished(v)) out.push_back(Snapshot(v));
    return out;
}

std::vector<SilentAudioBackend::PlayRecord> SilentAudioBackend::History() const {
    std::vector<PlayRecord> out;
    for (auto& v : voices_)
        out.push_back(Snapshot(v));
    // The list can be longer than kHistory, as active voices aren't pruned and others may have
    // ended since the last Start. Cutting at the front keeps the newest.
    if (out.size() > kHistory) out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(kHistory));
    return out;
}

int SilentAudioBackend::StartCount(const std::string& clip) const {
    auto it = starts_.find(clip);
    return it == starts_.end() ? 0 : it->second;
}

int SilentAudioBackend::PlayingCount(const std::string& clip) const {
    int n = 0;
    for (auto& v : voices_)
        if (v.record.clip == clip && Snapshot(v).state == VoiceState::Playing) ++n;
    return n;
}

SilentAudioBackend::PlayRecord SilentAudioBackend::Record(VoiceId voice) const {
    const auto* v = Find(voice);
    // An unknown id gives a default record instead of an error.
    return v ? Snapshot(*v) : PlayRecord{};
}

}  // namespace engine
