// Engine frame costs: a frame of many objects with running tweens, and ray casts.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenFactory.h"
#include "engine/tween/TweenManager.h"

namespace {

void ResetEngine() {
    engine::TweenManager::Instance().KillAll();
    engine::RoutineRunner::Instance().Clear();
    engine::SceneManager::Instance().Reset();
    engine::FrameLoop::Instance().Reset();
    engine::Time::Reset();
}

// One whole frame (update, routines, tweens, late update) with `n` objects, each moving and
// scaling on endless yoyo tweens, as the board does while pieces settle and pulse.
void BM_FrameWithTweens(benchmark::State& state) {
    ResetEngine();
    engine::TweenManager::Instance().AttachToFrameLoop();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* obj = engine::GameObject::Create("piece");
        obj->transform().SetLocalPosition(
            {static_cast<float>(i % 11) * 100.f, -static_cast<float>(i / 11) * 90.f, 0});
        engine::DOLocalMoveY(obj->transform(), 50.f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        engine::DOScale(obj->transform(), 1.2f, 0.3f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::FrameLoop::Instance().RunFrame(1.f / 60.f);  // tweens start on the first frame
    for (auto _ : state)
        engine::FrameLoop::Instance().RunFrame(1.f / 60.f);
    state.counters["tweens"] = engine::TweenManager::Instance().ActiveCount();
    ResetEngine();
}
BENCHMARK(BM_FrameWithTweens)->Arg(500)->Unit(benchmark::kMicrosecond);

// One aim ray against `n` board pieces (circles of radius 0.5 on a honeycomb, 11 to a row), the
// transforms synced once beforehand as the aim does before casting its rays.
void BM_RaycastAgainstCircles(benchmark::State& state) {
    ResetEngine();
    auto& world = engine::PhysicsWorld::Instance();
    world.Reset();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* piece = engine::GameObject::Create("bubble");
        piece->SetLayer("Bubble");
        const int row = i / 11, col = i % 11;
        piece->transform().SetLocalPosition({col * 1.0f + (row % 2) * 0.5f, 20.f - row * 0.87f, 0});
        piece->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    }
    world.SyncTransforms();
    world.SetAutoSyncTransforms(false);
    const uint32_t mask = engine::PhysicsLayers::Instance().GetMask({"Bubble"});
    int hits = 0;
    for (auto _ : state) {
        auto hit = world.Raycast({5.f, -5.f}, {0.1f, 1.f}, 100.f, mask);
        hits += hit.collider != nullptr;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = hits > 0 ? 1 : 0;
    world.SetAutoSyncTransforms(true);
    ResetEngine();
    world.Reset();
}
BENCHMARK(BM_RaycastAgainstCircles)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
