/*
 * Turns queued input into calls on UI components. Once a frame Process lets the sources fill the
 * queue, drains it and hands each event to its handler in order. Pointer handlers hit-test through
 * the draw list, then climb from the object hit to the nearest ancestor with the wanted interface,
 * so press, drag and scroll can each land on a different object. Those objects are held weakly
 * between events, and SyncData copies them as raw pointers into the shared event data, so it has
 * to run before a notice whenever they have changed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DesignCanvas.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroupRules.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyNames.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

namespace {

constexpr double kDoubleClickSeconds = 0.3;

template <class H>
std::vector<std::shared_ptr<Component>> HandlersOn(const GameObject& o) {
    // Shared pointers are collected first, so a handler may add or remove components, even itself,
    // without upsetting the loop in Send.
    std::vector<std::shared_ptr<Component>> out;
    for (auto& c : o.components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr) out.push_back(c);
    return out;
}

template <class H>
bool HasHandler(const GameObject& o) {
    for (auto& c : o.components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr) return true;
    return false;
}

// The search includes the starting object, so a press on a label inside a button reaches the
// button when the label has no such handler.
template <class H>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o != nullptr; o = o->parent())
        if (HasHandler<H>(*o)) return o;
    return nullptr;
}

// A handler inside a group that is not interactable still takes the notice (so it does not
// fall through to a parent) but is not called.
template <class H, class F>
void Send(GameObject* target, F&& call) {
    if (target == nullptr || target->destroyed() || !GroupsAllowInteraction(*target)) return;
    // Enabled state is tested again before each call because an earlier handler on the same object
    // may have switched a later one off.
    for (auto& c : HandlersOn<H>(*target))
        if (c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c.get()));
}

std::weak_ptr<GameObject> Weak(GameObject* o) {
    return o ? o->weak_from_this() : std::weak_ptr<GameObject>{};
}

}  // namespace

EventSystem& EventSystem::Instance() {
    static EventSystem instance;
    return instance;
}

void EventSystem::Install() {
    // Removing the old hook first keeps repeated calls from processing input twice a frame; a hook
    // id of 0 means none is installed.
    Uninstall();
    hookId_ = FrameLoop::Instance().AddHook(FrameStage::Input, [this] { Process(); });
}

void EventSystem::Uninstall() {
    if (hookId_ != 0) FrameLoop::Instance().RemoveHook(hookId_);
    hookId_ = 0;
}

int EventSystem::AddSource(std::function<void(InputQueue&)> source) {
    // Sources and back listeners draw from one counter, which Reset leaves running, so an id from
    // before a reset does not match a newer entry.
    int id = nextId_++;
    sources_.push_back({id, std::move(source)});
    return id;
}

void EventSystem::RemoveSource(int id) {
    std::erase_if(sources_, [id](const Source& s) { return s.id == id; });
}

void EventSystem::Process() {
    // The copy lets a source add or remove sources while it runs; such a change takes effect at
    // the next Process.
    auto sources = sources_;
    for (auto& s : sources)
        if (s.fn) s.fn(queue_);
    // Must come before the events, since HandleDown and HandleUp set this frame's pressed and
    // released marks.
    pointer_.BeginFrame();
    // Input pushed while we handle this batch waits for the next frame.
    for (auto& e : queue_.Drain()) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                HandleDown(e.position);
                break;
            case InputEvent::Type::PointerMove:
                HandleMove(e.position);
                break;
            case InputEvent::Type::PointerUp:
                HandleUp(e.position);
                break;
            case InputEvent::Type::Wheel:
                HandleWheel(e.position, e.wheel);
                break;
            case InputEvent::Type::Key:
                HandleKey(e.key);
                break;
            case InputEvent::Type::Text:
                HandleText(e.text);
                break;
        }
    }
}

GameObject* EventSystem::Raycast(Vector2 design) const {
    HitScratch& s = scratch_;
    DrawList::LoadedRoots(s.roots);
    s.list.BuildHitTargets(s.roots, sortingLayers, s.targets);
    // The targets are rebuilt on each call and lie in drawing order, so the first match from the
    // back is the top-most. An unset clip means no mask limits the graphic.
    for (auto it = s.targets.rbegin(); it != s.targets.rend(); ++it) {
        if (it->clip && !it->clip->Contains(design)) continue;
        if (it->graphic->ContainsPoint(design)) return it->graphic->gameObject();
    }
    return nullptr;
}

Vector2 EventSystem::DesignToLocal(const RectTransform& t, Vector2 design) {
    return t.InverseTransformPoint(Vector3(DesignSpace::DesignToWorld(design))).xy();
}

// An object that has died since the last event becomes null here instead of a dangling pointer.
void EventSystem::SyncData() {
    data_.pointerEnter = enter_.lock().get();
    data_.rawPointerPress = rawPress_.lock().get();
    data_.pointerPress = press_.lock().get();
    data_.pointerDrag = drag_.lock().get();
}

void EventSystem::UpdateHit(Vector2 p) {
    GameObject* hit = Raycast(p);
    enter_ = Weak(hit);
    data_.worldPosition = Vector3(DesignSpace::DesignToWorld(p));
    SyncData();
}

void EventSystem::HandleDown(Vector2 p) {
    if (pointer_.down_) {  // one pointer only: a second press while held is just movement
        HandleMove(p);
        return;
    }
    pointer_.down_ = true;
    pointer_.pressed_ = true;
    pointer_.position_ = p;
    data_.position = p;
    data_.delta = {};
    data_.pressPosition = p;
    data_.dragging = false;
    data_.eligibleForClick = true;
    data_.useDragThreshold = true;
    press_.reset();
    drag_.reset();
    UpdateHit(p);
    // The shared pointer keeps the hit object alive while the focus change and the notices below
    // run.
    std::shared_ptr<GameObject> hit = enter_.lock();

    if (InputField* field = focused()) {
        GameObject* fieldObject = field->gameObject();
        // A press on the field or on one of its children, such as its text, keeps the edit going;
        // a press anywhere else, or on nothing, ends it before any press notice goes out.
        if (!hit || (hit.get() != fieldObject && !hit->IsChildOf(fieldObject))) SetFocus(nullptr);
    }

    rawPress_ = hit;
    // The nearest press handler wins; a click handler is looked up only when there is none. If a
    // child takes presses and its parent takes clicks, the child is the pressed object, and the
    // parent gets no click from it.
    GameObject* press = FindHandler<IPointerDownHandler>(hit.get());
    if (press != nullptr) {
        press_ = Weak(press);
        SyncData();
        Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    } else {
        press_ = Weak(FindHandler<IPointerClickHandler>(hit.get()));
    }
    // Looked up separately from the press, so a button in a scrolled list can be pressed while the
    // list stands ready to take the drag.
    if (GameObject* drag = FindHandler<IDragHandler>(hit.get())) {
        drag_ = Weak(drag);
        SyncData();
        Send<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
    }
    SyncData();
}

void EventSystem::HandleMove(Vector2 p) {
    data_.delta = p - data_.position;
    data_.position = p;
    pointer_.position_ = p;
    if (!pointer_.down_) return;  // nothing hovers: no need to hit-test a free pointer
    UpdateHit(p);
    std::shared_ptr<GameObject> drag = drag_.lock();
    if (!drag) return;
    // With the default threshold of 10, a press at (100, 100) moved to (106, 107) has gone about
    // 9.2 and waits; at (106, 108) it has gone exactly 10 and the drag begins. The same move then
    // also sends OnDrag.
    if (!data_.dragging &&
        (!data_.useDragThreshold || Vector2::Distance(data_.pressPosition, p) >= dragThreshold)) {
        Send<IBeginDragHandler>(drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        data_.dragging = true;
    }
    if (!data_.dragging) return;
    // A drag taken by another object cancels the press: the button under a scrolled list
    // is released and will not click.
    if (auto press = press_.lock(); press && press != drag) {
        // When one object takes both press and drag, this is skipped and it can still click on
        // release. Otherwise clearing the press also keeps HandleUp from sending a second
        // OnPointerUp.
        Send<IPointerUpHandler>(press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        data_.eligibleForClick = false;
        press_.reset();
        rawPress_.reset();
        SyncData();
    }
    Send<IDragHandler>(drag.get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::HandleUp(Vector2 p) {
    if (!pointer_.down_) {
        pointer_.position_ = p;
        return;
    }
    // A release at a new place counts as a move first, so the drag gets its last step, or even
    // begins, before it ends.
    if (!(p == data_.position)) HandleMove(p);
    pointer_.down_ = false;
    pointer_.released_ = true;
    UpdateHit(p);
    std::shared_ptr<GameObject> press = press_.lock();
    std::shared_ptr<GameObject> drag = drag_.lock();
    if (press) Send<IPointerUpHandler>(press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Looked up under the release point, after OnPointerUp: pressing one button and letting go
    // over another releases the first and clicks neither.
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(enter_.lock().get());
    if (press && press.get() == clickTarget && data_.eligibleForClick) {
        double now = Time::unscaledTime();
        // Clicks at 1.0, 1.2 and 1.4 seconds count 1, 2 and 3, as each gap is measured from the
        // click before; a gap of 0.3 or more starts again at 1.
        data_.clickCount =
            (data_.clickCount > 0 && now - data_.clickTime < kDoubleClickSeconds) ? data_.clickCount + 1 : 1;
        data_.clickTime = now;
        SyncData();
        Send<IPointerClickHandler>(press.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (drag && data_.dragging) {
        SyncData();
        Send<IEndDragHandler>(drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    // Cleared only after OnEndDrag, so that handler still sees the drag as running.
    data_.dragging = false;
    data_.eligibleForClick = false;
    press_.reset();
    rawPress_.reset();
    drag_.reset();
    SyncData();
}

void EventSystem::HandleWheel(Vector2 p, Vector2 notches) {
    pointer_.position_ = p;
    data_.position = p;
    // Free pointer moves do no hit test, so the wheel has to find its own target.
    UpdateHit(p);
    data_.scrollDelta = notches;
    if (GameObject* target = FindHandler<IScrollHandler>(enter_.lock().get()))
        Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data_); });
    data_.scrollDelta = {};
}

void EventSystem::HandleKey(const std::string& name) {
    InputField* field = focused();
    if (name == keys::kEscape) {
        if (field != nullptr) {
            SetFocus(nullptr);
        } else {
            // Listeners may remove themselves or add others while being asked, hence the copy.
            auto listeners = backListeners_;
            for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
                if (it->fn && it->fn()) break;
        }
    } else if (field != nullptr) {
        if (name == keys::kReturn) SetFocus(nullptr);
        if (name == keys::kBackspace) field->Backspace();
    }
    // Sent even when a field or a back listener has already used the key.
    onKey.Invoke(name);
}

void EventSystem::HandleText(const std::string& text) {
    if (InputField* field = focused()) field->Insert(text);
}

int EventSystem::AddBackListener(std::function<bool()> listener) {
    int id = nextId_++;
    backListeners_.push_back({id, std::move(listener)});
    return id;
}

void EventSystem::RemoveBackListener(int id) {
    std::erase_if(backListeners_, [id](const BackListener& l) { return l.id == id; });
}

InputField* EventSystem::focused() const {
    auto c = focus_.lock();
    // A component can outlive its removal while something still shares it, so an unexpired pointer
    // alone is not enough.
    if (!c || !c->IsAlive()) return nullptr;
    return dynamic_cast<InputField*>(c.get());
}

void EventSystem::SetFocus(InputField* field) {
    InputField* old = focused();
    if (old == field) return;
    // The focus moves before the old field is told, so a SetFocus(nullptr) made from OnFocusLost
    // while clearing the focus finds nothing left to do and cannot recurse.
    focus_ = field ? std::weak_ptr<Component>(field->weak_from_this()) : std::weak_ptr<Component>{};
    if (old != nullptr) old->OnFocusLost();
}

// Focus is dropped without OnFocusLost, and the frame hook goes too, so Install must be called
// again. The sorting layers are kept.
void EventSystem::Reset() {
    Uninstall();
    queue_.Clear();
    pointer_ = PointerInput{};
    data_ = PointerEventData{};
    enter_.reset();
    rawPress_.reset();
    press_.reset();
    drag_.reset();
    focus_.reset();
    sources_.clear();
    backListeners_.clear();
    onKey.RemoveAllListeners();
    dragThreshold = 10.f;
}

}  // namespace engine
