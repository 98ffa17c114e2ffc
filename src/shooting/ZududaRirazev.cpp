/*
 * Keeps the two pointers it is built with and answers the turn calls without changing any state.
 * Only GetRocketLightBubble uses one of them, reading the list held by ui; callbacks passed to the
 * other methods are not run.
 */
#include "src/shooting/ZududaRirazev.h"

#include "src/shooting/ZozeroDederizOzavizizazAV.h"

namespace ZemraGame::Games {

// Takes the game first and the ui second, and checks neither for null.
ZududaRirazev::ZududaRirazev(BubbleGame* g, ZozeroDederizOzavizizazAV* u) : ui(u), game(g) {}
ZududaRirazev::~ZududaRirazev() = default;
void ZududaRirazev::NewGameGenerateShootBubble(const std::vector<int32_t>&, int32_t, int32_t) {}
// Always null, so callers must test the result before using it.
Bubble* ZududaRirazev::GetNewBubble() { return nullptr; }
void ZududaRirazev::AddStepCount(int32_t, int32_t) {}
void ZududaRirazev::OnBubbleShoot(const ShootInfo&) {}
void ZududaRirazev::OnShootFinish(bool) {}
void ZududaRirazev::CheckNormalBubbleIsMatch(bool) {}
// The body ends at once without calling its callback, so no later step may depend on that call.
engine::Routine ZududaRirazev::NormalShootBoomBubbles(BubbleUtils::RingMap, std::function<void()>, BubbleBaseType, float) { co_return; }
engine::Routine ZududaRirazev::BubbleFailing(std::vector<BaseBubble*>, std::function<void()>, float) { co_return; }
void ZududaRirazev::AddDisAppearScore(const std::vector<BaseBubble*>&, ShootType) {}
void ZududaRirazev::AddDisAppearScoreCount(int32_t, ShootType) {}
void ZududaRirazev::AddFallingScore(int32_t) {}
void ZududaRirazev::AddReduceBubbleAddScore(int32_t) {}
void ZududaRirazev::EndGameTopAni(int32_t) {}
void ZududaRirazev::NextTurn() {}
void ZududaRirazev::GenerateShootBubble(std::function<void()>) {}
void ZududaRirazev::OnClickChangeBall() {}
// Returns a reference to the list inside ui, not a copy: ui must not be null and must outlive the
// use of the result.
const std::vector<BaseBubble*>& ZududaRirazev::GetRocketLightBubble() { return ui->rocketBubble; }
void ZududaRirazev::ChechFallingBubble() {}
void ZududaRirazev::OnFlashShooterEnd() {}
void ZududaRirazev::ResolveBomb() {}
void ZududaRirazev::ResolveThunder() {}
void ZududaRirazev::ResolveRainBow() {}
void ZududaRirazev::ResolveRocket() {}
void ZududaRirazev::SpreadWaterAndIce() {}

}  // namespace ZemraGame::Games
