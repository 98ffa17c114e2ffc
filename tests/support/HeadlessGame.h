#pragma once
// The engine set up as the headless executable runs it (simulated clock, silent audio, content
// from the shipped assets, every component registered, a data folder of its own), for the
// gameplay tests and benchmarks that play the real game in-process.
#include <filesystem>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Scene.h"
#include "engine/native/DesktopDeviceTool.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Random.h"
#include "engine/render/DesignCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "src/app/GameComponents.h"
#include "src/save/UserFileData.h"

namespace testsupport {

inline void StartHeadlessEngine(const std::filesystem::path& assets, const std::filesystem::path& dataDir) {
    engine::RoutineRunner::Instance().Clear();
    engine::SceneManager::Instance().Reset();
    engine::FrameLoop::Instance().Reset();
    engine::Time::Reset();
    engine::DataFolder::SetOverride(dataDir);
    // The save store is process-wide: it must load from, and write to, this data folder.
    ZemraGame::UserFileData::ResetInstance();
    engine::DesignSpace::SetWorldPerDesign(0.01f);
    engine::Random::Seed(7);
    engine::PhysicsWorld::Instance().Reset();
    engine::PhysicsWorld::Instance().AttachToFrameLoop();
    engine::TweenManager::Instance().KillAll();
    engine::TweenManager::Instance().AttachToFrameLoop();
    engine::EventSystem::Instance().Reset();
    engine::EventSystem::Instance().Install();
    auto& content = engine::ContentSystem::Instance();
    content.Reset();
    content.SetRoot(assets);
    content.AttachToFrameLoop();
    engine::SpriteLibrary::Instance().AddSearchFolder(assets / "sprites");
    engine::AudioDevice::Instance().Init(true);
    engine::AudioDevice::Instance().clips().AddSearchFolder(assets / "audio");
    engine::DesktopDeviceTool::Register();
    ZemraGame::RegisterGameComponents();
}

inline void StopHeadlessEngine() {
    engine::TweenManager::Instance().KillAll();
    engine::RoutineRunner::Instance().Clear();
    engine::SceneManager::Instance().Reset();
    engine::FrameLoop::Instance().Reset();
    engine::Time::Reset();
    engine::EventSystem::Instance().Reset();
    engine::PhysicsWorld::Instance().Reset();
    engine::ContentSystem::Instance().Reset();
    engine::AudioDevice::Instance().Shutdown();
    engine::DesignSpace::SetWorldPerDesign(1.f);
    ZemraGame::UserFileData::ResetInstance();
    engine::DataFolder::Reset();
}

}  // namespace testsupport
