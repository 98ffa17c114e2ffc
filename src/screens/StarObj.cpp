/*
 * Runs one score-bar star through a timed chain: Show() places the flying star and starts a
 * sequence that calls Fly() and later Settle(), while the end of Fly()'s scale tween calls Land().
 * isShow is the shared gate, as each of these three steps returns at once when Hide() has cleared
 * it. The sequence and both tweens are kept as handles so that StopAll() can end them together
 * before a restart or a hide.
 */
#include "src/screens/StarObj.h"

#include <string_view>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenFactory.h"
#include "src/app/GameManager.h"

namespace ZemraGame {

namespace {

constexpr int kTrack = 1;
constexpr int kStarSound = 23;

void SetShown(engine::GameObject* obj, bool shown) {
    if (obj != nullptr) obj->SetActive(shown);
}

// The star's pieces are split over several rigs; every one holding the clip plays it.
void PlayOnRigs(engine::GameObject* root, std::string_view clip, bool queue) {
    if (root == nullptr) return;
    std::vector<engine::SkeletonGraphic*> rigs;
    root->GetComponentsInChildren(rigs, true);
    for (auto* rig : rigs) {
        auto& state = rig->AnimationState();
        if (!state.HasClip(clip)) continue;
        // Queued, the clip waits behind whatever the track is playing; otherwise it replaces that
        // at once.
        if (queue)
            state.AddAnimation(kTrack, clip, false, 0.f);
        else
            state.SetAnimation(kTrack, clip, false);
    }
}

}  // namespace

// A copy starts hidden and without tweens, so it never inherits a half-played sequence.
StarObj::StarObj(const StarObj& other)
    : Cloneable(other),
      startAni(other.startAni),
      obj_Effect(other.obj_Effect),
      normalStar(other.normalStar),
      trans_PosStar(other.trans_PosStar),
      isShow(false),
      pendingStartAni(other.pendingStartAni),
      pendingEffect(other.pendingEffect),
      pendingNormalStar(other.pendingNormalStar),
      pendingPosStar(other.pendingPosStar) {}

void StarObj::Awake() {
    // A field that is already set wins over its path, and an empty path leaves the field as it is.
    auto resolve = [this](engine::GameObject*& field, const std::string& path) {
        if (field == nullptr && !path.empty()) field = gameObject()->Find(path);
    };
    resolve(startAni, pendingStartAni);
    resolve(obj_Effect, pendingEffect);
    resolve(normalStar, pendingNormalStar);
    resolve(trans_PosStar, pendingPosStar);
}

// The copied pointers still refer to the source's objects; the map swaps them for the clone's
// counterparts.
void StarObj::OnCloned(const engine::CloneMap& map) {
    startAni = engine::Remap(map, startAni);
    obj_Effect = engine::Remap(map, obj_Effect);
    normalStar = engine::Remap(map, normalStar);
    trans_PosStar = engine::Remap(map, trans_PosStar);
}

void StarObj::Show() {
    if (GameManager* gm = GameManager::Instance()) gm->PlayAudio(kStarSound);
    StopAll();
    isShow = true;
    if (normalStar != nullptr) {
        if (trans_PosStar != nullptr)
            normalStar->transform().SetPosition(trans_PosStar->transform().position());
        normalStar->transform().SetLocalScale({2.f, 2.f, 2.f});
        normalStar->SetActive(true);
        PlayOnRigs(normalStar, "play2", true);
    }
    // Counted from Show(), Fly() runs at 1.0 s, the flight ends at 1.6 s and Settle() runs at 3.7
    // s, which leaves 2.1 s for the burst.
    seq_ = engine::DOSequence();
    seq_.AppendInterval(kWaitBeforeFlight)
        .AppendCallback([this] { Fly(); })
        .AppendInterval(kBurstTime)
        .AppendCallback([this] { Settle(); })
        .SetLink(gameObject());
}

void StarObj::Fly() {
    if (!isShow || normalStar == nullptr) return;
    if (startAni != nullptr)
        move_ = engine::DOMove(normalStar->transform(), startAni->transform().position(), kFlightTime);
    // Landing hangs on the scale tween, not on the move, so it still happens when there is no
    // startAni to fly to.
    scale_ = engine::DOScale(normalStar->transform(), 1.f, kFlightTime).OnComplete([this] { Land(); });
}

void StarObj::Land() {
    if (!isShow) return;
    SetShown(normalStar, false);
    SetShown(startAni, true);
    PlayOnRigs(startAni, "play1", false);
}

void StarObj::Settle() {
    if (!isShow) return;
    SetShown(obj_Effect, true);
    SetShown(startAni, false);
}

void StarObj::Hide() {
    isShow = false;
    // A restart mid-sequence must not let a stale step bring the star back.
    StopAll();
    SetShown(normalStar, false);
    SetShown(startAni, false);
    SetShown(obj_Effect, false);
}

void StarObj::StopAll() {
    seq_.Kill();
    move_.Kill();
    scale_.Kill();
}

}  // namespace ZemraGame
