#include "engine/anim/AnimComponents.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Timeline.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

namespace {

using nlohmann::json;

template <class T>
void Read(const json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (it->is_number()) out = it->get<T>();
    } else {
        if (it->is_string()) out = it->get<T>();
    }
}

void ReadColor(const json& j, const char* key, Color& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 3) return;
    float c[4] = {out.r, out.g, out.b, out.a};
    for (size_t i = 0; i < 4 && i < it->size(); ++i)
        if ((*it)[i].is_number()) c[i] = (*it)[i].get<float>();
    out = {c[0], c[1], c[2], c[3]};
}

std::shared_ptr<const ClipSet> ClipsOf(const json& j) {
    auto it = j.find("clips");
    return it == j.end() ? nullptr : ReadClipSet(*it);
}

}  // namespace

std::shared_ptr<const ClipSet> ReadClipSet(const json& list) {
    if (!list.is_array()) return nullptr;
    auto set = std::make_shared<ClipSet>();
    for (const auto& c : list)
        if (auto clip = AnimationClip::FromJson(c); clip && !clip->name.empty())
            set->emplace(clip->name, *clip);
    return set;
}

void RegisterAnimComponents() {
    auto& r = ComponentRegistry::Instance();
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
