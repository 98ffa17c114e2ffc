/*
 * Gives the blasts empty bodies: the bubbles passed in stay untouched, the rainbow's callback is
 * not run, and the distance is 0 for any pair.
 */
#include "src/shooting/ZududaRirazev.h"

namespace ZemraGame::Games {

void ZududaRirazev::BoomBubbles(const std::vector<BaseBubble*>&) {}
void ZududaRirazev::ThunderBubbles(const std::vector<BaseBubble*>&) {}
void ZududaRirazev::RainbowBubbles(const std::vector<BaseBubble*>&, BaseBubble*, std::function<void()>) {}
int32_t ZududaRirazev::GetBubbleDisTance(const BaseBubble*, const BaseBubble*) { return 0; }
void ZududaRirazev::Blast(const std::vector<BaseBubble*>&, bool) {}

}  // namespace ZemraGame::Games
