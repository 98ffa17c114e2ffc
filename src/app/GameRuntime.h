#pragma once
// Everything between the command line and the frame loop: content, sound, the renderer (a
// window, or offscreen when headless), pointer and keyboard input, the input script and
// screenshots. main() builds one, starts it and runs it.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "src/app/CommandLine.h"

namespace engine {
class Renderer;
class SdlInputSource;
class SdlRenderer;
class UIDrawer;
}  // namespace engine

namespace ZemraGame {

class ScriptPlayer;
namespace Bot {
class AutoPlayer;
}

class GameRuntime {
public:
    explicit GameRuntime(CommandLine options);
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    // Sets up every backend; false with a one-line `error` when an input (the script) is bad.
    bool Start(std::string& error);
    // Runs frames until quit or the frame/time limit; returns the exit code.
    int Run();
    // Quit notice, saves, and the backends closed in order.
    void Shutdown();
    // The exit status of a run that ended with `runCode`: a headless run whose last save failed
    // fails too, so a script or a test run cannot take lost progress for success; so does a run
    // with a screenshot, trace or report that could not be written (each failure was printed).
    int ExitCode(int runCode) const;
    static constexpr int kSaveFailedExit = 1;
    static constexpr int kWriteFailedExit = 1;

    const std::filesystem::path& assets() const { return assets_; }
    bool windowed() const { return windowed_; }

private:
    void OpenRenderer();
    void StartScript(std::string& error, bool& ok);
    // --autoplay (see GameRuntimeBot.cpp).
    void StartBot(std::string& error, bool& ok);
    void PumpWindowEvents();
    void RenderStage();
    // Told whatever the log switch says: the run's own output failed.
    void WriteFailed(const std::string& what, const std::string& why);

    CommandLine options_;
    std::filesystem::path assets_;
    bool windowed_ = false;
    bool minimized_ = false;
    size_t panelsShown_ = 0;  // developer panels open at the last presented frame
    std::unique_ptr<engine::Renderer> renderer_;
    // renderer_, when it is a GL window's (device resets, a lost context); null when the window
    // draws in memory.
    engine::SdlRenderer* window_ = nullptr;
    std::unique_ptr<engine::UIDrawer> drawer_;
    std::unique_ptr<engine::SdlInputSource> sdlInput_;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<Bot::AutoPlayer> bot_;
    std::optional<std::filesystem::path> pendingShot_;
    std::shared_ptr<std::ofstream> report_;  // --report
    bool writeFailed_ = false;
    bool shutDown_ = false;
    bool saveFailed_ = false;
};

}  // namespace ZemraGame
