#pragma once
// The on-screen log overlay: the last engine log lines over everything, for testers on a device
// without a console. Lines written on worker threads are drawn on the next main-thread frame.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/Log.h"

namespace engine {
class Text;
}

namespace ZemraGame {

class DebugLogCanvas : public engine::Cloneable<DebugLogCanvas> {
public:
    static constexpr size_t kLines = 20;
    static constexpr size_t kLineChars = 160;  // longer lines are cut, so one line never fills the panel

    engine::Text* txt_Log = nullptr;
    // Child path of the text, resolved on wake.
    std::string pendingText = "txt_Log";

    DebugLogCanvas() = default;
    // A copy listens for itself once it wakes.
    DebugLogCanvas(const DebugLogCanvas& other)
        : engine::Cloneable<DebugLogCanvas>(other), txt_Log(other.txt_Log), pendingText(other.pendingText) {}
    void OnCloned(const engine::CloneMap& map) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The text the overlay shows for the lines it holds now.
    std::string Compose() const;

private:
    std::unique_ptr<engine::LogTail> tail_;
    std::uint64_t shown_ = 0;
};

}  // namespace ZemraGame
