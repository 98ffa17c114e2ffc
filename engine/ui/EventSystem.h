#pragma once
// The single event system: takes the raw input queue once a frame, hit-tests the pointer
// against the canvases and sends pointer notices, the back key and typed text where they belong.
//
// Hit testing walks the draw order backwards (DrawList: canvases by sorting layer and order,
// inside a canvas the hierarchy, later siblings on top): the first enabled graphic that is a
// raycast target, holds the pointer inside its masks, and has no canvas group above it that
// lets raycasts through, is the object under the pointer. Design units are the world units
// of a root canvas.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/InputQueue.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInput.h"

namespace engine {

class GameObject;
class RectTransform;
class InputField;

class EventSystem {
public:
    static EventSystem& Instance();

    InputQueue& queue() { return queue_; }
    const PointerInput& pointer() const { return pointer_; }

    // How far (design units) the pointer must move from its press before a drag begins.
    float dragThreshold = 10.f;

    // Adds the per-frame processing to the frame loop's input stage (again after a loop reset).
    void Install();
    void Uninstall();
    // A source is asked to push its input at the start of every Process, before the queue is
    // taken (window events, a script player). Returns an id for RemoveSource.
    int AddSource(std::function<void(InputQueue&)> source);
    void RemoveSource(int id);

    // Polls the sources, then handles every queued event in order.
    void Process();

    // Sorting layers from the bottom up; keep them the same as the UI drawer's.
    std::vector<std::string> sortingLayers{"Default", "UI"};

    // The top-most hit-testable object under a design point, or null.
    GameObject* Raycast(Vector2 design) const;
    // A design point in the local space of `t` (its pivot at the origin).
    static Vector2 DesignToLocal(const RectTransform& t, Vector2 design);

    // Back key (Escape, the device's back button). Listeners are asked newest first; the first
    // that returns true takes the notice. Not sent while a text field is being edited.
    int AddBackListener(std::function<bool()> listener);
    void RemoveBackListener(int id);
    // Every key press by canonical name (KeyNames.h), after the back and text handling.
    ListenerList<const std::string&> onKey;

    // The text field receiving typed text, or null.
    InputField* focused() const;
    // Moves the focus; the field losing it ends its edit. Prefer InputField's own calls.
    void SetFocus(InputField* field);

    // Drops pointer state, queued input, focus, sources and listeners (tests, scene reset).
    void Reset();

private:
    EventSystem() = default;

    void HandleDown(Vector2 p);
    void HandleMove(Vector2 p);
    void HandleUp(Vector2 p);
    void HandleWheel(Vector2 p, Vector2 notches);
    void HandleKey(const std::string& name);
    void HandleText(const std::string& text);
    // Refreshes the event data's objects from the ones we hold weakly (they may have died).
    void SyncData();
    void UpdateHit(Vector2 p);

    InputQueue queue_;
    PointerInput pointer_;
    PointerEventData data_;
    std::weak_ptr<GameObject> enter_, rawPress_, press_, drag_;
    std::weak_ptr<class Component> focus_;

    struct Source {
        int id;
        std::function<void(InputQueue&)> fn;
    };
    std::vector<Source> sources_;
    struct BackListener {
        int id;
        std::function<bool()> fn;
    };
    std::vector<BackListener> backListeners_;
    int nextId_ = 1;
    int hookId_ = 0;

    // Buffers of the hit test, kept from call to call so that a test allocates nothing.
    struct HitScratch {
        std::vector<GameObject*> roots;
        DrawList list;
        std::vector<HitTarget> targets;
    };
    mutable HitScratch scratch_;
};

}  // namespace engine
