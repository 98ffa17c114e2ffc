/*
 * Fills the named pool fields when the holder wakes. Awake first links the pools that pendingPaths
 * finds in the scene, then loads a template for each entry of pendingPools and passes it to
 * MakePool, which creates the pool object and stores it in its field. Both routes turn a name into
 * a field through Field, and templates are kept under one inactive child that TemplateHolder
 * creates on first use.
 */
#include "src/ui/PoolManager.h"

#include "engine/content/ContentSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/platform/Log.h"
#include "src/content/AssetLoader.h"

namespace ZemraGame {

// Pairs this array with kPoolNames by index, so both must keep the same order and length:
// "boom_Yellow" is entry 2 in each. Returns the field's address so that callers can assign it.
PoolManager::Pool** PoolManager::Field(std::string_view name) {
    Pool** fields[] = {&bubbleModel,
                       &boom_Red,
                       &boom_Yellow,
                       &boom_Blue,
                       &boom_Green,
                       &boom_Purple,
                       &boom_Cyan,
                       &boom_Metal,
                       &boom_BlackHole,
                       &boom_Snipe,
                       &bubble_BlackHole,
                       &bubble_Diamond,
                       &bubble_Snipe,
                       &bubble_SnipeSpreadEffect,
                       &effect_SnipeTargetBoom,
                       &effect_SnipeLaser,
                       &bubble_Bomb,
                       &bubble_Thunder,
                       &bubble_RainBow,
                       &tool_Rocket,
                       &boom_RainBoom,
                       &boom_Bomb,
                       &boom_Thunder,
                       &boom_RocketEffect,
                       &effect_Lock,
                       &effect_EndFireWork};
    for (size_t i = 0; i < kPoolNames.size(); ++i)
        if (kPoolNames[i] == name) return fields[i];
    return nullptr;
}

engine::GameObject* PoolManager::TemplateHolder() {
    if (templateHolder_ == nullptr) {
        templateHolder_ = engine::GameObject::Create("PoolTemplates", gameObject());
        // Under an inactive parent a template stays asleep whatever its own active flag says.
        templateHolder_->SetActive(false);
    }
    return templateHolder_;
}

PoolManager::Pool* PoolManager::MakePool(std::string_view field, engine::GameObject* prefab,
                                         std::string componentName, int poolMaxCount) {
    Pool** slot = Field(field);
    // Checked before anything is created or moved, so an unknown name leaves the scene unchanged.
    if (slot == nullptr) {
        engine::Log::Error("no such pool: " + std::string(field));
        return nullptr;
    }
    if (prefab != nullptr && !prefab->IsChildOf(TemplateHolder())) prefab->SetParent(TemplateHolder(), false);
    auto* holder = engine::GameObject::Create("pool_" + std::string(field), gameObject());
    Pool* pool = holder->AddComponent<Pool>();
    // May be null: the pool still exists, but Issue then logs an error and returns null when it
    // has no idle copy.
    pool->prefab = prefab;
    pool->componentName = std::move(componentName);
    pool->poolMaxCount = poolMaxCount;
    *slot = pool;
    return pool;
}

void PoolManager::Awake() {
    MonoSingleton<PoolManager>::Awake();
    if (Instance() != this) return;  // a second holder stays empty
    for (const auto& [name, path] : pendingPaths) {
        Pool** slot = Field(name);
        engine::GameObject* obj = gameObject()->Find(path);
        if (slot != nullptr && obj != nullptr) *slot = obj->GetComponent<Pool>();
        // One message covers an unknown name, a missing object and an object without a pool.
        if (slot == nullptr || *slot == nullptr)
            engine::Log::Error("pool not found: " + name + " at " + path);
    }
    // Runs after the paths, so a name present in both ends up with the pool made here.
    for (const auto& [name, settings] : pendingPools) {
        // Without a "prefab" key the pool's own name is the asset name.
        const std::string prefabName = settings.value("prefab", name);
        engine::GameObject* prefab = nullptr;
        auto& content = engine::ContentSystem::Instance();
        if (content.initialized() && content.catalog().Find(prefabName) != nullptr) {
            auto data = AssetLoader::LoadAsset<nlohmann::json>(prefabName);
            if (data.Succeeded() && data.Result())
                prefab = engine::PrefabBuilder::Build(*data.Result(), TemplateHolder());
        }
        if (prefab == nullptr) engine::Log::Error("pool template not found: " + prefabName);
        // A missing poolMaxCount becomes 0, which makes the pool destroy returned pieces instead
        // of keeping them.
        MakePool(name, prefab, settings.value("componetName", std::string{}),
                 settings.value("poolMaxCount", 0));
    }
}

}  // namespace ZemraGame
