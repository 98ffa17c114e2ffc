#pragma once
// Forwards the pointer notices of its object to at most one callback per kind, each called
// with the pointer event and this forwarder's argument list.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "src/ui/ValueList.h"

namespace ZemraGame {

class UIListener : public engine::Cloneable<UIListener>,
                   public engine::IPointerClickHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IDragHandler {
public:
    using Callback = std::function<void(engine::PointerEventData&, ValueList&)>;

    Callback onClick, onClickDown, onClickUp, onDrag;
    ValueList args;

    void OnPointerClick(engine::PointerEventData& e) override { Forward(onClick, e); }
    void OnPointerDown(engine::PointerEventData& e) override { Forward(onClickDown, e); }
    void OnPointerUp(engine::PointerEventData& e) override { Forward(onClickUp, e); }
    void OnDrag(engine::PointerEventData& e) override { Forward(onDrag, e); }

private:
    void Forward(const Callback& cb, engine::PointerEventData& e) {
        if (!cb) return;
        auto keep = cb;  // the callback may register a new one
        keep(e, args);
    }
};

}  // namespace ZemraGame
