#pragma once
// Every component type the game's templates name, registered once for the runtime and the tests.
namespace ZemraGame {

void RegisterGameComponents();

}  // namespace ZemraGame
