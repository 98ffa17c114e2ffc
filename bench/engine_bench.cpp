// Engine frame costs: a frame of many objects with running tweens, and ray casts.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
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

// One physics step over a board of `n` pieces (kinematic trigger circles in one container) and a
// shot: with nothing moved, with the shot flying, and with the whole board sliding, as after a
// row is added. A step should cost in proportion to what moved.
void BM_PhysicsStepOnABoard(benchmark::State& state) {
    ResetEngine();
    auto& world = engine::PhysicsWorld::Instance();
    world.Reset();
    const int n = static_cast<int>(state.range(0));
    const int moving = static_cast<int>(state.range(1));  // 0 nothing, 1 the shot, 2 the board
    auto* board = engine::GameObject::Create("board");
    auto addPiece = [](engine::GameObject* parent, const char* name, engine::Vector2 at, float radius) {
        auto* piece = engine::GameObject::Create(name, parent);
        piece->SetLayer("Bubble");
        piece->transform().SetLocalPosition({at.x, at.y, 0});
        auto* circle = piece->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(true);
        piece->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        return piece;
    };
    for (int i = 0; i < n; ++i) {
        const int row = i / 11, col = i % 11;
        addPiece(board, "bubble", {col * 1.0f + (row % 2) * 0.5f, 20.f - row * 0.87f}, 0.5f);
    }
    auto* shot = addPiece(nullptr, "shot", {5.f, -5.f}, 0.45f);
    for (int i = 0; i < 60; ++i)  // settled: everything asleep
        world.Step(1.f / 60.f);
    float t = 0.f;
    for (auto _ : state) {
        t += 1.f / 60.f;
        const float wave = t - static_cast<float>(static_cast<int>(t));  // 0..1 every second
        if (moving == 1) shot->transform().SetLocalPosition({5.f, -5.f + 10.f * wave, 0});
        if (moving == 2) board->transform().SetLocalPosition({0, -wave, 0});
        world.Step(1.f / 60.f);
    }
    state.counters["pairs"] = static_cast<double>(world.triggerPairCount());
    ResetEngine();
    world.Reset();
}
BENCHMARK(BM_PhysicsStepOnABoard)
    ->Args({200, 0})
    ->Args({200, 1})
    ->Args({200, 2})
    ->ArgNames({"pieces", "moving"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
