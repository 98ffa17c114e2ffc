/*
 * Keeps the guide steps inert: UpdateGuides answers true on every call, and the other methods
 * change nothing.
 */
#include "src/shooting/ZozeroDederizOzavizizazAV.h"

namespace ZemraGame::Games {

bool ZozeroDederizOzavizizazAV::UpdateGuides() { return true; }
void ZozeroDederizOzavizizazAV::ShowNewGuide() {}
void ZozeroDederizOzavizizazAV::EndL1FirstStage() {}
void ZozeroDederizOzavizizazAV::EndL3Guide() {}
void ZozeroDederizOzavizizazAV::EndL4Guide() {}

}  // namespace ZemraGame::Games
