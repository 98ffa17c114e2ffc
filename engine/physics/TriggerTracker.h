#pragma once
// Keeps the set of overlapping collider pairs of which at least one is a trigger and at least one
// rides on a dynamic or kinematic body, and reports the pairs that are new. Box2D makes no contacts between
// two bodies that are not dynamic, yet a shot moved by a tween (kinematic) must notice the black hole it
// flies into (static or kinematic), so the overlaps are found here with the broad-phase and exact shape
// tests, for every body type. Only colliders that moved, changed shape or layer, or joined since the last
// pass are looked at.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class Component;

// An enter notice; the weak pointers tell whether the colliders still live at dispatch time.
struct TriggerNotice {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    std::weak_ptr<Component> aLife;
    std::weak_ptr<Component> bLife;
};

class TriggerTracker {
public:
    // Drops every pair of the collider (it leaves the world or stops being simulated).
    void Forget(Collider2D& collider);
    // Ends the pairs that no longer overlap and appends a notice for each new one.
    void Update(b2World& world, const std::vector<Collider2D*>& colliders,
                std::vector<TriggerNotice>& notices);
    void Clear();
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        uint64_t key;
    };
    static uint64_t Key(const Collider2D& a, const Collider2D& b);
    static bool Eligible(const Collider2D& a, const Collider2D& b);
    static bool CanSweep(const Collider2D& c);
    void RemoveAt(size_t index);
    void FindNew(b2World& world, Collider2D& c, std::vector<TriggerNotice>& notices);

    std::vector<Pair> pairs_;
    std::unordered_set<uint64_t> keys_;
    std::vector<b2Fixture*> candidates_;
};

}  // namespace engine
