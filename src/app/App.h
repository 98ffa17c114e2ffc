#pragma once
// The boot screen of the first scene: fills its progress bar while the content system starts,
// the two configuration assets reach the game manager and the scene "Game" loads in the
// background, then switches to that scene once the bar is full.
#include <string>

#include "engine/content/SceneInstance.h"
#include "engine/core/Component.h"
#include "engine/time/AsyncOperation.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
}

namespace ZemraGame {

class App : public engine::Cloneable<App> {
public:
    static constexpr float kFirstFill = 0.8f;      // where the bar heads while loading
    static constexpr float kFirstFillTime = 2.f;   // seconds
    static constexpr float kLastFillTime = 0.15f;  // seconds from the finished load to a full bar
    static constexpr int kSceneLoadPriority = 100;

    engine::Image* img_Progress = nullptr;
    engine::TweenHandle seq;
    engine::AsyncOperationHandle<engine::SceneInstance> _sceneLoadHandle;
    float _showProcess = 0.f;
    bool _startProcess = false;
    bool isLoadEnd = false;

    // Child path of the bar, resolved on wake.
    std::string pendingProgress = "img_Progress";

    App() = default;
    // A copy follows no load of its own.
    App(const App& other)
        : engine::Cloneable<App>(other),
          img_Progress(other.img_Progress),
          pendingProgress(other.pendingProgress) {}
    void OnCloned(const engine::CloneMap& map) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine LoadSteps();
    void StartSceneLoad();
    // The load is done: the bar fills up, then the loaded scene replaces this one.
    void OnSceneLoaded();
    void FillBar(float amount, float seconds);
};

}  // namespace ZemraGame
