#pragma once
// Lets templates name the animation components:
//   {"type": "SkeletonGraphic", "clips": [clip…], "startingAnimation": "idle", "loop": true,
//    "color": [1, 1, 1, 1]}
//   {"type": "Animator", "clips": [clip…], "idle": "Idle", "triggers": {"ShakeBubble_L": "shakeL"}}
//   {"type": "Timeline", "clips": [clip…], "clip": "boom", "playOnAwake": true}
//   {"type": "TrailRenderer", "time": 0.25, "startWidth": 0.8, "endWidth": 0,
//    "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0]}
// Clips are written as AnimationClip::FromJson reads them.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationPlayer.h"

namespace engine {

void RegisterAnimComponents();
// The clips of a "clips" list; none when there are none.
std::shared_ptr<const ClipSet> ReadClipSet(const nlohmann::json& list);

}  // namespace engine
