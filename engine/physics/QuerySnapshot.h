#pragma once
// Casts a burst of queries on one view of the colliders: syncs moved transforms once and turns
// the per-query sync off until it ends. Nested snapshots reuse the outer one's view, so a caller
// that knows nothing moves between several bursts (a planner trying many aims) wraps them all.
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class QuerySnapshot {
public:
    QuerySnapshot() : world_(PhysicsWorld::Instance()), wasAuto_(world_.autoSyncTransforms()) {
        if (wasAuto_) world_.SyncTransforms();
        world_.SetAutoSyncTransforms(false);
    }
    ~QuerySnapshot() { world_.SetAutoSyncTransforms(wasAuto_); }
    QuerySnapshot(const QuerySnapshot&) = delete;
    QuerySnapshot& operator=(const QuerySnapshot&) = delete;

private:
    PhysicsWorld& world_;
    bool wasAuto_;
};

}  // namespace engine
