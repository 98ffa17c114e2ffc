#pragma once
// Shown when a rewarded video is asked for but none is loaded: lets the player try again, then
// watches for a video for eight seconds and plays it as soon as one arrives, with the request
// the window was opened with. Cancel gives up; the requester then hears nothing.
#include <string>

#include "src/ads/SDKManager.h"
#include "src/shooting/TemplatePaths.h"
#include "src/ui/WindowBase.h"

namespace engine {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace ZemraGame {

class AdNotReadyWindow : public engine::Cloneable<AdNotReadyWindow, WindowBase> {
public:
    static constexpr float kWaitSeconds = 8.f;  // how long one try keeps looking for a video
    static constexpr int kFirstShown = 5;       // the countdown's reading at the tap

    engine::Text* txt_Title = nullptr;
    engine::GameObject* obj_Rotate = nullptr;
    engine::GameObject* obj_Television = nullptr;
    engine::GameObject* obj_TryAgain = nullptr;
    engine::Text* txt_TryAgain = nullptr;
    engine::GameObject* obj_TryAgainGrey = nullptr;
    engine::Text* txt_TryAgainGrey = nullptr;
    engine::GameObject* obj_Cancel = nullptr;
    engine::Text* txt_Cancel = nullptr;

    bool isRequireAd = false;
    float requireTime = kWaitSeconds;
    int lastRequireTime = -1;
    int nowRequireTime = 0;
    SDKManager::AdCallback adIsReward;
    std::string adDes;
    // The countdown caption with one number slot; the localized one replaces it on creation.
    std::string info = "Try Again{0}";

    Games::TemplatePaths paths;

    AdNotReadyWindow() = default;
    AdNotReadyWindow(const AdNotReadyWindow& other)
        : Cloneable(other), info(other.info), paths(other.paths) {}
    void Awake() override;

    void AwakeWindow() override;
    // par = [SDKManager::AdCallback, std::string placement].
    void OpenWindow(ValueList par) override;
    void Update() override;

    void OnClickTryAgain();
    void OnClickCancel();

private:
    // A video is loaded now: the window closes and the game manager is asked again.
    void PlayNow();
    void ShowCountdown(int seconds);
    void Spin(const char* animation);
    static SDKManager* Sdk();
};

}  // namespace ZemraGame
