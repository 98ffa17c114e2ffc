/*
 * Registers the shooting components with the component registry, each under its template type name
 * and, where its entry carries data, with a reader for it. RegisterShootingComponents is the one
 * entry point and the Read functions above it are the readers. Numbers and colours go straight
 * into the new component, while references to other objects stay as text or raw JSON in paths and
 * the pending fields, to be resolved later. A key that is absent or of the wrong kind leaves a
 * list, path or pool field as it was.
 */
#include "src/shooting/ShootingComponents.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateFields.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/shooting/BlackHole.h"
#include "src/shooting/BlackHoleBoom.h"
#include "src/shooting/BombBubble.h"
#include "src/shooting/BubbleBoom.h"
#include "src/shooting/BubbleBoomEvent.h"
#include "src/shooting/BubbleLock.h"
#include "src/shooting/BubblePointController.h"
#include "src/shooting/BubblePointObj.h"
#include "src/shooting/BubbleTrail.h"
#include "src/shooting/DiamondBubble.h"
#include "src/shooting/FireWorkBoom.h"
#include "src/shooting/MaterialBoom.h"
#include "src/shooting/RainBowBubble.h"
#include "src/shooting/RocketBubble.h"
#include "src/shooting/ShooterController.h"
#include "src/shooting/SnipeBoom.h"
#include "src/shooting/SnipeBubble.h"
#include "src/shooting/SnipeSpreadEffect.h"
#include "src/shooting/ThunderBubble.h"
#include "src/shooting/WallColliderAudio.h"
#include "src/ui/PoolManager.h"

