#pragma once
// The metal pop: placed, back to its pool when its timeline ends.
#include "src/shooting/HookedBoom.h"

namespace ZemraGame::Games {

class MaterialBoom : public engine::Cloneable<MaterialBoom, HookedBoom> {};

}  // namespace ZemraGame::Games
