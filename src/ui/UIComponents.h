#pragma once
// Lets templates name the window framework's components:
//   {"type": "UIManager", "shakeEffect": "img_Flash", "windowLayers": ["Layer0", … "Layer4"]}
//   {"type": "GenericWindow", "_mainObj": "Main", "_maskObj": "Mask", "layer": 2, "isShowAudio": true}
//   {"type": "SelfAdaptionHelper", "value": 0.5, "height": 1920}
// Object fields are paths below the component's object, resolved when the tree is built.
namespace ZemraGame {

void RegisterUIComponents();

}  // namespace ZemraGame
