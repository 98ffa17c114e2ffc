#pragma once
// Wires the scene's checker to retry and continue: a failed check or download starts again
// until it succeeds, and every check uses the "Local" label.
#include <memory>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace ZemraGame {

class AssetChecker;

class AssetCheckerMediation : public engine::Cloneable<AssetCheckerMediation> {
public:
    static inline const char* kLabel = "Local";

    AssetCheckerMediation() = default;
    // A copy is wired by its own Start, never to the original's checker.
    AssetCheckerMediation(const AssetCheckerMediation&) : engine::Cloneable<AssetCheckerMediation>() {}

    void Start() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    static engine::Routine WaitOneFrame();

    AssetChecker* checker_ = nullptr;
    std::weak_ptr<engine::Component> alive_;
    int startId_ = 0, reStartId_ = 0, completedId_ = 0, downloadRestartId_ = 0, downloadCompletedId_ = 0;
};

}  // namespace ZemraGame
