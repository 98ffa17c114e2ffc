/*
 * Finds overlapping collider pairs and reports each newly found one as a notice appended to the
 * caller's list. Update first drops pairs that ended, then searches around every collider marked
 * as moved, and clears those marks last. The pair list, the key set and each collider's pairCount
 * describe the same pairs, so they have to change together. Forget and Clear take pairs out
 * without producing notices.
 */
#include "engine/physics/TriggerTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureQuery.h"
#include "engine/physics/LayerContactFilter.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeTests.h"

namespace engine {
namespace {

bool Participates(const b2Fixture* f) {
    return f != nullptr && f->GetBody()->IsEnabled();
}

}  // namespace

// The smaller id goes in the low half, so the order of the arguments does not matter: ids 3 and 7
// give (7 << 32) | 3 both ways.
uint64_t TriggerTracker::Key(const Collider2D& a, const Collider2D& b) {
    uint64_t lo = std::min(a.rt_.id, b.rt_.id), hi = std::max(a.rt_.id, b.rt_.id);
    return (hi << 32) | lo;
}

// Both colliders must have a fixture, as it is dereferenced unchecked.
bool TriggerTracker::Eligible(const Collider2D& a, const Collider2D& b) {
    const b2Body* ba = a.rt_.fixture->GetBody();
    const b2Body* bb = b.rt_.fixture->GetBody();
    // Two static colliders never notice each other (board pieces touching a black hole they sit
    // next to), nor do two colliders of one object.
    return (a.rt_.sensor || b.rt_.sensor) && ba != bb && a.gameObject() != b.gameObject() &&
           (ba->GetType() != b2_staticBody || bb->GetType() != b2_staticBody) &&
           PhysicsLayers::Instance().LayersCollide(a.rt_.layer, b.rt_.layer);
}

bool TriggerTracker::CanSweep(const Collider2D& c) {
    const Rigidbody2D* rb = c.rt_.attached;
    return rb != nullptr && rb->collisionDetectionMode() == CollisionDetectionMode2D::Continuous &&
           c.rt_.hasPrevious && !c.rt_.filterChanged;
}

void TriggerTracker::RemoveAt(size_t index) {
    // A copy, because the slot is overwritten below by the last pair. The caller must look at the
    // same index again afterwards.
    Pair p = pairs_[index];
    keys_.erase(p.key);
    --p.a->rt_.pairCount;
    --p.b->rt_.pairCount;
    pairs_[index] = pairs_.back();
    pairs_.pop_back();
}

void TriggerTracker::Forget(Collider2D& collider) {
    // Stops early once the collider's pairCount reaches zero.
    for (size_t i = 0; i < pairs_.size() && collider.rt_.pairCount > 0;) {
        if (pairs_[i].a == &collider || pairs_[i].b == &collider)
            RemoveAt(i);
        else
            ++i;
    }
}

void TriggerTracker::Clear() {
    for (auto& p : pairs_)
        p.a->rt_.pairCount = p.b->rt_.pairCount = 0;
    pairs_.clear();
    keys_.clear();
}

void TriggerTracker::FindNew(b2World& world, Collider2D& c, std::vector<TriggerNotice>& notices) {
    b2Fixture* fixture = c.rt_.fixture;
    const b2Body* body = fixture->GetBody();
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    b2Vec2 from(c.rt_.previousPosition.x, c.rt_.previousPosition.y);
    bool sweep = CanSweep(c) && !(from == body->GetPosition());
    if (sweep) {
        // Stretches the box back over the path travelled: a box spanning x 4 to 5 whose body came
        // from 4 units to the left has back.x = -4 and becomes 0 to 5.
        b2Vec2 back = from - body->GetPosition();
        box.lowerBound = b2Min(box.lowerBound, box.lowerBound + back);
        box.upperBound = b2Max(box.upperBound, box.upperBound + back);
    }
    candidates_.clear();
    QueryFixtures(world, box, candidates_);
    for (b2Fixture* f : candidates_) {
        Collider2D* other = LayerContactFilter::ColliderOf(f);
        if (other == nullptr || other == &c || !Eligible(c, *other)) continue;
        uint64_t key = Key(c, *other);
        // When both colliders moved, the second search meets the key stored by the first, so the
        // pair gives one notice.
        if (keys_.count(key) != 0) continue;
        bool enter = false;
        if (shapetests::Overlap(*fixture, *f)) {
            pairs_.push_back({&c, other, key});
            keys_.insert(key);
            ++c.rt_.pairCount;
            ++other->rt_.pairCount;
            enter = true;
        } else if (sweep && !other->rt_.moved) {
            // Passed through within one step: one notice, no pair (they no longer overlap).
            enter = shapetests::PassedThrough(*fixture, from, *f);
        }
        if (enter) notices.push_back({&c, other, c.rt_.self, other->rt_.self});
    }
}

void TriggerTracker::Update(b2World& world, const std::vector<Collider2D*>& colliders,
                            std::vector<TriggerNotice>& notices) {
    for (size_t i = 0; i < pairs_.size();) {
        const Pair& p = pairs_[i];
        bool recheck = p.a->rt_.moved || p.b->rt_.moved;
        // Participates comes first since the later tests dereference the fixtures. A pair in which
        // neither side moved is kept untested.
        if (recheck && !(Participates(p.a->rt_.fixture) && Participates(p.b->rt_.fixture) &&
                         Eligible(*p.a, *p.b) && shapetests::Overlap(*p.a->rt_.fixture, *p.b->rt_.fixture))) {
            RemoveAt(i);
            continue;
        }
        ++i;
    }
    for (Collider2D* c : colliders)
        if (c->rt_.moved && Participates(c->rt_.fixture)) FindNew(world, *c, notices);
    // A separate loop, because FindNew reads the moved flag of the other collider too. The
    // position stored here is where the next sweep starts.
    for (Collider2D* c : colliders) {
        if (!c->rt_.moved) continue;
        c->rt_.moved = false;
        c->rt_.filterChanged = false;
        if (c->rt_.fixture != nullptr) {
            b2Vec2 p = c->rt_.fixture->GetBody()->GetPosition();
            c->rt_.previousPosition = {p.x, p.y};
            c->rt_.hasPrevious = true;
        }
    }
}

}  // namespace engine
