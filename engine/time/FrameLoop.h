#pragma once
// The fixed order of one frame: main-thread results → input → Update → routines → tweens →
// physics → LateUpdate → render → destroyed objects freed. Systems above this layer plug
// into their stage with a hook.
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <vector>

namespace engine {

enum class FrameStage { Input, Tweens, Physics, Render, EndOfFrame, kCount };

class FrameLoop {
public:
    static FrameLoop& Instance();

    int AddHook(FrameStage stage, std::function<void()> hook);
    void RemoveHook(int id);

    // One frame lasting `unscaledDt` seconds.
    void RunFrame(float unscaledDt);

    struct RunOptions {
        bool simulatedClock = true;  // exactly fixedDt per frame, as fast as the CPU allows
        float fixedDt = 1.f / 60.f;
        long maxFrames = -1;       // stop after this many frames (-1: no limit)
        double maxSeconds = -1.0;  // stop after this much game time, unscaled (-1: no limit)
        float maxRealDt = 0.1f;    // a long stall counts as this much, so nothing jumps
        // Real clock: rests until the next frame is due; may return early (input arrived) and the
        // frame then runs at once. Empty: sleeps.
        std::function<void(std::chrono::steady_clock::time_point)> waitUntil;

        // Whether a run that has gone this far has reached its frame or game-time limit.
        bool LimitReached(long frames, double elapsed) const {
            return (maxFrames >= 0 && frames >= maxFrames) ||
                   (maxSeconds >= 0.0 && elapsed + 1e-9 >= maxSeconds);
        }
    };
    // Runs frames until a quit is requested or a limit is reached; returns the exit code.
    int Run(const RunOptions& options);

    // Thread- and signal-safe.
    void RequestQuit(int exitCode = 0);
    bool quitRequested() const { return quit_.load(); }
    void Reset();

private:
    FrameLoop() = default;
    struct Hook {
        int id;
        std::function<void()> fn;
    };
    void RunStage(FrameStage stage);

    std::array<std::vector<Hook>, static_cast<size_t>(FrameStage::kCount)> hooks_;
    int nextHook_ = 1;
    std::atomic<bool> quit_{false};
    std::atomic<int> exitCode_{0};
};

}  // namespace engine
