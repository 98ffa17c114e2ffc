#include "tools/levelgen/TutorialLayouts.h"

#include <string>

namespace ZemraGame::Content {

namespace {

int32_t ColourOfLetter(char letter) {
    switch (letter) {
        case 'R':
            return 1;
        case 'Y':
            return 2;
        case 'B':
            return 3;
        case 'G':
            return 4;
        case 'P':
            return 5;
        case 'C':
            return 6;
        case '.':
            return 0;
        default:
            return -1;
    }
}

// Level 1: a ceiling with two side columns down to row 8, where the guide sweeps between the
// two red ends; the first shots are red.
const std::vector<std::string_view> kLevel1 = {
    "B B B Y Y R Y Y B B B",  //
    " B B Y Y R R Y Y B B",   //
    "R R . . . . . . . R R",  //
    " R R . . . . . . R R",   //
    "Y Y . . . . . . . Y Y",  //
    " Y Y . . . . . . Y Y",   //
    "B B . . . . . . . B B",  //
    " R R . . . . . . R R",   //
    "R R . . . . . . . R R",  //
};

// Level 2: a dense block that shows what the first bomb does.
const std::vector<std::string_view> kLevel2 = {
    "R R R Y Y B Y Y R R R",  //
    " R R Y Y B B Y Y R R",   //
    "B B Y Y R R R Y Y B B",  //
    " B B R R Y Y R R B B",   //
    ". Y Y R R Y R R Y Y .",  //
    " . Y B B Y Y B B Y .",   //
    ". . B B R R R B B . .",  //
    " . . . R R R R . . .",   //
};

// Level 3: the swap guide. The launcher starts with yellow, then blue: the blue rim at the
// bottom wants the swap.
const std::vector<std::string_view> kLevel3 = {
    "B B Y Y Y R Y Y Y B B",  //
    " B Y Y R R R R Y Y B",   //
    "Y Y R R B B B R R Y Y",  //
    " Y R R B B B B R R Y",   //
    "R R B B Y Y Y B B R R",  //
    " R B B Y Y Y Y B B R",   //
    ". B B . . Y . . B B .",  //
    " . B B . . . . B B .",   //
};

// Level 4: the bank-shot guide. A centre pendant hides two blue pockets that a shot off the
// side wall reaches.
const std::vector<std::string_view> kLevel4 = {
    "G G G R R R R R G G G",  //
    " G G R R Y Y R R G G",   //
    "B B . R Y Y Y R . B B",  //
    " B . . R Y Y R . . B",   //
    ". . . B B Y B B . . .",  //
    " . . . B G G B . . .",   //
    ". . . . G G G . . . .",  //
    " . . . . G G . . . .",   //
};

}  // namespace

std::optional<LevelGrid> TutorialLayouts::Parse(const std::vector<std::string_view>& rows) {
    LevelGrid grid(static_cast<int32_t>(rows.size()));
    for (int32_t r = 0; r < grid.Rows(); ++r) {
        std::string cells;
        for (char ch : rows[r])
            if (ch != ' ') cells.push_back(ch);
        if (static_cast<int32_t>(cells.size()) != LevelGrid::Width(r)) return std::nullopt;
        for (int32_t c = 0; c < LevelGrid::Width(r); ++c) {
            const int32_t colour = ColourOfLetter(cells[c]);
            if (colour < 0) return std::nullopt;
            grid.At(r, c).kind = colour;
        }
    }
    return grid;
}

std::optional<TutorialLayout> TutorialLayouts::For(int32_t level) {
    const std::vector<std::string_view>* rows = nullptr;
    std::vector<int32_t> launcher;
    switch (level) {
        case 1:
            rows = &kLevel1, launcher = {1, 1, 1, 2, 3};
            break;
        case 2:
            rows = &kLevel2, launcher = {3, 3, 1, 2};
            break;
        case 3:
            rows = &kLevel3, launcher = {2, 3, 3, 1};
            break;
        case 4:
            rows = &kLevel4, launcher = {3, 3, 4, 4};
            break;
        default:
            return std::nullopt;
    }
    auto grid = Parse(*rows);
    if (!grid) return std::nullopt;
    return TutorialLayout{std::move(*grid), std::move(launcher)};
}

}  // namespace ZemraGame::Content
