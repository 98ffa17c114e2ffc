#pragma once
// Lets the first scene's template place the game manager:
//   {"type": "GameManager", "version": "0.1.0", "channel": "Google", "buildType": "Release"}
namespace ZemraGame {

void RegisterAppComponents();

}  // namespace ZemraGame
