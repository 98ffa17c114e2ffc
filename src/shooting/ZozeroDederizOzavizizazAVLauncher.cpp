/*
 * Gives the launcher methods empty bodies: setup, counts and tool clicks leave the object as it
 * was, and the getters return default values.
 */
#include "src/shooting/ZozeroDederizOzavizizazAV.h"

namespace ZemraGame::Games {

// Neither handler is stored, so nothing here calls back on a shot or a swap.
void ZozeroDederizOzavizizazAV::Init(std::function<void(const ShootInfo&)>, std::function<void()>, BubbleGame*) {}
void ZozeroDederizOzavizizazAV::NewGameInit(int32_t) {}
void ZozeroDederizOzavizizazAV::InitBubble(Bubble*, bool) {}
engine::Vector3 ZozeroDederizOzavizizazAV::GetBubbleSetPos(bool) const { return {}; }
// The path has no points, so callers must not read its first or last element.
std::vector<engine::Vector3> ZozeroDederizOzavizizazAV::GetExchangePath(bool) const { return {}; }
void ZozeroDederizOzavizizazAV::FlashBubbleColor(const std::vector<Bubble*>&) {}
void ZozeroDederizOzavizizazAV::SetReduceCount(int32_t) {}
void ZozeroDederizOzavizizazAV::InitShootType(ShootType, std::function<void()>) {}
void ZozeroDederizOzavizizazAV::OnClickTool(ToolType) {}
void ZozeroDederizOzavizizazAV::CheckIsShowTips(int32_t, ToolType) {}
void ZozeroDederizOzavizizazAV::FlashTool(ToolType) {}
void ZozeroDederizOzavizizazAV::OnCancleClickTool() {}
void ZozeroDederizOzavizizazAV::EndGameTopAni() {}

}  // namespace ZemraGame::Games
