/*
 * Plays pooled pop effects in two ways. ShowBoom places an image effect that returns to the pool
 * when boomEvent fires, while the Play methods start a skeleton animation and return after a delay
 * given by the caller.
 */
#include "src/shooting/BubbleBoom.h"

#include "engine/core/GameObject.h"

namespace ZemraGame::Games {

void BubbleBoom::Awake() {
    img_Booms = paths.Get<engine::Image>(*this, "img_Booms");
    ani = paths.Get<engine::Timeline>(*this, "ani");
    boomEvent = paths.Get<BubbleBoomEvent>(*this, "boomEvent");
    skeletonGraphic = paths.Get<engine::SkeletonGraphic>(*this, "skeletonGraphic");
    // Kept because OnBoomComplete replaces the image's sprite, and ShowBoom has to put the
    // original back on reuse.
    if (img_Booms != nullptr) boomSprite_ = img_Booms->sprite;
}

void BubbleBoom::ShowBoom(engine::Vector3 pos) {
    if (boomEvent != nullptr) boomEvent->onTriggerEvent = [this] { OnBoomComplete(); };
    if (img_Booms != nullptr) {
        img_Booms->sprite = boomSprite_;
        img_Booms->SetEnabled(true);
    }
    transform().SetPosition(pos);
}

void BubbleBoom::ShowBoom(engine::Vector3 pos, float z) {
    ShowBoom(pos);
    transform().SetLocalRotationZ(z);
}

void BubbleBoom::OnBoomComplete() {
    if (img_Booms != nullptr) {
        img_Booms->sprite = sp_Empty;
        img_Booms->SetEnabled(sp_Empty != nullptr);  // no picture: draw nothing rather than a plain square
    }
    InPool(0.f);
}

// The return is scheduled right away, so the delay must cover the animation's length or it is cut
// off. isSetFirst moves the effect to the last sibling, which draws over the others.
void BubbleBoom::PlayEffect(engine::Vector3 pos, std::string_view name, float deLayInPoolTime,
                            bool isSetFirst) {
    if (skeletonGraphic != nullptr) skeletonGraphic->AnimationState().SetAnimation(1, name, false);
    transform().SetPosition(pos);
    if (isSetFirst) transform().SetAsLastSibling();
    InPool(deLayInPoolTime);
}

void BubbleBoom::PlayMoveOrRotateEffect(engine::Vector3 pos, engine::Vector3 eulerAngle,
                                        std::string_view name, float deLayInPoolTime) {
    if (skeletonGraphic != nullptr) {
        skeletonGraphic->AnimationState().SetAnimation(1, name, false);
        // Only the skeleton is turned, and only around z; the effect's root keeps its rotation.
        skeletonGraphic->transform().SetLocalRotationZ(eulerAngle.z);
    }
    transform().SetPosition(pos);
    InPool(deLayInPoolTime);
}

}  // namespace ZemraGame::Games
