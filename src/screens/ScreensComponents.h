#pragma once
// Lets templates name the score display's components:
//   {"type": "StarObj", "startAni": "startAni", "obj_Effect": "obj_Effect",
//    "normalStar": "normalStar", "trans_PosStar": "trans_PosStar"}
//   {"type": "ScoreAndProgressUI", "img_Star": ["Star1", "Star2", "Star3"],
//    "image_Progress": "Ui_ProgressFill", "txt_Score": "txt_Score"}
// Object fields are paths below the component's object, resolved when the tree is built.
// A star's paths default to the names of the star template's children.
namespace ZemraGame {

void RegisterScreensComponents();

}  // namespace ZemraGame
