/*
 * Drives the lock's animation by sending clip names to all the rigs collected in Awake, so Awake
 * has to run before a state is set. The steady states loop, and the two break transitions play
 * once with a sound.
 */
#include "src/shooting/BubbleLock.h"

#include "engine/core/GameObject.h"
#include "src/shooting/ShootingServices.h"

namespace ZemraGame::Games {

void BubbleLock::Awake() {
    skeletonGraphic = paths.Get<engine::SkeletonGraphic>(*this, "skeletonGraphic");
    if (skeletonGraphic == nullptr) skeletonGraphic = gameObject()->GetComponent<engine::SkeletonGraphic>();
    // An implicit copy carries its source's rig pointers, so the list is emptied before this
    // object's own rigs are gathered.
    rigs_.clear();
    gameObject()->GetComponentsInChildren(rigs_, true);
}

// A rig without the named clip is skipped and keeps what it was playing.
void BubbleLock::Play(std::string_view name, bool loop) {
    for (auto* rig : rigs_)
        if (rig->AnimationState().HasClip(name)) rig->AnimationState().SetAnimation(kTrack, name, loop);
}

void BubbleLock::Queue(std::string_view name, bool loop) {
    for (auto* rig : rigs_)
        if (rig->AnimationState().HasClip(name)) rig->AnimationState().AddAnimation(kTrack, name, loop, 0.f);
}

void BubbleLock::SetLock() {
    Play(lock_Normal, true);
}

void BubbleLock::SetDoubleLock() {
    Play(doublelock_Normal, true);
}

void BubbleLock::DoubleLockToLock() {
    Play(doublelockToLock, false);
    Queue(lock_Normal, true);
    PlayShootingAudio(kBreakAudio);
}

// Nothing is queued after the clip, and returning the lock to its pool is left to the caller.
void BubbleLock::LockToNull() {
    Play(doublelockToNull, false);
    PlayShootingAudio(kBreakAudio);
}

}  // namespace ZemraGame::Games
