#pragma once
// The snipe pop: placed, back to its pool when its timeline ends.
#include "src/shooting/HookedBoom.h"

namespace ZemraGame::Games {

class SnipeBoom : public engine::Cloneable<SnipeBoom, HookedBoom> {};

}  // namespace ZemraGame::Games
