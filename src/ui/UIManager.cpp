/*
 * Turns a template name into a live window: a request looks in the map of created windows, then
 * among the known templates, then in the content catalog, and puts a copy of what it finds on the
 * layer the window names. Awake has to fill the layer array before the first request, because
 * placement reads it. A request creates and raises a window but does not open it; that is left to
 * the caller. The map holds plain pointers to components owned by their objects. The flash runs
 * beside all this on a single sequence, killed before a new one starts.
 */
#include "src/ui/UIManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/content/ContentSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "src/content/AssetLoader.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame {

// The flash sequence, the map of created windows and the template holder keep their defaults, so a
// copy shares none of the source's running state. The copied object pointers still lead to the
// source's objects until OnCloned remaps them.
UIManager::UIManager(const UIManager& other)
    : engine::Cloneable<UIManager, MonoSingleton<UIManager>>(other),
      shakeEffect(other.shakeEffect),
      windowLayers(other.windowLayers),
      usedObjects(other.usedObjects),
      pendingShake(other.pendingShake),
      pendingLayers(other.pendingLayers) {}

void UIManager::OnCloned(const engine::CloneMap& map) {
    if (shakeEffect != nullptr) {
        // The remapping is done on objects, so the image goes through its object and is fetched
        // again from the counterpart.
        engine::GameObject* o = engine::Remap(map, shakeEffect->gameObject());
        shakeEffect = o ? o->GetComponent<engine::Image>() : nullptr;
    }
    for (auto& l : windowLayers)
        l = engine::Remap(map, l);
    for (auto& t : usedObjects)
        t = engine::Remap(map, t);
}

const std::vector<std::string>& UIManager::WindowPaths() {
    static const std::vector<std::string> paths = {"GameScreen",
                                                   "BubbleWinGameWindow",
                                                   "BubbleFailGameWindow",
                                                   "NoStepRequireWindow",
                                                   "BubbleToolPurchaseWindow",
                                                   "BubbleFreeGoldWindow",
                                                   "BubbleSelectLevelWindow",
                                                   "BubbleLevelChooseInfoWindow",
                                                   "BubbleSettingWindow",
                                                   "BubbleLevelChooseSettingWindow",
                                                   "NewBubbleIntroduceWindow",
                                                   "AdNotReadyWindow",
                                                   "EvaluateGameWindow"};
    return paths;
}

// A path is looked up only where the pointer is still null, so a reference set beforehand wins
// over its path, and an empty path leaves the slot as it is.
void UIManager::Awake() {
    if (shakeEffect == nullptr && !pendingShake.empty())
        if (engine::GameObject* o = gameObject()->Find(pendingShake))
            shakeEffect = o->GetComponent<engine::Image>();
    for (size_t i = 0; i < windowLayers.size(); ++i)
        if (windowLayers[i] == nullptr && !pendingLayers[i].empty())
            windowLayers[i] = gameObject()->Find(pendingLayers[i]);
    MonoSingleton<UIManager>::Awake();
    // Only the manager registered as the instance flashes; a duplicate stays quiet. The overlay is
    // opaque for 0.35 s and fully faded at 0.5 s.
    if (Instance() == this) ShakeEffect(0.35f, 0.15f);
}

void UIManager::OnDestroy() {
    seq.Kill();
    MonoSingleton<UIManager>::OnDestroy();
}

engine::GameObject* UIManager::GetGameObject(const std::string& findName) {
    for (engine::GameObject* t : usedObjects)
        if (t != nullptr && t->name() == findName) return t;
    return LoadTemplate(findName);
}

engine::GameObject* UIManager::LoadTemplate(const std::string& name) {
    auto& content = engine::ContentSystem::Instance();
    const engine::CatalogEntry* entry = content.catalog().Find(name);
    // Nothing is recorded on failure, so a later request for the same name tries again.
    if (!content.initialized() || entry == nullptr || entry->type != "prefab") return nullptr;
    auto data = AssetLoader::LoadAsset<nlohmann::json>(name);
    if (!data.Succeeded() || !data.Result()) return nullptr;
    // Templates wait, asleep, under a holder of their own; requests copy them.
    if (templateHolder_ == nullptr) {
        templateHolder_ = engine::GameObject::Create("WindowTemplates", gameObject());
        templateHolder_->SetActive(false);
    }
    engine::GameObject* t = engine::PrefabBuilder::Build(*data.Result(), templateHolder_);
    // From now on GetGameObject finds the template by its object name without loading it again.
    if (t != nullptr) usedObjects.push_back(t);
    return t;
}

