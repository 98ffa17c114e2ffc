/*
 * Binds one star's button to a callback and an index and shows or hides its picture. A click only
 * runs the callback and leaves the picture as it is, so lighting the stars is left to whoever
 * passed the callback to Init.
 */
#include "src/screens/EvaluateStar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame {

using VexoTool::Utils::ExtensionTool;

void EvaluateStar::Awake() {
    image_Lit = paths.Object(*this, "image_Liang");
    if (image_Lit == nullptr && gameObject() != nullptr) image_Lit = gameObject()->Find("image_Liang");
    btn_Star = paths.Get<engine::Button>(*this, "btn_Star");
    if (btn_Star == nullptr && gameObject() != nullptr)
        btn_Star = gameObject()->GetComponent<engine::Button>();
}

void EvaluateStar::Init(std::function<void(int32_t)> onClickIndex, int32_t starIndex) {
    index = starIndex;
    if (btn_Star != nullptr) {
        btn_Star->onClick.RemoveAllListeners();
        // The index is captured by value, so a later change to the field does not alter what this
        // listener reports.
        btn_Star->onClick.AddListener([onClickIndex = std::move(onClickIndex), starIndex] {
            if (onClickIndex) onClickIndex(starIndex);
        });
    }
    SetStarState(false);
}

void EvaluateStar::SetStarState(bool isShow) {
    if (isShow)
        ExtensionTool::Show(image_Lit);
    else
        ExtensionTool::Hide(image_Lit);
}

bool EvaluateStar::IsLit() const {
    return image_Lit != nullptr && image_Lit->activeSelf();
}

}  // namespace ZemraGame
