// The desktop's frame loop: frames paced by sleeping (or waiting for input) until each is due.
#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/time/Time.h"

namespace engine {

int FrameLoop::Run(const RunOptions& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto deadline = last;
    long frames = 0;
    double elapsed = 0.0;
    while (!quit_.load() && !options.LimitReached(frames, elapsed)) {
        float dt = options.fixedDt;
        if (!options.simulatedClock) {
            int fps = Time::targetFrameRate();
            if (fps > 0) {
                // Sleep away the rest of the frame so an idle game does not spin a core. Deadlines
                // advance by whole frames, so sleeping a little long never lowers the rate.
                const auto frameTime =
                    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
                deadline += frameTime;
                const auto now = Clock::now();
                if (now < deadline) {
                    if (options.waitUntil)
                        options.waitUntil(deadline);
                    else
                        std::this_thread::sleep_until(deadline);
                } else if (now - deadline > frameTime)
                    deadline = now;  // fell behind: start over rather than rush to catch up
            }
            auto now = Clock::now();
            dt = std::min(static_cast<float>(std::chrono::duration<double>(now - last).count()),
                          options.maxRealDt);
            last = now;
        }
        RunFrame(dt);
        ++frames;
        elapsed += dt;
    }
    return exitCode_.load();
}

}  // namespace engine
