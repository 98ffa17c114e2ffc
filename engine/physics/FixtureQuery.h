#pragma once
// The fixtures whose broad-phase boxes touch an AABB, appended in the tree's order (the order
// b2World::QueryAABB reports them in). Walks the tree with a callback the compiler sees, where
// QueryAABB makes a virtual call per fixture from inside the shared library.
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <vector>

namespace engine {

inline void QueryFixtures(const b2World& world, const b2AABB& box, std::vector<b2Fixture*>& out) {
    struct Collect {
        const b2BroadPhase* broadPhase;
        std::vector<b2Fixture*>* out;
        bool QueryCallback(int32 proxyId) {
            out->push_back(static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId))->fixture);
            return true;
        }
    };
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    Collect collect{&broadPhase, &out};
    broadPhase.Query(&collect, box);
}

}  // namespace engine
