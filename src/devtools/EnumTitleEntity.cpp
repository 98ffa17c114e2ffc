/*
 * Draws the page buttons and hands a newly picked page index to the callback, remembering the pick
 * for the next pass.
 */
#include "src/devtools/EnumTitleEntity.h"

namespace ZemraGame {

EnumTitleEntity::EnumTitleEntity(OnSelectChange onSelectChange, int defaultPage)
    : onSelectChange_(std::move(onSelectChange)), selected_(defaultPage) {}

const std::vector<std::string>& EnumTitleEntity::PageNames() {
    static const std::vector<std::string> names{"ZududaRirazev", "Tools"};
    return names;
}

void EnumTitleEntity::Draw(CheaterGui& gui) {
    const int chosen = gui.Toolbar(selected_, PageNames(), kHeight);
    // Pressing the current page again, or an index outside the names, changes nothing.
    if (chosen == selected_ || chosen < 0 || chosen >= static_cast<int>(PageNames().size())) return;
    selected_ = chosen;
    if (onSelectChange_) onSelectChange_(chosen);
}

}  // namespace ZemraGame
