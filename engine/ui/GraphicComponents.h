#pragma once
// Lets templates name the drawing components:
//   {"type": "Canvas", "sortingOrder": 10, "overrideSorting": true, "sortingLayerName": "UI"}
//   {"type": "CanvasGroup", "alpha": 1, "interactable": true, "blocksRaycasts": true}
//   {"type": "Image", "sprite": "Bubble_3", "color": [1, 1, 1, 1], "raycastTarget": true,
//    "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": 2, "fillClockwise": true,
//    "fillAmount": 0.5}
//   {"type": "Text", "text": "0", "fontSize": 40, "color": [1, 1, 1, 1], "alignment": "MiddleCenter",
//    "fontIndex": 0, "wrap": true, "raycastTarget": false}
//   {"type": "RectMask2D"}
//   {"type": "TrailGraphic", "sprite": "Fx_Trail", "color": [1, 1, 1, 1]}   (draws the object's
//   TrailRenderer)
// Colours are 0..1 components or "#RRGGBB" / "#RRGGBBAA". Fields of the wrong kind keep their defaults.
namespace engine {

void RegisterGraphicComponents();

}  // namespace engine
