/*
 * Turns the parsed command line into a running game and takes it down again. Start sets up
 * content, renderer, sound, input and the frame loop's hooks, then hands over to the gallery or
 * the first scene; Run drives the frames, and Shutdown closes things in an order their
 * dependencies dictate. Failures to write or save are only remembered as flags on the way, and
 * ExitCode reads them, so it gives the full answer only after Shutdown. Whether a window really
 * opened (windowed_) decides the clock, the sound, the event pump and how frames are drawn.
 */
#include "src/app/GameRuntime.h"

#include "src/bot/AutoPlayer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Scene.h"
#include "engine/native/DesktopAds.h"
#include "engine/native/DesktopAnalytics.h"
#include "engine/native/DesktopDeviceTool.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WallClock.h"
#include "engine/render/DesignCanvas.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SurfaceRenderer.h"
#include "engine/render/WindowBackend.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"
#include "engine/time/Trace.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SdlInputSource.h"
#include "engine/ui/UIDrawer.h"
#include "src/ads/AdsManager.h"
#include "src/app/AssetsFolder.h"
#include "src/app/Gallery.h"
#include "src/app/GameComponents.h"
#include "src/app/GameManager.h"
#include "src/app/GameStart.h"
#include "src/app/InputScript.h"
#include "src/app/PrintableText.h"
#include "src/app/ScriptPlayer.h"