namespace ZemraGame::Games {

namespace {

using nlohmann::json;

// Takes the base class, so one reader serves every piece type derived from Bubble. The template
// keys say "Radies" where the fields say Radius; templates must use the spelling of the keys.
void ReadPiece(Bubble& b, const json& j) {
    b.paths.Read(j);
    engine::fields::Read(j, "normalCircleRadies", b.normalCircleRadius);
    engine::fields::Read(j, "checkCircleRadies", b.checkCircleRadius);
    engine::fields::Read(j, "bubbleMoveSpeed", b.bubbleMoveSpeed);
}

// T must derive from Bubble, since the lambda passes it on as a Bubble&. A piece with fields of
// its own needs a separate reader, because these would not be read here.
template <class T>
void RegisterPiece(engine::ComponentRegistry& r, const char* name) {
    r.Register<T>(name, [](T& b, const json& j) { ReadPiece(b, j); });
}

// For components whose entry holds nothing but child paths; T needs an accessible member named
// paths with a Read(json) method.
template <class T>
void RegisterWithPaths(engine::ComponentRegistry& r, const char* name) {
    r.Register<T>(name, [](T& c, const json& j) { c.paths.Read(j); });
}

// Pools can be named in two ways: a known name from kPoolNames directly in the entry with a text
// value, or any name inside the "pools" object with an object as its value. The two forms land in
// separate maps and do not overwrite each other.
void ReadPoolManager(PoolManager& m, const json& j) {
    for (std::string_view name : PoolManager::kPoolNames) {
        auto it = j.find(name);
        if (it != j.end() && it->is_string()) m.pendingPaths[std::string(name)] = it->get<std::string>();
    }
    // A member of "pools" that is not an object is passed over: {"a": {...}, "b": 3} stores only
    // "a". The whole JSON object is kept, as its fields are not interpreted here.
    if (auto pools = j.find("pools"); pools != j.end() && pools->is_object())
        for (auto it = pools->begin(); it != pools->end(); ++it)
            if (it->is_object()) m.pendingPools[it.key()] = *it;
}

void ReadAimController(ShooterController& c, const json& j) {
    c.paths.Read(j);
    if (auto anchors = j.find("currentToNextPos"); anchors != j.end() && anchors->is_array()) {
        // Cleared only once an array is found, so an absent key keeps the anchors already there
        // while an empty array removes them. Order is kept, but an entry that is no text takes no
        // place: ["a", 5, "b"] gives two anchors, "a" then "b".
        c.pendingAnchors.clear();
        for (const json& a : *anchors)
            if (a.is_string()) c.pendingAnchors.push_back(a.get<std::string>());
    }
    engine::fields::Read(j, "currentBubbleScale", c.currentBubbleScale);
    engine::fields::Read(j, "nextBubbleScale", c.nextBubbleScale);
    engine::fields::Read(j, "currentToolScale", c.currentToolScale);
}

// A list of colours, each as [r, g, b] / [r, g, b, a] in 0..1 or as hex text; entries that do
// not read are skipped.
void ReadColorList(const json& j, const char* key, std::vector<engine::Color>& out) {
    // The same rule as for the anchors: without an array under the key the list keeps its former
    // colours, and with one it is replaced as a whole.
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    out.clear();
    for (const json& entry : *it) {
        if (entry.is_string()) {
            if (auto color = engine::fields::ParseHexColor(entry.get<std::string>())) out.push_back(*color);
        } else if (entry.is_array() && entry.size() >= 3) {
            // ReadColor looks its value up by key, so the bare array is wrapped in a one-key
            // object first. Arrays shorter than three never get here: [1, 0.5] adds nothing, [1,
            // 0.5, 0] adds one colour.
            engine::Color color;
            engine::fields::ReadColor(json{{"c", entry}}, "c", color);
            out.push_back(color);
        }
    }
}

// Plain bubbles have one colour each, while the four tools have lists.
void ReadPointController(BubblePointController& c, const json& j) {
    c.paths.Read(j);
    engine::fields::ReadColor(j, "color_RedBubble", c.color_RedBubble);
    engine::fields::ReadColor(j, "color_YellowBubble", c.color_YellowBubble);
    engine::fields::ReadColor(j, "color_BlueBubble", c.color_BlueBubble);
    engine::fields::ReadColor(j, "color_GreenBubble", c.color_GreenBubble);
    engine::fields::ReadColor(j, "color_PurpleBubble", c.color_PurpleBubble);
    engine::fields::ReadColor(j, "color_CyanBubble", c.color_CyanBubble);
    ReadColorList(j, "color_Bomb", c.color_Bomb);
    ReadColorList(j, "color_Thunder", c.color_Thunder);
    ReadColorList(j, "color_RainBow", c.color_RainBow);
    ReadColorList(j, "color_Rocket", c.color_Rocket);
}

}  // namespace

void RegisterShootingComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    // "Bubble" is the first name registered below, so its presence marks the whole set as done and
    // a repeated call changes nothing. Keep that name in the set, or the guard stops working.
    if (r.Has("Bubble")) return;
    engine::RegisterPhysicsComponents();
    RegisterPiece<Bubble>(r, "Bubble");
    RegisterPiece<BlackHole>(r, "BlackHole");
    RegisterPiece<DiamondBubble>(r, "DiamondBubble");
    RegisterPiece<SnipeBubble>(r, "SnipeBubble");
    RegisterPiece<BombBubble>(r, "BombBubble");
    RegisterPiece<ThunderBubble>(r, "ThunderBubble");
    RegisterPiece<RainBowBubble>(r, "RainBowBubble");
    RegisterPiece<RocketBubble>(r, "RocketBubble");
    RegisterWithPaths<BubbleLock>(r, "BubbleLock");
    RegisterWithPaths<BubbleBoom>(r, "BubbleBoom");
    RegisterWithPaths<BlackHoleBoom>(r, "BlackHoleBoom");
    RegisterWithPaths<MaterialBoom>(r, "MaterialBoom");
    RegisterWithPaths<SnipeBoom>(r, "SnipeBoom");
    RegisterWithPaths<SnipeSpreadEffect>(r, "SnipeSpreadEffect");
    RegisterWithPaths<FireWorkBoom>(r, "FireWorkBoom");
    RegisterWithPaths<BubbleTrail>(r, "BubbleTrail");
    // No reader is given for these two, so this code takes nothing from their entries beyond the
    // type.
    r.Register<BubbleBoomEvent>("BubbleBoomEvent");
    r.Register<WallColliderAudio>("WallColliderAudio");
    r.Register<PoolManager>("PoolManager", ReadPoolManager);
    r.Register<ShooterController>("ShooterController", ReadAimController);
    r.Register<BubblePointController>("BubblePointController", ReadPointController);
    RegisterWithPaths<BubblePointObj>(r, "BubblePointObj");
}

}  // namespace ZemraGame::Games
