#pragma once
// The file formats of the two configuration assets, as DataConfigReader and
// LocalizationConfigReader read them. Tools that write these files (tools/levelgen) follow this
// page; the keys are the C++ field names.
//
// Both files are UTF-8 JSON (RFC 8259: no comments, no trailing commas; a leading byte-order mark
// is allowed). Keys are case-sensitive; of a key given twice in one object the last counts.
// Reading is tolerant, the way the rest of the game treats outside data:
//   - a missing key or a null value keeps the field's default (0, false, "", empty list or map);
//   - a value of the wrong type keeps the default and logs a warning naming where it sits;
//   - unknown keys are ignored, so a writer may add its own (e.g. "_comment", "_generator");
//   - numbers are JSON integers (no fraction, no exponent) that fit the field: 32-bit signed unless
//     noted; 3.0, "3" or 2147483648 for an int32 field are the wrong type;
//   - a list whose elements are not all of the element type keeps its default as a whole
//     (int and text lists); in a list of records, an element that is not an object becomes a
//     default record, so the positions of the others keep their meaning;
//   - a file that does not exist, cannot be read, is larger than kMaxConfigAssetBytes, is not
//     valid JSON (truncated, for one) or whose top level is not an object is not loaded at all:
//     one error line "Config asset not loaded: <name>: <reason>", and the game gets none.
//
// ---------------------------------------------------------------------------------------------
// assets/config/DataConfig.json: the configuration asset "DataConfig" (WCFGDataAsset)
//
// {
//   "activityCFG": {                                   // retired timed events; may be {}
//     "activityInfo": [ { "activityIndex": 0, "activityType": 0, "activityBg": "", "activityDi": "",
//                         "activityIcon": "", "activityWelcomeBg": "", "activityName": 0,
//                         "activityLastTime": 0, "activityStartTime": 0,          // int64
//                         "activityContainPosCardId": [1, 2], "towerActivityItemID": ["t1"] } ],
//     "cardItems": [ { "cardId": 0, "cardLineCount": 0, "cardSourceNmae": "", "cardName": 0,
//                      "colorIDs": [1, 3], "awardAddUndoCount": 0, "awardAddTipsCount": 0,
//                      "targetScores": [100, 200] } ],
//     "towerItemInfos": [ { "towerID": "", "clipRewardsInfo": "", "normalRewardsInfo": "",
//                           "cardIDInfo": "", "towerType": 0 } ]
//   },
//   "audioCFG": {
//     "audioTable": { "11": "bgm_main", "32": "ui_click" }  // sound id (decimal int32 text) -> clip
//   },                                                       // name; other keys or non-text values
//                                                            // are skipped one by one (warned)
//   "levelCFG": {                                      // unused by the live game; may be {}
//     "levelItems": [ { "levelID": "1", "levelCFGID": 1 } ]    // levelID is a text here
//   },
//   "dailyChallangeCFG": {                             // retired calendar; may be {}
//     "dailyChallangeDatas": [ { "year": 2024, "mouth": 1, "trophyName": "",
//                                "dailyChallangeDayInfo": [ { "day": 1, "id": 7 } ] } ]
//   },
//   "smallGameCFG": {
//     "bubbleLevelnfo": [                              // position p is level number p + 1
//       { "levelID": 1,                                // configuration id of the layout
//         "isHard": false,                             // JSON true / false only
//         "bubbleData": [1, 0, 0, 0, ...],             // the board raster of BubbleLevelCFG.h:
//                                                      // 44 integers per board row, kind codes
//         "targetScore": [1000, 2000, 3000],           // one, two, three stars, ascending
//         "setlevelShootCount": 25,
//         "setShootBubbleTypeID": [3, 3, 5] }          // first launcher colours; may be []
//     ]
//   }
// }
//
// Every table may be left out: an asset without content holds five empty tables. A level whose
// layout has more than kMaxLevelRows board rows, or whose setlevelShootCount is below 0 or above
// kMaxLevelShots, keeps its position but is refused: opening it finds no level record. The enum fields
// "activityType" and "towerType" are int32 codes.
//
// ---------------------------------------------------------------------------------------------
// assets/config/LocalizationConfig.json: the localization asset "LocalizationConfig"
// (GameLocalizationTable)
//
// {
//   "table": [                                         // by position, not by languageId:
//     { "languageId": 0, "languageFont": 0,            // 0 English (the default)
//       "languageTable": { "1": "Play", "2": "Level {0}" } },
//     { "languageId": 1, "languageFont": 0, "languageTable": { "1": "Играть" } },   // 1 Russian
//     { "languageId": 2, "languageFont": 1, "languageTable": { "1": "开始" } },      // 2 Chinese
//     { "languageId": 3, "languageFont": 0, "languageTable": { "1": "Jogar" } }     // 3 Portuguese
//   ]
// }
//
// "languageTable" maps the decimal text of a text id ("3", "1046"; no sign, no leading zeros,
// as std::to_string writes it) to the text. A key in any other form is kept but can never be
// looked up; an entry whose value is not a text is skipped (warned). "languageFont" is an index
// into the game's font table: 0 Latin and Cyrillic, 1 Chinese. Texts are plain UTF-8; "\n"
// breaks a line; placeholders such as "{0}" are filled by the screen that shows the text.
#include <cstddef>

namespace ZemraGame {

// Larger files are refused unread; the real assets are a few megabytes at most.
inline constexpr std::size_t kMaxConfigAssetBytes = 16u * 1024u * 1024u;

// The largest level the game opens: board rows of a layout, and shots a level may give. A level
// record beyond either is refused when the table is read (one line naming it) and cannot be
// opened; tools/levelcheck holds the designed levels to the same bounds. The designed levels
// use under 20 rows and under 120 shots.
inline constexpr int kMaxLevelRows = 100;
inline constexpr int kMaxLevelShots = 999;

}  // namespace ZemraGame
