#pragma once
// Template names of the content delivery components.
namespace ZemraGame {

void RegisterContentComponents();

}  // namespace ZemraGame
