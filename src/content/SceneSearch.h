#pragma once
// Scene components that find each other by type rather than by a wired reference.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace ZemraGame {

// The first T on any object of the loaded scenes (persistent objects first), active or not.
template <class T>
T* FindInScenes() {
    auto& sm = engine::SceneManager::Instance();
    std::vector<engine::Scene*> scenes{&sm.persistentScene()};
    for (engine::Scene* s : sm.loadedScenes())
        if (s != &sm.persistentScene()) scenes.push_back(s);
    for (engine::Scene* s : scenes)
        for (const auto& root : s->roots())
            if (T* t = root->GetComponentInChildren<T>(true)) return t;
    return nullptr;
}

}  // namespace ZemraGame
