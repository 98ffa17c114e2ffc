#pragma once
// Turns template data into an object tree:
//   {"name": "Bubble", "active": true, "layer": "Bubble",
//    "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//             "pos": [0, 0], "size": [120, 120], "scale": [1, 1], "rot": 0},
//    "components": [{"type": "Image", "sprite": "Bubble_1"}],
//    "children": [ ... ]}
// Every key is optional. Unknown component types are logged and skipped.
#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;

class PrefabBuilder {
public:
    // Builds the tree under `parent` (or as a root of the active scene). The tree is built
    // inactive and activated at the end, so components wake with their whole tree in place.
    // Returns null (with an error line) when `data` is not an object. With `activate` false the
    // root stays inactive (nothing wakes) until the caller applies ActiveFlag(data).
    static GameObject* Build(const nlohmann::json& data, GameObject* parent = nullptr, bool activate = true);
    // The "active" flag the data asks for (missing or damaged means active).
    static bool ActiveFlag(const nlohmann::json& data);

private:
    static GameObject* BuildNode(const nlohmann::json& data, GameObject* parent, int depth);
};

}  // namespace engine
