#pragma once
// The showcase sheet behind --gallery: every bubble kind, cover, tool, effect and widget built
// from the piece and effect templates, with captions, so art and animation can be checked at a
// glance (and in a screenshot).
#include <filesystem>

namespace engine {
class GameObject;
}

namespace ZemraGame {

// Builds the sheet under a new root canvas of the active scene, portrait 1080×1920, loading the
// templates from `prefabsFolder` (assets/prefabs) and the pictures from its sibling "sprites"
// folder. Registers the engine's template components first. Effects replay forever. Missing
// or broken templates are logged and left out; returns the root object.
engine::GameObject* BuildGallery(const std::filesystem::path& prefabsFolder);

}  // namespace ZemraGame
