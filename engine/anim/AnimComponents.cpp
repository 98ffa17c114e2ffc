/*
 * Registers readers that fill the animation components from JSON, each under the name used in the
 * templates. The readers that play clips build their clip set first and then copy the plain
 * settings, while the trail has settings only. RegisterAnimComponents has to run before such
 * components can be read from a template.
 */
#include "engine/anim/AnimComponents.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Timeline.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateFields.h"

namespace engine {

namespace {

using fields::Read;
using fields::ReadColor;
using nlohmann::json;

// Null means no usable list, either missing or not an array; an empty array gives an empty set
// instead.
std::shared_ptr<const ClipSet> ClipsOf(const json& j) {
    auto it = j.find("clips");
    return it == j.end() ? nullptr : ReadClipSet(*it);
}

}  // namespace

std::shared_ptr<const ClipSet> ReadClipSet(const json& list) {
    if (!list.is_array()) return nullptr;
    auto set = std::make_shared<ClipSet>();
    // Entries that cannot be read or have no name are skipped, and the rest still load.
    for (const auto& c : list)
        if (auto clip = AnimationClip::FromJson(c); clip && !clip->name.empty())
            set->emplace(clip->name, *clip);
    return set;
}

void RegisterAnimComponents() {
    auto& r = ComponentRegistry::Instance();
    // The first name stands for all four, so a repeated call does nothing.
    if (r.Has("SkeletonGraphic")) return;
    r.Register<SkeletonGraphic>("SkeletonGraphic", [](SkeletonGraphic& s, const json& j) {
        s.SetClips(ClipsOf(j));
        Read(j, "startingAnimation", s.startingAnimation);
        Read(j, "loop", s.startingLoop);
        Read(j, "timeScale", s.timeScale);
        ReadColor(j, "color", s.color);
    });
    r.Register<Animator>("Animator", [](Animator& a, const json& j) {
        a.SetClips(ClipsOf(j));
        Read(j, "idle", a.idleClip);
        Read(j, "speed", a.speed);
        // Entries whose value is not a string are passed over.
        if (auto t = j.find("triggers"); t != j.end() && t->is_object())
            for (const auto& [name, clip] : t->items())
                if (clip.is_string()) a.triggers[name] = clip.get<std::string>();
    });
    r.Register<Timeline>("Timeline", [](Timeline& t, const json& j) {
        t.SetClips(ClipsOf(j));
        Read(j, "clip", t.clip);
        Read(j, "playOnAwake", t.playOnAwake);
    });
    r.Register<TrailRenderer>("TrailRenderer", [](TrailRenderer& t, const json& j) {
        Read(j, "time", t.time);
        Read(j, "startWidth", t.startWidth);
        Read(j, "endWidth", t.endWidth);
        Read(j, "minVertexDistance", t.minVertexDistance);
        Read(j, "emitting", t.emitting);
        ReadColor(j, "startColor", t.startColor);
        ReadColor(j, "endColor", t.endColor);
    });
}

}  // namespace engine
