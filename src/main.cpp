// The game executable: reads the command line, sets up the platform and runs the game.
#include <csignal>
#include <cstdio>
#include <iostream>

#include <random>

#include "engine/platform/Application.h"
#include "engine/platform/Culture.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/time/FrameLoop.h"
#include "src/app/CommandLine.h"
#include "src/app/GameRuntime.h"

namespace {

// Asks the frame loop to end with code 0 instead of killing the process, so main can still run
// Shutdown.
void OnSignal(int) {
    engine::FrameLoop::Instance().RequestQuit(0);
}

}  // namespace

int main(int argc, char** argv) {
    // First of all: a stop asked for while the game is still starting must end it through the
    // quit notice, not kill it. The loop is made before the handler can reach it.
    engine::FrameLoop::Instance();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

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

    ZemraGame::GameRuntime runtime(cl);
    std::string error;
    if (!runtime.Start(error)) {
        std::fprintf(stderr, "zududarirazev: %s\n", error.c_str());
        runtime.Shutdown();
        return 2;
    }
    int code = runtime.Run();
    runtime.Shutdown();
    return runtime.ExitCode(code);
}