namespace ZemraGame {

GameRuntime::GameRuntime(CommandLine options) : options_(std::move(options)) {}

// Covers a Start that failed halfway as well; after an explicit Shutdown the second call returns
// at once.
GameRuntime::~GameRuntime() {
    Shutdown();
}

// The run goes on after a failed write: the message comes out now, and the flag, which is never
// lowered, lets ExitCode report it at the end.
void GameRuntime::WriteFailed(const std::string& what, const std::string& why) {
    engine::Log::Alert(engine::LogLevel::Error, what + " not written: " + PrintableExcerpt(why, 240));
    writeFailed_ = true;
}

// On false, whatever was already set up stays as it is until Shutdown releases it.
bool GameRuntime::Start(std::string& error) {
    // A folder where a file is to be written is a typing mistake; better said before the run.
    std::error_code ec;
    // With an error code, is_directory answers false instead of throwing, so a file that does not
    // exist yet passes.
    if (!options_.screenshotFile.empty() && std::filesystem::is_directory(options_.screenshotFile, ec)) {
        error = "bad value for --screenshot: " + PrintableExcerpt(options_.screenshotFile, 240) +
                " is a folder, not a file";
        return false;
    }

    // Physics, ray casts and the aim work in world units of 100 canvas units.
    engine::DesignSpace::SetWorldPerDesign(0.01f);
    assets_ = FindAssetsFolder();
    auto& content = engine::ContentSystem::Instance();
    content.SetRoot(assets_);
    content.AttachToFrameLoop();
    engine::SpriteLibrary::Instance().AddSearchFolder(assets_ / "sprites");

    // Must come before the clock, sound, device tool and hooks below: they read windowed_, which
    // stays false when no window could be opened even though one was wanted.
    OpenRenderer();
    // Headless, the calendar follows the simulated clock (1/60 s a frame), so advert pacing and
    // absences do not depend on how fast the machine runs the frames.
    if (!windowed_) engine::WallClock::Simulate([] { return engine::Time::frameCount() / 60.0; });
    engine::AudioDevice::Instance().Init(!windowed_);
    engine::AudioDevice::Instance().clips().AddSearchFolder(assets_ / "audio");

    // The desktop stand-ins of the device's native components, reached by class name.
    engine::DesktopDeviceTool::Register(!windowed_);
    engine::DesktopAnalytics::Register();
    // An advert mode that does not parse falls back to Fill.
    engine::DesktopAds::Register(
        engine::DesktopAds::ParseMode(options_.ads).value_or(engine::DesktopAds::Mode::Fill),
        AdsBridge::AdsManager::kObjectName);
    engine::EventSystem::Instance().Install();
    engine::TweenManager::Instance().AttachToFrameLoop();
    engine::PhysicsWorld::Instance().AttachToFrameLoop();
    auto& loop = engine::FrameLoop::Instance();
    // Both hooks capture this object, so it has to outlive the frames the loop runs. Headless
    // there is no window, hence no events to pump.
    if (windowed_) loop.AddHook(engine::FrameStage::Input, [this] { PumpWindowEvents(); });
    loop.AddHook(engine::FrameStage::Render, [this] { RenderStage(); });

    RegisterGameComponents();

    if (!options_.traceFile.empty() && !engine::Trace::Open(options_.traceFile)) {
        error = "cannot write the trace file " + PrintableExcerpt(options_.traceFile, 240);
        return false;
    }

    // StartScript and StartBot leave ok alone when their option is absent, so it must begin true.
    // The bot is skipped after a bad script, which keeps the script's message in error.
    bool ok = true;
    StartScript(error, ok);
    if (ok) StartBot(error, ok);
    if (!ok) return false;
    // The gallery takes the place of the game: the first scene is not started and the launch
    // options below are not used.
    if (options_.gallery) {
        BuildGallery(assets_ / "prefabs");
        return true;
    }
    LaunchOptions launch;
    launch.playTestLevel = options_.level;
    launch.contentUrl = options_.contentUrl;
    launch.ads = options_.ads;
    launch.headless = options_.headless;
    return GameStart::Run(launch, error);
}

// Tries up to three ways in turn: a window drawn in memory if that backend is chosen, a GL window,
// and last the offscreen renderer. windowed_ turns true only once a window exists.
void GameRuntime::OpenRenderer() {
    drawer_ = std::make_unique<engine::UIDrawer>();
    if (!options_.headless) {
        engine::SdlRenderer::Options window;
        if (options_.window) {
            window.width = options_.window->first;
            window.height = options_.window->second;
        }
        window.fullscreen = options_.fullscreen;
        std::unique_ptr<engine::Renderer> opened;
        SDL_Window* sdlWindow = nullptr;
        // Without a GPU, GL would rasterize on the CPU: drawing in memory costs less.
        if (engine::ChooseWindowBackend() == engine::WindowBackend::Memory) {
            engine::Log::Debug("Window: drawn in memory (ZR_RENDERER=gl for the GL window)");
            if (auto surface = engine::SurfaceRenderer::Create(window)) {
                sdlWindow = surface->window();
                opened = std::move(surface);
            }
        }
        // Also reached when the in-memory window was chosen but could not be created.
        if (!opened) {
            engine::Log::Debug("Window: drawn with GL (ZR_RENDERER=memory to draw in memory)");
            if (auto sdl = engine::SdlRenderer::Create(window)) {
                sdlWindow = sdl->window();
                window_ = sdl.get();
                opened = std::move(sdl);
            }
        }
        if (opened) {
            int w = 0, h = 0;
            // The size is asked back from SDL because a fullscreen or adjusted window need not
            // have the size requested.
            SDL_GetWindowSize(sdlWindow, &w, &h);
            engine::Screen::SetSize(w, h);
            // The input source keeps this plain pointer to turn window pixels into design
            // coordinates. Moving the owner into renderer_ does not move the object, and Shutdown
            // drops sdlInput_ before renderer_, so the pointer stays good.
            const engine::Renderer* raw = opened.get();
            sdlInput_ = std::make_unique<engine::SdlInputSource>(
                engine::EventSystem::Instance().queue(),
                [raw](float px, float py) {
                    return raw->letterbox().WindowToDesign({px, py});
                },
                w, h);
            SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
            renderer_ = std::move(opened);
            windowed_ = true;
            return;
        }
        engine::Log::Warning("no window could be opened; running headless");
        engine::Application::SetHeadless(true);
    }
    // Headless: pictures are drawn only for screenshots, at the design size unless --window asks
    // for another screen shape (to see the layout on other phones).
    int w = engine::kDesignWidth, h = engine::kDesignHeight;
    // Screen and picture share one size: a request for 800 by 600 lays out and draws at 800 by
    // 600.
    if (options_.window) {
        w = options_.window->first;
        h = options_.window->second;
    }
    engine::Screen::SetSize(w, h);
    renderer_ = std::make_unique<engine::SoftwareRenderer>(w, h);
}

// Parses the whole script before the first frame, so a bad one stops the start instead of the run.
void GameRuntime::StartScript(std::string& error, bool& ok) {
    if (options_.scriptFile.empty()) return;
    auto parsed = InputScript::Load(options_.scriptFile);
    if (!parsed.ok()) {
        error = parsed.error;
        ok = false;
        return;
    }
    ScriptCallbacks callbacks;
    callbacks.pause = [] { engine::SceneManager::Instance().BroadcastApplicationPause(true); };
    callbacks.resume = [] { engine::SceneManager::Instance().BroadcastApplicationPause(false); };
    // Only notes the file name; RenderStage draws the picture and clears the name, since the
    // script is ticked outside the drawing step.
    callbacks.screenshot = [this](const std::string& file) { pendingShot_ = file; };
    callbacks.quit = [] { engine::FrameLoop::Instance().RequestQuit(0); };
    script_ = std::make_unique<ScriptPlayer>(std::move(parsed.script),
                                             engine::EventSystem::Instance().queue(), std::move(callbacks));
    // Tests whether a limit was given, not its value. With one, a finished script leaves the game
    // running until the limit.
    const bool untilLimit = options_.frames || options_.seconds;
    engine::EventSystem::Instance().AddSource([this, untilLimit](engine::InputQueue&) {
        if (!script_) return;
        script_->Tick(engine::Time::unscaledDeltaTime());
        // With no frame or time limit, the run ends with its script.
        if (script_->finished() && !untilLimit) engine::FrameLoop::Instance().RequestQuit(0);
    });
}

// Empties the whole SDL queue each time. Quit, window and device events are dealt with first, then
// the developer panels may claim an event, and the game's input gets what is left.
void GameRuntime::PumpWindowEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            engine::FrameLoop::Instance().RequestQuit(0);
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                // SDL sends this for changes made by the program as well as by the user. Pointer
                // mapping, Screen and drawing must all take the new size, or clicks would land
                // beside what is shown.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (sdlInput_) sdlInput_->SetWindowSize(e.window.data1, e.window.data2);
                    engine::Screen::SetSize(e.window.data1, e.window.data2);
                    drawer_->Invalidate();
                    break;
                // Unchanged frames are normally skipped, so the drawer has to be told when the
                // window's contents may need drawing again.
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    drawer_->Invalidate();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Minimising can bring both events; the flag lets only the first one
                    // broadcast, so a second pause cannot overwrite the departure time GameScene
                    // noted.
                    if (!minimized_) engine::SceneManager::Instance().BroadcastApplicationPause(true);
                    minimized_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    // SHOWN also arrives for a newly opened window. Without the check that would
                    // broadcast a return with no departure: GameScene's departureTime is still 0,
                    // so the absence would look far longer than 30 seconds and ask for an
                    // interstitial.
                    if (minimized_) engine::SceneManager::Instance().BroadcastApplicationPause(false);
                    minimized_ = false;
                    drawer_->Invalidate();
                    break;
                default:
                    break;
            }
            continue;
        }
        // The driver lost what was drawn (targets, or textures too): draw everything again.
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            // Null when the window draws in memory; then a full redraw is enough.
            if (window_ != nullptr)
                window_->ResetDevice(e.type == SDL_RENDER_DEVICE_RESET
                                         ? engine::SdlRenderer::DeviceLoss::Textures
                                         : engine::SdlRenderer::DeviceLoss::Targets);
            drawer_->Invalidate();
            continue;
        }
        // Pointer and keys over a developer panel are the panel's.
        if (engine::ImGuiLayer::Instance().ProcessEvent(e)) continue;
        if (sdlInput_) sdlInput_->Handle(e);
    }
    // A minimised window presents nothing, so vsync no longer paces us: rest instead of spinning.
    if (minimized_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// A window is offered every frame, while headless only a requested screenshot is drawn. The
// request is cleared on both paths whatever the outcome, so a failing one is reported once and not
// retried each frame.
void GameRuntime::RenderStage() {
    if (windowed_) {
        // Developer panels draw themselves each presented frame; while one is open, every frame is,
        // and once the last one closes, one more whole frame takes its pixels away.
        const size_t panels = engine::ImGuiLayer::Instance().panelCount();
        if (panels > 0 || panelsShown_ > 0) drawer_->Invalidate();
        panelsShown_ = panels;
        bool ok = true;
        std::string why;
        if (window_ != nullptr && window_->contextLost()) {
            // Nothing can be drawn until the graphics context is back (then all of it is).
            ok = !pendingShot_;
            why = "the graphics context is lost";
        } else if (!minimized_) {
            drawer_->Present(*renderer_, pendingShot_, ok, &why);
        }
        if (!ok && pendingShot_) WriteFailed("screenshot", why);
        pendingShot_.reset();
        return;
    }
    if (!pendingShot_) return;
    std::string why;
    if (!drawer_->RenderFrame(*renderer_, pendingShot_, &why)) WriteFailed("screenshot", why);
    pendingShot_.reset();
}

int GameRuntime::Run() {
    engine::FrameLoop::RunOptions run;
    run.simulatedClock = !windowed_;
    // A window waits for its events rather than sleeping blind, so input is handled as it comes.
    if (windowed_)
        run.waitUntil = [](std::chrono::steady_clock::time_point deadline) {
            // With 7.6 ms left, ms is 7: SDL waits up to 7 ms for an event and sleep_until covers
            // the rest. An event ends the wait early, and the null argument leaves it in the queue
            // for PumpWindowEvents.
            const auto left = deadline - std::chrono::steady_clock::now();
            const int ms =
                static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
            if (ms <= 0 || SDL_WaitEventTimeout(nullptr, ms) == 0) std::this_thread::sleep_until(deadline);
        };
    if (options_.frames) run.maxFrames = *options_.frames;
    if (options_.seconds) run.maxSeconds = *options_.seconds;
    // Real time, not the loop's clock, so a headless run shows how fast the machine got through
    // its simulated frames.
    const auto started = std::chrono::steady_clock::now();
    int code = engine::FrameLoop::Instance().Run(run);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const long frames = engine::Time::frameCount();
    engine::Log::Debug("ran " + std::to_string(frames) + " frames in " + std::to_string(wall) + " s (" +
                       std::to_string(wall > 0.0 ? frames / wall : 0.0) + " frames per second)");
    if (windowed_)
        engine::Log::Debug("presented " + std::to_string(drawer_->presentedFrames()) + " frames, " +
                           std::to_string(drawer_->skippedFrames()) + " unchanged frames kept");
    // --screenshot: the state after the last frame.
    std::string why;
    if (!options_.screenshotFile.empty() && !drawer_->RenderFrame(*renderer_, options_.screenshotFile, &why))
        WriteFailed("screenshot", why);
    return code;
}

// Call it after Shutdown, which settles saveFailed_ and closes the trace. A nonzero runCode passes
// through unchanged, and a failed save counts only headless.
int GameRuntime::ExitCode(int runCode) const {
    if (runCode == 0 && saveFailed_ && !windowed_) return kSaveFailedExit;
    if (runCode == 0 && writeFailed_) return kWriteFailedExit;
    return runCode;
}

// The order matters: the quit notice needs living scenes, and the input source, renderer and SDL
// go last, each before what it relies on.
void GameRuntime::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    // Quitting goes through the application's quit notice, so progress is saved.
    engine::SceneManager::Instance().BroadcastApplicationQuit();
    // Read after the quit notice has had its chance to save and before the scenes are reset. The
    // manager may be missing, as after a failed start or in the gallery.
    if (const GameManager* gm = GameManager::Instance())
        if (const DataManager* data = gm->GetDataManager()) saveFailed_ = data->LastSaveFailed();
    engine::Preferences::Save();
    engine::ContentSystem::Instance().FinishRun();
    // Routines and tweens stop before the scenes go, so none is left to act on objects that no
    // longer exist.
    engine::RoutineRunner::Instance().Clear();
    engine::TweenManager::Instance().KillAll();
    engine::SceneManager::Instance().Reset();
    engine::AudioDevice::Instance().Shutdown();
    if (std::string why; !engine::Trace::Close(&why)) WriteFailed("trace", why);
    report_.reset();
    engine::WallClock::UseSystemClock();
    script_.reset();
    bot_.reset();
    sdlInput_.reset();
    window_ = nullptr;
    renderer_.reset();
    if (windowed_) SDL_Quit();
}

}  // namespace ZemraGame
