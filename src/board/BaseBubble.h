#pragma once
// The record every bubble piece carries for the board rules: serial number, board cell and the
// kind codes of its three layers, with the cover steps the rules apply. The on-screen piece
// derives from it and overrides the record operations to redraw after calling them here.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "src/board/BoardGeometry.h"
#include "src/board/BubbleBaseType.h"
#include "src/ui/PoolElement.h"

namespace ZemraGame::Games {

class BaseBubble : public engine::Cloneable<BaseBubble, VexoTool::Utils::PoolElement> {
public:
    int32_t BubbleID = 0;
    bool isSetID = false;
    // The board cell; written by whoever stores the piece in the grid.
    int32_t row = 0;
    int32_t column = 0;
    BubbleBaseType bubbleBaseType1 = BubbleBaseType::None;  // kind
    BubbleBaseType bubbleBaseType2 = BubbleBaseType::None;  // second colour or snipe target
    BubbleBaseType bubbleBaseType4 = BubbleBaseType::None;  // cover
    // Collider radii in board units; the piece with a collider applies them.
    float normalCircleRadius = BoardGeometry::kBubbleRadius;
    float checkCircleRadius = BoardGeometry::kBubbleRadius;

    // Gives the serial number once: false on the first call (stored), true afterwards (ignored).
    virtual bool SetBubbleID(int32_t id);
    // Layers 1, 2 and 4; the layout's third code has no layer and is dropped.
    virtual void SetSprite(BubbleBaseType type1, BubbleBaseType type2, BubbleBaseType type3,
                           BubbleBaseType type4);
    virtual void SetTypeOneSprite(BubbleBaseType type1);
    // Replaces whatever cover the bubble had.
    virtual void SpreadBubble(BubbleBaseType type);
    bool GetIsCanDisappearBuff() const { return bubbleBaseType4 == BubbleBaseType::None; }
    // Strips one cover step; true when the bubble itself may now leave the board.
    virtual bool DisappearBuff();
    // The same cover step, for pops that do not need the answer.
    virtual void DisappearBuffAndShowAni();

    // Hooks of the on-screen piece; the bare record has nothing to show or collide.
    virtual void Init() {}
    virtual void SetLight(bool /*isLight*/) {}
    virtual void SetNormalCircleRadius() {}
    virtual void SetCheckCircleRadius() {}

    // 1 when both pieces carry the same serial number, else -1.
    virtual int Compare(const BaseBubble* x, const BaseBubble* y) const;

    std::string ToString() const;

protected:
    // Applies one cover step to layer 4; false for a value that is not a cover.
    bool StepCover();
};

}  // namespace ZemraGame::Games
