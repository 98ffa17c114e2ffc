/*
 * Fills text components with localized, formatted strings, falling back to the bare id when there
 * is no GameManager.
 */
#include "src/screens/ScreenText.h"

#include "engine/ui/Text.h"
#include "src/app/GameManager.h"

namespace ZemraGame {

void ScreenText::Set(engine::Text* text, int32_t id, std::initializer_list<std::string_view> args) {
    if (text == nullptr) return;
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) {
        text->SetText(std::to_string(id));
        return;
    }
    auto [value, font] = gm->GetLocalizationText(id);
    text->SetText(Format(std::move(value), args));
    text->fontIndex = font;
}

std::string ScreenText::Format(std::string format, std::initializer_list<std::string_view> args) {
    size_t index = 0;
    for (std::string_view arg : args) {
        std::string slot(1, '{');
        slot += std::to_string(index++);
        slot += '}';
        // The search resumes behind the inserted text, so an argument that itself contains "{0}"
        // can't loop forever. "{0}/{1}" with "3" and "5" becomes "3/5".
        for (size_t at = format.find(slot); at != std::string::npos; at = format.find(slot, at + arg.size()))
            format.replace(at, slot.size(), arg);
    }
    return format;
}

}  // namespace ZemraGame
