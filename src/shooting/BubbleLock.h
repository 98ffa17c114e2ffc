#pragma once
// The animated lock over a locked or double-locked bubble.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/PoolElement.h"

namespace ZemraGame::Games {

class BubbleLock : public engine::Cloneable<BubbleLock, VexoTool::Utils::PoolElement> {
public:
    static constexpr int kTrack = 1;
    static constexpr int kBreakAudio = 31;

    engine::SkeletonGraphic* skeletonGraphic = nullptr;
    std::string lock_Normal = "lock_Normal";
    std::string doublelock_Normal = "doublelock_Normal";
    std::string doublelockToLock = "doublelockToLock";
    std::string doublelockToNull = "doublelockToNull";
    TemplatePaths paths;

    void Awake() override;
    void SetLock();
    void SetDoubleLock();
    // Plays the break to a single lock once, then loops the lock.
    void DoubleLockToLock();
    void LockToNull();

private:
    // The lock's parts each carry a rig of their own; every one plays the same named animation.
    void Play(std::string_view name, bool loop);
    void Queue(std::string_view name, bool loop);
    std::vector<engine::SkeletonGraphic*> rigs_;
};

}  // namespace ZemraGame::Games
