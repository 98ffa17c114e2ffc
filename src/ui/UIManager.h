#pragma once
// The window manager of the game scene: creates each window from its template on the first
// request, keeps it for the rest of the run, brings it to the front of its layer on every
// request, and owns the white flash used as a screen transition.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "src/app/MonoSingleton.h"
#include "src/ui/WindowBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace ZemraGame {

class UIManager : public engine::Cloneable<UIManager, MonoSingleton<UIManager>> {
public:
    engine::Image* shakeEffect = nullptr;
    engine::Sequence seq;
    std::array<engine::GameObject*, 5> windowLayers{};
    // Window templates, found by their object name; templates not listed here are loaded from
    // the content system by the same name the first time they are asked for.
    std::vector<engine::GameObject*> usedObjects;
    // Template paths of the overlay and the layers, resolved when the manager wakes.
    std::string pendingShake;
    std::array<std::string, 5> pendingLayers;

    UIManager() = default;
    UIManager(const UIManager& other);
    void OnCloned(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override;

    WindowBase* GetGameScreen() { return Request("GameScreen"); }
    WindowBase* GetBubbleWinGameWindow() { return Request("BubbleWinGameWindow"); }
    WindowBase* GetBubbleFailGameWindow() { return Request("BubbleFailGameWindow"); }
    WindowBase* GetNoStepRequireWindow() { return Request("NoStepRequireWindow"); }
    WindowBase* GetBubbleToolPurchaseWindow() { return Request("BubbleToolPurchaseWindow"); }
    WindowBase* GetBubbleFreeGoldWindow() { return Request("BubbleFreeGoldWindow"); }
    WindowBase* GetBubbleSelectLevelWindow() { return Request("BubbleSelectLevelWindow"); }
    WindowBase* GetBubbleLevelChooseInfoWindow() { return Request("BubbleLevelChooseInfoWindow"); }
    WindowBase* GetBubbleSettingWindow() { return Request("BubbleSettingWindow"); }
    WindowBase* GetBubbleLevelChooseSettingWindow() { return Request("BubbleLevelChooseSettingWindow"); }
    WindowBase* GetNewBubbleIntroduceWindow() { return Request("NewBubbleIntroduceWindow"); }
    WindowBase* GetAdNotReadyWindow() { return Request("AdNotReadyWindow"); }
    WindowBase* GetEvaluateGameWindow() { return Request("EvaluateGameWindow"); }

    // Every template name of the game's windows.
    static const std::vector<std::string>& WindowPaths();

    // The first template whose object name is `findName`, or null.
    engine::GameObject* GetGameObject(const std::string& findName);
    // Puts a window's rectangle on its layer, stretched over it.
    void SetWindowLayer(engine::RectTransform& rectTransform, const WindowBase& windowBase);
    // The white flash: opaque white for `stayTime` seconds, then fading out over `shakeTime`.
    void ShakeEffect(float stayTime, float shakeTime);

    // The created window of a template name, or null before its first request.
    WindowBase* Created(const std::string& path) const;
    // The open window drawn in front of every other open one (highest layer, then last
    // sibling), or null when none is open.
    WindowBase* TopOpenWindow() const;

private:
    WindowBase* Request(const std::string& path);
    engine::GameObject* LoadTemplate(const std::string& name);

    std::map<std::string, WindowBase*> windows_;
    engine::GameObject* templateHolder_ = nullptr;
};

}  // namespace ZemraGame
