/*
 * Holds the selected page index between draw passes; the constructor sets it without calling the
 * callback.
 */
#pragma once
// The page toolbar: choosing another page tells the panel.
#include <functional>
#include <string>
#include <vector>

#include "src/devtools/ICheaterEntity.h"

namespace ZemraGame {

class EnumTitleEntity : public ICheaterEntity {
public:
    static constexpr float kHeight = 60.f;
    using OnSelectChange = std::function<void(int)>;

    EnumTitleEntity(OnSelectChange onSelectChange, int defaultPage);
    void Draw(CheaterGui& gui) override;

    // A name's position is the index passed to the callback, so the order matters: 1 means Tools.
    static const std::vector<std::string>& PageNames();
    int selected() const { return selected_; }

private:
    OnSelectChange onSelectChange_;
    int selected_;
};

}  // namespace ZemraGame
