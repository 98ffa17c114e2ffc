/*
 * Builds and runs a full-screen advert that counts down and then reports how it ended. Open
 * assembles the object tree, starts the countdown and returns the component. From there Update, on
 * time running out or on the cut, and Close, on the button, both lead to Finish, which destroys
 * the tree and calls the owner's callback. The done_ flag keeps that to one notice per advert.
 */
#include "engine/native/DesktopAdsOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenFill.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Above every window of the game (they sort at 100 and a little more on the same layer).
constexpr int kSortingOrder = 30000;

// Equal anchors make size the element's own size; with stretched anchors it is added to the
// parent's, so -80 leaves a margin of 40 on each side.
GameObject* Child(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos,
                  Vector2 size) {
    GameObject* obj = GameObject::Create(name, parent);
    RectTransform& rect = obj->transform();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(pos);
    return obj;
}

Text* Label(GameObject* obj, std::string text, int size) {
    auto* label = obj->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    label->resizeTextForBestFit = true;
    return label;
}

}  // namespace

DesktopAdsOverlay* DesktopAdsOverlay::Open(const std::string& caption, float seconds, float cutAt,
                                           Finished finished) {
    GameObject* root = GameObject::Create("DesktopAdvert");
    GameObject::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = kSortingOrder;

    // The cover takes every touch, as a real advert does.
    GameObject* cover = Child(root, "Cover", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    cover->AddComponent<Image>()->color = Color{0.08f, 0.09f, 0.14f, 0.96f};
    cover->AddComponent<ScreenFill>();  // over the sides of a wide window too
    GameObject* frame = Child(root, "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 80.f}, {860.f, 860.f});
    auto* picture = frame->AddComponent<Image>();
    picture->color = Color{0.22f, 0.45f, 0.78f, 1.f};
    // The cover behind already takes the touches, so the picture need not.
    picture->raycastTarget = false;
    Label(Child(frame, "Caption", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {-80.f, -80.f}), caption, 72);
    GameObject* timer = Child(root, "Countdown", {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 360.f}, {700.f, 140.f});

    GameObject* closeObj = Child(root, "btn_Close", {1.f, 1.f}, {1.f, 1.f}, {-110.f, -110.f}, {140.f, 140.f});
    closeObj->AddComponent<Image>()->color = Color{0.9f, 0.9f, 0.9f, 1.f};
    auto* closeLabel =
        Label(Child(closeObj, "txt_Close", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f}), "X", 80);
    closeLabel->color = Color::Black();
    auto* close = closeObj->AddComponent<Button>();

    // Added to the root, so that destroying this component's gameObject in Finish removes the
    // whole advert.
    auto* overlay = root->AddComponent<DesktopAdsOverlay>();
    overlay->secondsLeft_ = seconds;
    overlay->cutAt_ = cutAt;
    overlay->finished_ = std::move(finished);
    overlay->countdown_ = Label(timer, "", 64);
    overlay->close_ = close;
    // A raw pointer will do here: button and overlay belong to the same tree and go together.
    close->onClick.AddListener([overlay] { overlay->Close(); });
    // Fills in the label now, which was created empty, instead of leaving it blank until the first
    // Update.
    overlay->ShowSeconds();
    return overlay;
}

void DesktopAdsOverlay::Update() {
    if (done_) return;
    // Unscaled time, so the game's time scale does not slow or stop the advert.
    secondsLeft_ -= Time::unscaledDeltaTime();
    // Tested before the normal end: with a cut at 2.5, one long frame from 3 to -1 still counts as
    // closed early. A negative cutAt_ turns the cut off.
    if (cutAt_ >= 0.f && secondsLeft_ <= cutAt_) {
        Finish(true);
        return;
    }
    if (secondsLeft_ <= 0.f) {
        secondsLeft_ = 0.f;
        ShowSeconds();
        Finish(false);
        return;
    }
    ShowSeconds();
}

void DesktopAdsOverlay::Close() {
    // The button counts as an early close however little time is left; a press after the end is
    // ignored.
    if (!done_) Finish(true);
}

void DesktopAdsOverlay::ShowSeconds() {
    // Counts whole seconds up: 5 s shows "5" for its first second, "1" for its last.
    const int whole = static_cast<int>(std::ceil(secondsLeft_));
    // The text is set only when the whole number changes, not on each frame.
    if (whole == shown_ || countdown_ == nullptr) return;
    shown_ = whole;
    countdown_->SetText(std::to_string(whole) + " s");
}

void DesktopAdsOverlay::Finish(bool closedEarly) {
    // Set before anything else, because the object may still get an Update or a press until it is
    // freed.
    done_ = true;
    // Taken out first: the owner may open the next advert from the notice.
    Finished finished = std::move(finished_);
    // Destroyed before the notice, so the owner no longer sees this advert as on screen when its
    // callback runs.
    GameObject::Destroy(gameObject());
    if (finished) finished(closedEarly);
}

}  // namespace engine
