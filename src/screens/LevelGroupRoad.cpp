/*
 * Turns one button template into six level buttons and points them at a run of six levels. Init
 * has to run before Flash, because Flash reaches the buttons through levelItems, which Init fills.
 * Null entries are skipped, so a missing anchor or button leaves the others working.
 */
#include "src/screens/LevelGroupRoad.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/screens/LevelItem.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame {

void LevelGroupRoad::Bind() {
    rect_This = &transform();
    if (engine::GameObject* self = paths.Object(*this, "rect_This")) rect_This = &self->transform();
    levelItem = paths.Get<LevelItem>(*this, "levelItem");
    for (size_t i = 0; i < rect_LevelItemPos.size(); ++i)
        if (engine::GameObject* pos = paths.Object(*this, "rect_LevelItemPos[" + std::to_string(i) + "]"))
            rect_LevelItemPos[i] = &pos->transform();
}

void LevelGroupRoad::Init() {
    Bind();
    if (levelItem == nullptr) return;
    levelItem->Bind();
    engine::GameObject* parent = levelItem->gameObject()->parent();
    levelItems[0] = levelItem;
    // Copies first, listeners after: a copied button would keep the template's listeners.
    for (size_t i = 1; i < levelItems.size(); ++i) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*levelItem->gameObject(), parent);
        copy->SetName(levelItem->gameObject()->name() + "_" + std::to_string(i));
        copy->SetActive(true);
        levelItems[i] = copy->GetComponent<LevelItem>();
        // LevelItem's copy constructor carries over just the paths, so a copy that has not woken
        // yet has null pointers; without this Bind the next loop would find no button to listen
        // to.
        if (levelItems[i] != nullptr) levelItems[i]->Bind();
    }
    for (size_t i = 0; i < levelItems.size(); ++i) {
        LevelItem* item = levelItems[i];
        if (item == nullptr) continue;
        if (rect_LevelItemPos[i] != nullptr) item->transform().SetPosition(rect_LevelItemPos[i]->position());
        if (item->btn_OnClick != nullptr) {
            item->btn_OnClick->onClick.RemoveAllListeners();
            // The level is read at the tap, so one listener serves whatever level Flash assigns
            // later.
            item->btn_OnClick->onClick.AddListener([item] { item->OnClickOpenGame(); });
        }
    }
}

void LevelGroupRoad::Flash(int32_t dataID) {
    VexoTool::Utils::ExtensionTool::DLog("LevelGroupRoad Flash:" + std::to_string(dataID));
    dataID_ = dataID;
    // With dataID 2, button 0 gets 6 × 2 + 0 + 1 = 13 and button 5 gets 18.
    for (size_t i = 0; i < levelItems.size(); ++i)
        if (levelItems[i] != nullptr)
            levelItems[i]->Flash(kLevelCount * dataID + static_cast<int32_t>(i) + 1);
}

}  // namespace ZemraGame