WindowBase* UIManager::Created(const std::string& path) const {
    auto it = windows_.find(path);
    return it == windows_.end() ? nullptr : it->second;
}

WindowBase* UIManager::TopOpenWindow() const {
    WindowBase* top = nullptr;
    // Pairs compare by layer first and by sibling index only on a tie, so (3, 0) beats (2, 7).
    // Sibling indexes mean something only among windows under the same layer object.
    std::pair<int, int> topOrder{-1, -1};
    for (const auto& [path, window] : windows_) {
        if (window == nullptr || !window->IsOpen() || !window->gameObject()->activeInHierarchy()) continue;
        const std::pair<int, int> order{static_cast<int>(window->layer),
                                        window->transform().GetSiblingIndex()};
        if (top == nullptr || order > topOrder) {
            top = window;
            topOrder = order;
        }
    }
    return top;
}

WindowBase* UIManager::Request(const std::string& path) {
    WindowBase* window = Created(path);
    if (window == nullptr) {
        engine::GameObject* prefab = GetGameObject(path);
        if (prefab == nullptr) {
            engine::Log::Error("找不到对应的Prefab,PrefabName:" + path);
            return nullptr;
        }
        engine::GameObject* copy = engine::GameObject::Instantiate(*prefab);
        // Only components on the copy's root are searched, and the first window found is used;
        // with none, the loop ends with a null pointer and the copy is destroyed.
        for (const auto& c : copy->components())
            if ((window = dynamic_cast<WindowBase*>(c.get())) != nullptr) break;
        if (window == nullptr) {
            engine::Log::Error("template has no window: " + path);
            engine::GameObject::Destroy(copy);
            return nullptr;
        }
        // Named after its template, so logs and traces say which window it is.
        copy->SetName(path);
        copy->SetActive(true);
        SetWindowLayer(copy->transform(), *window);
        // Registered before AwakeWindow runs, so a request for the same path made from inside it
        // returns this window instead of building a second one.
        windows_[path] = window;
        window->AwakeWindow();
    }
    // Runs for new and existing windows alike, which is what makes the latest request the front
    // one within its layer.
    window->transform().SetAsLastSibling();
    return window;
}

void UIManager::SetWindowLayer(engine::RectTransform& rectTransform, const WindowBase& windowBase) {
    engine::GameObject* parent = windowLayers[static_cast<size_t>(windowBase.layer)];
    rectTransform.gameObject()->SetParent(parent, true);
    // Anchors at the parent's corners with zero offsets make the rectangle exactly as large as the
    // layer; scale and position are reset too, so nothing from the template's own placement
    // remains.
    rectTransform.anchorMin = {0.f, 0.f};
    rectTransform.anchorMax = {1.f, 1.f};
    rectTransform.SetOffsetMin({0.f, 0.f});
    rectTransform.SetOffsetMax({0.f, 0.f});
    rectTransform.localScale = {1.f, 1.f, 1.f};
    rectTransform.SetAnchoredPosition3D({0.f, 0.f, 0.f});
}

void UIManager::ShakeEffect(float stayTime, float shakeTime) {
    seq.Kill();
    if (shakeEffect == nullptr) return;
    VexoTool::Utils::ExtensionTool::Show(shakeEffect->gameObject());
    // An earlier run ends at alpha 0 or may be cut off halfway, so the colour has to be set back
    // to opaque before the new fade.
    shakeEffect->color = engine::Color{1.f, 1.f, 1.f, 1.f};
    seq = engine::DOSequence().AppendInterval(stayTime).Append(engine::DOFade(*shakeEffect, 0.f, shakeTime));
}

}  // namespace ZemraGame
