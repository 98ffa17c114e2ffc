#include "tools/levelgen/AudioTable.h"

namespace ZemraGame::Content {

std::map<int32_t, std::string> AudioTable::Clips() {
    return {
        {3, "ui_survey_star"},  // satisfaction survey stars and buttons
        {11, "bgm_main"},       // background music, looping
        {12, "sfx_ice_spread"},
        {13, "sfx_rainbow"},
        {14, "sfx_shoot"},  // every shot but the rocket
        {15, "sfx_black_hole"},
        {16, "ui_tool_buy"},
        {17, "sfx_wall_hit"},
        {18, "ui_window_open"},
        {19, "ui_window_close"},
        {20, "sfx_rocket_launch"},
        {22, "sfx_tool_gain"},  // tool effect animation
                                // on the game screen
        {23, "ui_star_bar"},    // a star lights on the score bar
        {24, "sfx_fall"},
        {25, "sfx_swap"},
        {26, "sfx_thunder"},
        {27, "sfx_level_end"},
        {28, "ui_win_star"},  // each star of the win window
        {29, "ui_fail"},
        {30, "sfx_water_spread"},
        {31, "sfx_lock_break"},
        {32, "ui_click"},
        {33, "sfx_pop"},
        {34, "sfx_level_start"},
        {35, "sfx_bomb"},
        {36, "ui_tool_select"},
        // A run of matches: each pop of the run adds the next step, rising in pitch.
        {37, "sfx_pop_combo_1"},
        {38, "sfx_pop_combo_2"},
        {39, "sfx_pop_combo_3"},
        {40, "sfx_pop_combo_4"},
        {41, "sfx_pop_combo_5"},
        {42, "sfx_pop_combo_6"},
    };
}

}  // namespace ZemraGame::Content
