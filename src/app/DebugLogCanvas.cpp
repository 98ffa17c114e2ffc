/*
 * Mirrors the engine's recent log lines into a text on screen. Awake finds the text and opens the
 * log tail, Update rewrites the text when the tail's revision has moved, and OnDestroy drops the
 * tail.
 */
#include "src/app/DebugLogCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace ZemraGame {

void DebugLogCanvas::OnCloned(const engine::CloneMap& map) {
    if (txt_Log == nullptr) return;
    // Points the copy at its own text instead of the original's.
    engine::GameObject* o = engine::Remap(map, txt_Log->gameObject());
    txt_Log = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
}

void DebugLogCanvas::Awake() {
    if (txt_Log == nullptr && !pendingText.empty())
        if (engine::GameObject* o = gameObject()->Find(pendingText))
            txt_Log = o->GetComponent<engine::Text>();
    // Listens while hidden too, so showing it again brings the latest lines at once.
    tail_ = std::make_unique<engine::LogTail>(kLines, kLineChars);
}

void DebugLogCanvas::Update() {
    if (tail_ == nullptr || txt_Log == nullptr) return;
    // Read before Compose fetches the lines: a line logged in between is drawn now and once more
    // next frame, not missed.
    const std::uint64_t revision = tail_->revision();
    if (revision == shown_) return;
    shown_ = revision;
    txt_Log->SetText(Compose());
}

void DebugLogCanvas::OnDestroy() {
    tail_.reset();
}

std::string DebugLogCanvas::Compose() const {
    std::string out;
    if (tail_ == nullptr) return out;
    for (const auto& line : tail_->Lines()) {
        if (!out.empty()) out += '\n';
        if (line.level == engine::LogLevel::Error)
            out += "E ";
        else if (line.level == engine::LogLevel::Warning)
            out += "W ";
        out += line.text;
    }
    return out;
}

}  // namespace ZemraGame
