#pragma once
// Registrations of the windows above the game screen, one function per family of windows.
namespace ZemraGame {

// Win, out-of-shots and fail windows.
void RegisterEndWindowsComponents();
// Level map and level info.
void RegisterMapComponents();
// Tool purchase, free gold and the new-bubble introduction.
void RegisterShopComponents();
// Settings windows and the button press effect.
void RegisterSettingsComponents();
// The satisfaction survey and its stars.
void RegisterDevComponents();
// The advert-not-ready window.
void RegisterAdsComponents();

}  // namespace ZemraGame
