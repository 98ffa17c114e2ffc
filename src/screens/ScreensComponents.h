#pragma once
// Lets templates name the score display's components:
//   {"type": "StarObj", "startAni": "startAni", "obj_Effect": "obj_Effect",
//    "normalStar": "normalStar", "trans_PosStar": "trans_PosStar"}
//   {"type": "ScoreAndProgressUI", "img_Star": ["Star1", "Star2", "Star3"],
//    "image_Progress": "Ui_ProgressFill", "txt_Score": "txt_Score"}
//   {"type": "ToolObj", "toolType": "Bomb", "obj_Click": ".", "img_Tool": "img_Tool", …, "isLock": true}
//   {"type": "ToolControllerUI", "toolObjs": ["Tool_Bomb", "Tool_Thunder", "Tool_RainBow", "Tool_Rocket"]}
//   {"type": "GameHud", "shooterUI": "../Shooter", "groupCanvans": ".", …}
//   {"type": "GameScreen", "_mainObj": "Main", "layer": 0, "worldLocatedTrasn": [...], …}
// Object fields are paths from the component's object ("../" climbs), resolved when it wakes.
// Registering these also registers the window framework and the shooting pieces they are built of.
// A star's paths default to the names of the star template's children.
namespace ZemraGame {

void RegisterScreensComponents();

}  // namespace ZemraGame
