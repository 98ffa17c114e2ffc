#pragma once
// The developer panel over the game: a collapsed "Cheat" button that opens a window with two
// pages of rows. Added to the game manager's object only when the remote configuration asks
// for it; the rows are built once by Register.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/devtools/CheaterGui.h"
#include "src/devtools/ICheaterEntity.h"

namespace ZemraGame {

class DifferenceCheater : public engine::Cloneable<DifferenceCheater> {
public:
    enum class WindowType { Game = 0, Tools = 1 };

    static constexpr int kWindowId = 10;
    static constexpr const char* kTitle = "游戏作弊辅助工具";
    static constexpr const char* kOpenButton = "<b>Cheat</b>";
    static constexpr const char* kWindowTitle = "<b>Cheat Window</b>";
    static constexpr const char* kCloseButton = "CloseWinodw";
    static constexpr float kWindowTitleFontSize = 60.f;

    CheaterRect minBound{5.f, 200.f, 60.f, 30.f};
    CheaterRect windowBound{150.f, 150.f, 900.f, 1500.f};
    CheaterRect titleRect;
    float fontSize = 40.f;
    float fixedSize = 80.f;
    std::map<WindowType, std::vector<std::unique_ptr<ICheaterEntity>>> entityDic;
    std::vector<std::unique_ptr<ICheaterEntity>> drawEntity;
    bool isShowCheatObj = false;
    int selectPanel = 0;
    bool isOpen = false;
    float scrollPos = 0.f;

    DifferenceCheater();
    // A copy keeps the settings, not the rows or the window pass: it registers its own.
    DifferenceCheater(const DifferenceCheater& other);
    ~DifferenceCheater() override;

    // Builds the rows and starts drawing over the window (headless runs draw nothing).
    void Register();
    // One interface pass.
    void Draw(CheaterGui& gui);

    void OnDestroy() override;

private:
    void AddTools();
    template <class Row, class... Args>
    void Add(WindowType page, Args&&... args) {
        entityDic[page].push_back(std::make_unique<Row>(std::forward<Args>(args)...));
    }
    void DrawRows(CheaterGui& gui);
    void StopDrawing();

    int panelId_ = 0;
};

}  // namespace ZemraGame
