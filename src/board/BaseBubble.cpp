/*
 * Keeps a bubble's serial number and layer codes, and takes its cover down one step per hit.
 * DisappearBuff and DisappearBuffAndShowAni both go through StepCover, so either kind of pop
 * changes layer 4 in the same way. Nothing here touches the grid: a caller that needs to clear the
 * cell relies on DisappearBuff's answer.
 */
#include "src/board/BaseBubble.h"

#include "engine/platform/Log.h"

namespace ZemraGame::Games {

bool BaseBubble::SetBubbleID(int32_t id) {
    if (isSetID) return true;
    isSetID = true;
    BubbleID = id;
    return false;
}

void BaseBubble::SetSprite(BubbleBaseType type1, BubbleBaseType type2, BubbleBaseType /*type3*/,
                           BubbleBaseType type4) {
    bubbleBaseType1 = type1;
    bubbleBaseType2 = type2;
    bubbleBaseType4 = type4;
}

void BaseBubble::SetTypeOneSprite(BubbleBaseType type1) {
    bubbleBaseType1 = type1;
}

void BaseBubble::SpreadBubble(BubbleBaseType type) {
    bubbleBaseType4 = type;
}

bool BaseBubble::StepCover() {
    switch (bubbleBaseType4) {
        case BubbleBaseType::None:
        case BubbleBaseType::Ice:  // ice is never stripped by a hit
            return true;
        case BubbleBaseType::Lock:
        case BubbleBaseType::Mucus:
        case BubbleBaseType::Water:
            bubbleBaseType4 = BubbleBaseType::None;
            return true;
        case BubbleBaseType::DoubleLock:
            bubbleBaseType4 = BubbleBaseType::Lock;
            return true;
        default:
            engine::Log::Error("有问题！");
            return false;
    }
}

bool BaseBubble::DisappearBuff() {
    // Read before StepCover, which may clear the cover. A Lock bubble ends this call with no cover
    // yet answers false, and leaves on the next hit; a DoubleLock needs two hits before that one.
    const bool wasUncovered = bubbleBaseType4 == BubbleBaseType::None;
    StepCover();
    // Only a bubble that had no cover leaves; a diamond never does.
    return wasUncovered && bubbleBaseType1 != BubbleBaseType::Diamond;
}

void BaseBubble::DisappearBuffAndShowAni() {
    StepCover();
}

int BaseBubble::Compare(const BaseBubble* x, const BaseBubble* y) const {
    return x != nullptr && y != nullptr && x->BubbleID == y->BubbleID ? 1 : -1;
}

std::string BaseBubble::ToString() const {
    return "BubbleID:" + std::to_string(BubbleID) + "Row:" + std::to_string(row) +
           "Column:" + std::to_string(column);
}

}  // namespace ZemraGame::Games
