/*
 * Puts a localized text and its matching font on a label, filling in one optional argument.
 */
#include "src/screens/MapText.h"

#include <string_view>

#include "engine/ui/Text.h"
#include "src/app/GameManager.h"

namespace ZemraGame {

void MapText::Set(engine::Text* text, int32_t id, const std::optional<std::string>& arg) {
    if (text == nullptr) return;
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) {
        text->SetText(std::to_string(id));
        return;
    }
    auto [out, font] = gm->GetLocalizationText(id);
    static constexpr std::string_view kSlot = "{0}";
    // The search resumes behind the inserted text, so an argument that itself contains "{0}"
    // cannot make the loop endless.
    if (arg)
        for (size_t at = out.find(kSlot); at != std::string::npos; at = out.find(kSlot, at + arg->size()))
            out.replace(at, kSlot.size(), *arg);
    text->SetText(std::move(out));
    text->fontIndex = font;
}

}  // namespace ZemraGame
