#pragma once
// A scene loaded by the content system; its roots wake when it is activated.
#include <string>

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

struct SceneInstance {
    Scene* scene = nullptr;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool activated = false;
};

}  // namespace engine
