#pragma once
// Content-system loaders for the two configuration assets, so that start-up loads them by name
// like any other content.
namespace ZemraGame {

void RegisterConfigLoaders();

}  // namespace ZemraGame
