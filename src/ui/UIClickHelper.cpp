/*
 * Stores pointer callbacks on an object's UIListener; the four public methods differ only in the
 * member pointer they pass to Set.
 */
#include "src/ui/UIClickHelper.h"

namespace ZemraGame {

// The member pointer selects which callback is replaced, so an earlier one in that slot is lost. A
// null object is ignored. The argument list belongs to the listener, not the slot: args given with
// OnDrag also replace those set earlier with OnClick.
void UIClickHelper::Set(engine::GameObject* go, UIListener::Callback UIListener::*slot,
                        UIListener::Callback cb, std::optional<ValueList> args) {
    UIListener* listener = GetOrAddComponent<UIListener>(go);
    if (listener == nullptr) return;
    listener->*slot = std::move(cb);
    if (args) listener->args = std::move(*args);
}

void UIClickHelper::OnClick(engine::GameObject* go, UIListener::Callback clickCB,
                            std::optional<ValueList> args) {
    Set(go, &UIListener::onClick, std::move(clickCB), std::move(args));
}

void UIClickHelper::OnClickDown(engine::GameObject* go, UIListener::Callback clickCB,
                                std::optional<ValueList> args) {
    Set(go, &UIListener::onClickDown, std::move(clickCB), std::move(args));
}

void UIClickHelper::OnClickUp(engine::GameObject* go, UIListener::Callback clickCB,
                              std::optional<ValueList> args) {
    Set(go, &UIListener::onClickUp, std::move(clickCB), std::move(args));
}

void UIClickHelper::OnDrag(engine::GameObject* go, UIListener::Callback clickCB,
                           std::optional<ValueList> args) {
    Set(go, &UIListener::onDrag, std::move(clickCB), std::move(args));
}

}  // namespace ZemraGame
