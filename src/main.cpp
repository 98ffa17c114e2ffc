// The game executable: reads the command line, sets up the platform and runs the frame loop.
#include <csignal>
#include <cstdio>
#include <iostream>

#include <random>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/Culture.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/RoutineRunner.h"
#include "engine/tween/TweenManager.h"
#include "src/app/CommandLine.h"

namespace {

void OnSignal(int) {
    engine::FrameLoop::Instance().RequestQuit(0);
}

}  // namespace

int main(int argc, char** argv) {
    auto cl = ZemraGame::CommandLine::Parse(argc, argv);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "zududarirazev: %s\n", cl.error.c_str());
        return 2;
    }
    if (cl.showHelp) {
        std::cout << ZemraGame::CommandLine::Usage();
        return 0;
    }
    if (cl.showVersion) {
        std::cout << "zududarirazev " << ZR_VERSION << "\n";
        return 0;
    }

    if (!cl.dataDir.empty()) engine::DataFolder::SetOverride(cl.dataDir);
    engine::Random::Seed(cl.seed ? *cl.seed : std::random_device{}());
    if (!cl.culture.empty()) engine::Culture::SetOverride(cl.culture);
    engine::Application::SetHeadless(cl.headless);
    engine::Log::SetFile(engine::DataFolder::path() / "log.txt");

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    if (!cl.headless) engine::Log::Warning("no window backend in this build yet; running headless");

    engine::TweenManager::Instance().AttachToFrameLoop();
    engine::PhysicsWorld::Instance().AttachToFrameLoop();

    engine::FrameLoop::RunOptions run;
    run.simulatedClock = true;
    if (cl.frames) run.maxFrames = *cl.frames;
    if (cl.seconds) run.maxSeconds = *cl.seconds;
    int code = engine::FrameLoop::Instance().Run(run);

    // Quitting goes through the application's quit notice, so progress is saved.
    engine::SceneManager::Instance().BroadcastApplicationQuit();
    engine::Preferences::Save();
    engine::RoutineRunner::Instance().Clear();
    engine::SceneManager::Instance().Reset();
    return code;
}
