#pragma once
// Shows the scene checker's progress on a slider with its message beside it. Hidden until the
// first report; the message of that first report is blanked when the view starts.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace ZemraGame {

class AssetChecker;

class AssetUpdaterView : public engine::Cloneable<AssetUpdaterView> {
public:
    engine::Slider* _img_Process = nullptr;
    engine::Text* _tex_Process = nullptr;
    // Templates name the two by path below the view's object.
    std::string sliderPath, textPath;

    AssetUpdaterView() = default;
    AssetUpdaterView(const AssetUpdaterView& other);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

    bool isShowed() const { return _isShowed; }

private:
    void OnProcessUpdate(float progress, const std::string& message);

    AssetChecker* checker_ = nullptr;
    std::weak_ptr<engine::Component> alive_;
    int listener_ = 0;
    bool _isShowed = false;
};

}  // namespace ZemraGame
