#pragma once
// Lets templates name the input components:
//   {"type": "RaycastTarget"}
//   {"type": "Button", "interactable": true}
//   {"type": "Slider", "direction": "LeftToRight", "minValue": 0, "maxValue": 1, "value": 0,
//    "interactable": true, "fillRect": "Fill Area/Fill", "handleRect": "Handle Area/Handle"}
//   {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
//    "movementType": "Elastic", "elasticity": 0.1, "inertia": true, "decelerationRate": 0.135,
//    "scrollSensitivity": 60}
//   {"type": "InputField", "text": "", "characterLimit": 0, "interactable": true,
//    "textComponent": "Text", "placeholder": "Placeholder"}
// Object fields are paths below the component's object. Fields of the wrong kind keep their defaults.
namespace engine {

void RegisterInputComponents();

}  // namespace engine
