/*
 * Defines copying for this class and gives its frame, ray and dots methods empty bodies, so
 * calling them changes no state. Methods that return a value give the same answer whatever they
 * are passed.
 */
#include "src/shooting/ZozeroDederizOzavizizazAV.h"

namespace ZemraGame::Games {

// Copies the base part, the three scales, paths and pendingAnchors. A member not listed here is
// not carried over to the copy, so a new field that clones must share has to be added to this
// list.
ZozeroDederizOzavizizazAV::ZozeroDederizOzavizizazAV(const ZozeroDederizOzavizizazAV& other)
    : engine::Cloneable<ZozeroDederizOzavizizazAV, UICLickHelper>(other),
      currentBubbleScale(other.currentBubbleScale),
      nextBubbleScale(other.nextBubbleScale),
      currentToolScale(other.currentToolScale),
      paths(other.paths),
      pendingAnchors(other.pendingAnchors) {}

void ZozeroDederizOzavizizazAV::Awake() {}
void ZozeroDederizOzavizizazAV::Update() {}
void ZozeroDederizOzavizizazAV::ColliderCheck(engine::Vector3, engine::Vector3) {}
void ZozeroDederizOzavizizazAV::DrawDotsLine() {}
void ZozeroDederizOzavizizazAV::SetBubbleLight(bool) {}
void ZozeroDederizOzavizizazAV::HideDotsAndLight() {}
void ZozeroDederizOzavizizazAV::ShowDots() {}
void ZozeroDederizOzavizizazAV::SetPointState(bool) {}
std::string ZozeroDederizOzavizizazAV::GetOtherWallName(const std::string&) { return {}; }
bool ZozeroDederizOzavizizazAV::IsCheck(float, float) { return false; }
void ZozeroDederizOzavizizazAV::ShootBubble(ShootInfo&) {}
void ZozeroDederizOzavizizazAV::UpdateAim() {}
void ZozeroDederizOzavizizazAV::NormalRay(engine::Vector3, engine::Vector3) {}
void ZozeroDederizOzavizizazAV::Bounce(engine::Vector3, engine::Vector3, const std::string&) {}
void ZozeroDederizOzavizizazAV::RocketRay(engine::Vector3, engine::Vector3) {}
// The index is not used, so no value of it can run out of range.
engine::Vector3 ZozeroDederizOzavizizazAV::AnchorWorld(size_t) const { return {}; }

}  // namespace ZemraGame::Games
