#pragma once
// How the canvas groups above an object decide whether the pointer may reach it.
namespace engine {

class GameObject;

// False when an enabled group on the object or above it (up to a group that ignores its
// parents) is not interactable.
bool GroupsAllowInteraction(const GameObject& object);
// False when such a group does not block raycasts: the pointer passes through the subtree.
bool GroupsBlockRaycasts(const GameObject& object);

}  // namespace engine
