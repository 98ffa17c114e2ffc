#pragma once
// Registration of pointer callbacks on any object; the base of every window.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/ui/UIListener.h"

namespace ZemraGame {

class UIClickHelper : public engine::Component {
public:
    // Each sets one callback of the object's forwarder (added if missing); `args`, when given,
    // replaces the forwarder's argument list, otherwise the earlier list stays.
    static void OnClick(engine::GameObject* go, UIListener::Callback clickCB,
                        std::optional<ValueList> args = {});
    static void OnClickDown(engine::GameObject* go, UIListener::Callback clickCB,
                            std::optional<ValueList> args = {});
    static void OnClickUp(engine::GameObject* go, UIListener::Callback clickCB,
                          std::optional<ValueList> args = {});
    static void OnDrag(engine::GameObject* go, UIListener::Callback clickCB,
                       std::optional<ValueList> args = {});

    template <class T>
    static T* GetOrAddComponent(engine::GameObject* go) {
        if (go == nullptr) return nullptr;
        if (T* c = go->GetComponent<T>()) return c;
        return go->AddComponent<T>();
    }

private:
    static void Set(engine::GameObject* go, UIListener::Callback UIListener::*slot, UIListener::Callback cb,
                    std::optional<ValueList> args);
};

}  // namespace ZemraGame
