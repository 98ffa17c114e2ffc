// The stages together, as the game runs them: tweens move pieces, physics sees them that frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenFactory.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

class Hits : public engine::Cloneable<Hits> {
public:
    std::vector<long> frames;
    void OnTriggerEnter2D(engine::Collider2D*) override { frames.push_back(engine::Time::frameCount()); }
};

class EngineStagesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::TweenManager::Instance().KillAll();
        engine::PhysicsWorld::Instance().Reset();
        engine::TweenManager::Instance().AttachToFrameLoop();
        engine::PhysicsWorld::Instance().AttachToFrameLoop();
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        EngineFixture::TearDown();
        engine::PhysicsWorld::Instance().Reset();
    }
};

TEST_F(EngineStagesTest, TweenedKinematicShotTriggersOnceWhenItReachesAPiece) {
    // A canvas scaled to world units, as the game screen is: 100 canvas units = 1 world unit.
    auto* canvas = GameObject::Create("Canvas");
    canvas->transform().localScale = {0.01f, 0.01f, 1.f};
    auto* shot = GameObject::Create("Shot", canvas);
    shot->AddComponent<engine::CircleCollider2D>()->SetRadius(50.f);
    auto* body = shot->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* hits = shot->AddComponent<Hits>();
    auto* piece = GameObject::Create("Bubble", canvas);
    piece->transform().SetLocalPosition({1000.f, 0.f, 0.f});
    auto* trigger = piece->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(50.f);
    trigger->SetIsTrigger(true);

    // 1000 canvas units in 0.5 s, linear: the circles touch once the shot has gone 900 units,
    // which is 27 frames in (frame 1 starts the tween).
    engine::DOLocalMove(shot->transform(), {1000.f, 0.f, 0.f}, 0.5f).SetEase(engine::Ease::Linear);
    Frames(40);
    ASSERT_EQ(hits->frames.size(), 1u);
    EXPECT_NEAR(hits->frames[0], 28, 1);
    EXPECT_NEAR(shot->transform().position().x, 10.f, 1e-4f);  // world units
}

}  // namespace
