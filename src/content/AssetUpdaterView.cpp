/*
 * Shows the checker's progress events on a slider and a text. Awake finds the widgets, subscribes
 * and hides the object; the first report switches it on, and a progress of exactly -1 hides it
 * again until the next report.
 */
#include "src/content/AssetUpdaterView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/content/AssetChecker.h"
#include "src/content/SceneSearch.h"

namespace ZemraGame {

// The checker, its weak reference, the listener id and the shown flag keep their defaults, since
// the subscription belongs to the original. The copy makes its own in Awake.
AssetUpdaterView::AssetUpdaterView(const AssetUpdaterView& other)
    : engine::Cloneable<AssetUpdaterView>(other),
      _img_Process(other._img_Process),
      _tex_Process(other._tex_Process),
      sliderPath(other.sliderPath),
      textPath(other.textPath) {}

void AssetUpdaterView::OnCloned(const engine::CloneMap& map) {
    // The copied pointer still names the original's widget. When the map has a counterpart for
    // that widget's object, the pointer moves to it; otherwise it stays as copied.
    if (_img_Process != nullptr)
        if (engine::GameObject* o = engine::Remap(map, _img_Process->gameObject()))
            _img_Process = o->GetComponent<engine::Slider>();
    if (_tex_Process != nullptr)
        if (engine::GameObject* o = engine::Remap(map, _tex_Process->gameObject()))
            _tex_Process = o->GetComponent<engine::Text>();
}

void AssetUpdaterView::Awake() {
    // A widget that is already set wins over its path.
    if (_img_Process == nullptr && !sliderPath.empty())
        if (engine::GameObject* o = gameObject()->Find(sliderPath))
            _img_Process = o->GetComponent<engine::Slider>();
    if (_tex_Process == nullptr && !textPath.empty())
        if (engine::GameObject* o = gameObject()->Find(textPath))
            _tex_Process = o->GetComponent<engine::Text>();
    checker_ = FindInScenes<AssetChecker>();
    if (checker_ != nullptr) {
        alive_ = checker_->weak_from_this();
        listener_ = checker_->OnAssetProcessUpdate.AddListener(
            [this](float progress, const std::string& message) { OnProcessUpdate(progress, message); });
    }
    _isShowed = false;
    gameObject()->SetActive(false);
}

void AssetUpdaterView::Start() {
    OnProcessUpdate(0.f, "");
}

void AssetUpdaterView::OnDestroy() {
    if (checker_ != nullptr && !alive_.expired() && checker_->IsAlive())
        checker_->OnAssetProcessUpdate.RemoveListener(listener_);
    checker_ = nullptr;
}

void AssetUpdaterView::OnProcessUpdate(float progress, const std::string& message) {
    if (progress == -1.f) {
        gameObject()->SetActive(false);
        _isShowed = false;
        return;
    }
    // The flag lets a run of reports activate the object once, not on every report.
    if (!_isShowed) {
        _isShowed = true;
        gameObject()->SetActive(true);
    }
    if (_tex_Process != nullptr) _tex_Process->SetText(message);
    if (_img_Process != nullptr) _img_Process->SetValue(progress);
}

}  // namespace ZemraGame
