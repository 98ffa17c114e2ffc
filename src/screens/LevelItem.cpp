/*
 * Puts one level's state on a map button and opens that level's info window on a tap. Flash copies
 * the configuration, current level and result into fields, and both IsLocked and OnClickOpenGame
 * answer from those copies, so a changed save shows after the next Flash. Bind has to come first,
 * or Flash has no objects to switch.
 */
#include "src/screens/LevelItem.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ads/SDKManager.h"
#include "src/screens/LevelMapData.h"
#include "src/ui/ExtensionTool.h"
#include "src/ui/UIManager.h"

namespace ZemraGame {

using VexoTool::Utils::ExtensionTool;

void LevelItem::Bind() {
    state_Hard = paths.Object(*this, "state_Hard");
    state_Now = paths.Object(*this, "state_Now");
    state_Now2 = paths.Object(*this, "state_Now2");
    state_Normal = paths.Object(*this, "state_Normal");
    state_Lock = paths.Object(*this, "state_Lock");
    btn_OnClick = paths.Get<engine::Button>(*this, "btn_OnClick");
    txt_LevelID = paths.Get<engine::Text>(*this, "txt_LevelID");
    obj_Stars = paths.Object(*this, "obj_Stars");
    for (size_t i = 0; i < stars.size(); ++i)
        stars[i] = paths.Object(*this, "stars[" + std::to_string(i) + "]");
}

void LevelItem::Flash(int32_t id) {
    levelID = id;
    if (txt_LevelID != nullptr) txt_LevelID->SetText(std::to_string(id));
    levelCFG = LevelMapData::LevelCFG(id);
    nowPlayLevel = LevelMapData::NowPlayLevel();
    const BubbleLevelDataAsset* results = LevelMapData::LevelResults();
    const BubbleLevelDataInfo* info = results != nullptr ? results->CheckLevelInfoIsExist(id) : nullptr;
    // Without a stored result the field gets a zeroed record for this id, so nothing of the
    // previously shown level remains.
    levelInfo = info != nullptr ? *info : BubbleLevelDataInfo(id, 0, 0);
    starCount = info != nullptr ? info->nowStar : 0;

    // The button is reused for other levels, so the old marks go off before the right ones go on.
    for (engine::GameObject* mark : {state_Hard, state_Now, state_Now2, state_Normal, state_Lock, obj_Stars})
        ExtensionTool::Hide(mark);
    for (engine::GameObject* star : stars)
        ExtensionTool::Hide(star);

    // With nowPlayLevel 7, level 8 is locked, level 7 shows both state_Now marks and level 6 shows
    // the hard or normal one.
    if (IsLocked()) {
        ExtensionTool::Show(state_Lock);
    } else {
        ExtensionTool::Show(obj_Stars);
        if (levelID == nowPlayLevel) {
            ExtensionTool::Show(state_Now);
            ExtensionTool::Show(state_Now2);
        } else {
            ExtensionTool::Show(levelCFG.isHard ? state_Hard : state_Normal);
        }
    }
    // Limits the index to the three star objects: a count of 5 lights 3, a negative one none.
    const int32_t shown = std::clamp<int32_t>(starCount, 0, static_cast<int32_t>(stars.size()));
    for (int32_t i = 0; i < shown; ++i)
        ExtensionTool::Show(stars[static_cast<size_t>(i)]);
}

void LevelItem::OnClickOpenGame() {
    if (IsLocked()) return;
    if (SDKManager* sdk = LevelMapData::SDK())
        sdk->LogClickEventWithPage("home", "content", "level", {{"level", levelID}});
    if (UIManager* ui = UIManager::Instance())
        if (WindowBase* info = ui->GetBubbleLevelChooseInfoWindow())
            info->OpenWindow({levelID, levelCFG.isHard, levelCFG.setlevelShootCount, starCount});
}

}  // namespace ZemraGame
