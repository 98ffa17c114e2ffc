#pragma once
// The game clock. The frame loop (or a test) starts each frame with BeginFrame; everything
// else reads it. Scaled time stops while the time scale is 0.
namespace engine {

class Time {
public:
    static float deltaTime() { return state().delta; }                  // scaled seconds of this frame
    static float unscaledDeltaTime() { return state().unscaledDelta; }  // real (or simulated) seconds
    static double time() { return state().time; }                       // scaled seconds since start
    static double unscaledTime() { return state().unscaledTime; }
    static float timeScale() { return state().scale; }
    static void SetTimeScale(float scale) { state().scale = scale < 0.f ? 0.f : scale; }
    static long frameCount() { return state().frames; }
    // Frames per second the loop aims for; -1 leaves it to vsync.
    static int targetFrameRate() { return state().targetFps; }
    static void SetTargetFrameRate(int fps) { state().targetFps = fps; }

    // Starts a new frame that lasts `unscaledDt` seconds.
    static void BeginFrame(float unscaledDt) {
        auto& s = state();
        s.unscaledDelta = unscaledDt;
        s.delta = unscaledDt * s.scale;
        s.unscaledTime += unscaledDt;
        s.time += s.delta;
        ++s.frames;
    }
    static void Reset() { state() = State{}; }

private:
    struct State {
        float delta = 0.f;
        float unscaledDelta = 0.f;
        double time = 0.0;
        double unscaledTime = 0.0;
        float scale = 1.f;
        long frames = 0;
        int targetFps = 60;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine
