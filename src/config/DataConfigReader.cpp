/*
 * Turns the JSON text of the configuration asset into a filled WCFGDataAsset. Control runs from
 * FromFile through FromText to FromJson, and a stage that gets nothing from the one before returns
 * null. FromJson then hands each top-level object to its own table function, all sharing one
 * ConfigJsonReader. Those functions pass a location string downwards, extended at each list, so
 * that a message can name the value it concerns. Level records get an additional size check, which
 * empties an oversized one but leaves it in its position.
 */
#include "src/config/DataConfigReader.h"

#include <exception>
#include <set>
#include <string>

#include "src/config/ConfigAssetSource.h"
#include "src/config/ConfigJsonReader.h"
#include "src/config/DataConfigFormat.h"

namespace ZemraGame {
namespace {

using nlohmann::json;

// The key strings belong to the file format, while the C++ type of each field decides which JSON
// values are accepted. Changing a field's type therefore changes what existing files may contain.
void ReadLevel(ConfigJsonReader& r, const json& j, Games::BubbleLevelCFG& level, const std::string& at) {
    r.Read(j, "levelID", level.levelID, at);
    r.Read(j, "isHard", level.isHard, at);
    r.Read(j, "bubbleData", level.bubbleData, at);
    r.Read(j, "targetScore", level.targetScore, at);
    r.Read(j, "setlevelShootCount", level.setlevelShootCount, at);
    r.Read(j, "setShootBubbleTypeID", level.setShootBubbleTypeID, at);
}

// Why a level is too large to open; empty when it is within the game's bounds.
std::string TooLarge(const json& j, const Games::BubbleLevelCFG& level) {
    // Counts the raw JSON array instead of level.bubbleData, because a list with one element of
    // the wrong type is dropped as a whole and would look empty there. A missing or non-array
    // value has no rows to count and passes.
    if (auto it = j.find("bubbleData"); it != j.end() && it->is_array()) {
        // Integer division ignores an incomplete last row: 4400 to 4443 integers count as 100 rows
        // and pass, 4444 make 101 and are refused.
        const size_t rows = it->size() / 44;
        if (rows > static_cast<size_t>(kMaxLevelRows))
            return "bubbleData holds " + std::to_string(rows) + " rows, more than " +
                   std::to_string(kMaxLevelRows);
    }
    // Judges the value after reading, so a missing or mistyped count is tested as the field's
    // default. Both 0 and 999 pass.
    if (level.setlevelShootCount < 0 || level.setlevelShootCount > kMaxLevelShots)
        return "setlevelShootCount " + std::to_string(level.setlevelShootCount) + " is outside 0.." +
               std::to_string(kMaxLevelShots);
    return {};
}

// Reads the level table and notes which positions may not be opened. The position is the level
// number minus one, so a refused record must stay in the list; removing it would renumber every
// level after it.
void ReadSmallGame(ConfigJsonReader& r, const json& j, SmallGameCFGDataAsset& table, const std::string& at) {
    // Positions left from an earlier read into the same table would otherwise refuse levels of the
    // new one.
    table.refusedPositions.clear();
    r.ReadList(j, "bubbleLevelnfo", table.bubbleLevelInfo, at,
               [&r, &table](const json& e, Games::BubbleLevelCFG& level, const std::string& where) {
                   // Relies on ReadList having appended this record before it calls back. With
                   // five records in the list the position is 4, and the message below says level
                   // 5.
                   const size_t position = table.bubbleLevelInfo.size() - 1;  // the record being read
                   ReadLevel(r, e, level, where);
                   // Has to follow ReadLevel, since the shot check looks at the field just filled.
                   if (const std::string why = TooLarge(e, level); !why.empty()) {
                       r.Refused(where, "level " + std::to_string(position + 1) + " refused: " + why);
                       // The oversized board is never needed again; clear alone would keep its
                       // capacity allocated, so shrink_to_fit asks for the memory back.
                       level.bubbleData.clear();
                       level.bubbleData.shrink_to_fit();
                       table.refusedPositions.insert(position);
                   }
               });
}

// The whole map goes through a single Read, which skips unusable entries one by one instead of
// dropping the table.
void ReadAudio(ConfigJsonReader& r, const json& j, AudioCFGDataAsset& table, const std::string& at) {
    r.Read(j, "audioTable", table.audioTable, at);
}

void ReadLevelItems(ConfigJsonReader& r, const json& j, LevelCFGDataAsset& table, const std::string& at) {
    r.ReadList(j, "levelItems", table.levelItems, at,
               [&r](const json& e, LevelItemCFG& item, const std::string& w) {
                   r.Read(e, "levelID", item.levelID, w);
                   r.Read(e, "levelCFGID", item.levelCFGID, w);
               });
}

void ReadActivityInfo(ConfigJsonReader& r, const json& e, ActivityOpenInfoCFG& info, const std::string& w) {
    r.Read(e, "activityIndex", info.activityIndex, w);
    r.Read(e, "activityType", info.activityType, w);
    r.Read(e, "activityBg", info.activityBg, w);
    r.Read(e, "activityDi", info.activityDi, w);
    r.Read(e, "activityIcon", info.activityIcon, w);
    r.Read(e, "activityWelcomeBg", info.activityWelcomeBg, w);
    r.Read(e, "activityName", info.activityName, w);
    r.Read(e, "activityLastTime", info.activityLastTime, w);
    r.Read(e, "activityStartTime", info.activityStartTime, w);
    r.Read(e, "activityContainPosCardId", info.activityContainPosCardId, w);
    r.Read(e, "towerActivityItemID", info.towerActivityItemID, w);
}

void ReadCardItem(ConfigJsonReader& r, const json& e, ActivityCardItemCFG& card, const std::string& w) {
    r.Read(e, "cardId", card.cardId, w);
    r.Read(e, "cardLineCount", card.cardLineCount, w);
    // The key is spelled as the data files spell it and differs from the field name. Correcting it
    // here alone would make existing files count as lacking the value.
    r.Read(e, "cardSourceNmae", card.cardSourceName, w);
    r.Read(e, "cardName", card.cardName, w);
    r.Read(e, "colorIDs", card.colorIDs, w);
    r.Read(e, "awardAddUndoCount", card.awardAddUndoCount, w);
    r.Read(e, "awardAddTipsCount", card.awardAddTipsCount, w);
    r.Read(e, "targetScores", card.targetScores, w);
}

void ReadTowerInfo(ConfigJsonReader& r, const json& e, ActivityTowerInfo& tower, const std::string& w) {
    r.Read(e, "towerID", tower.towerID, w);
    r.Read(e, "clipRewardsInfo", tower.clipRewardsInfo, w);
    r.Read(e, "normalRewardsInfo", tower.normalRewardsInfo, w);
    r.Read(e, "cardIDInfo", tower.cardIDInfo, w);
    r.Read(e, "towerType", tower.towerType, w);
}

void ReadActivity(ConfigJsonReader& r, const json& j, ActivityCFGDataAsset& table, const std::string& at) {
    // Adapts a plain function to the callback shape ReadList expects by putting the reader in
    // front. The record parameter is auto&, so the one wrapper serves three record types.
    auto bind = [&r](auto readOne) {
        return [&r, readOne](const json& e, auto& record, const std::string& w) { readOne(r, e, record, w); };
    };
    r.ReadList(j, "activityInfo", table.activityInfo, at, bind(ReadActivityInfo));
    r.ReadList(j, "cardItems", table.cardItems, at, bind(ReadCardItem));
    r.ReadList(j, "towerItemInfos", table.towerItemInfos, at, bind(ReadTowerInfo));
}

void ReadDailyChallenge(ConfigJsonReader& r, const json& j, DailyChallengeCFGDataAsset& table,
                        const std::string& at) {
    // The keys keep the file's spelling, "dailyChallange" and "mouth", while the fields use
    // another; the two sides must not be unified without converting the files.
    r.ReadList(j, "dailyChallangeDatas", table.dailyChallengeDatas, at,
               [&r](const json& e, DailyChallengeData& month, const std::string& w) {
                   r.Read(e, "year", month.year, w);
                   r.Read(e, "mouth", month.month, w);
                   r.Read(e, "trophyName", month.trophyName, w);
                   // Passes the month's location w as the base, so a message about a day also
                   // tells which month it sits in.
                   r.ReadList(e, "dailyChallangeDayInfo", month.dailyChallengeDayInfo, w,
                              [&r](const json& d, DailyChallengeDayCFGInfo& day, const std::string& dw) {
                                  r.Read(d, "day", day.day, dw);
                                  r.Read(d, "id", day.id, dw);
                              });
               });
}

// Reads table `key` of the asset with `readTable` when it is an object.
template <class T, class ReadOne>
void ReadTable(ConfigJsonReader& r, const json& root, std::string_view key, T& table, ReadOne readTable) {
    // Without an object under the key the table function is not called and the table stays as
    // constructed, which is how an asset may leave tables out. The empty location stands for the
    // root, so locations inside a table begin with its key.
    if (const json* j = r.Object(root, key, "")) readTable(r, *j, table, std::string(key));
}

}  // namespace

std::shared_ptr<WCFGDataAsset> DataConfigReader::FromJson(const json& root) {
    try {
        auto cfg = std::make_shared<WCFGDataAsset>();
        ConfigJsonReader r(kAssetName);
        // The five reads are independent: each takes its own key and fills its own member, so
        // their order affects only the order of messages.
        ReadTable(r, root, "activityCFG", cfg->activityCFG, ReadActivity);
        ReadTable(r, root, "audioCFG", cfg->audioCFG, ReadAudio);
        ReadTable(r, root, "levelCFG", cfg->levelCFG, ReadLevelItems);
        ReadTable(r, root, "dailyChallangeCFG", cfg->dailyChallengeCFG, ReadDailyChallenge);
        ReadTable(r, root, "smallGameCFG", cfg->smallGameCFG, ReadSmallGame);
        return cfg;
    } catch (const std::exception& e) {  // out of memory: nothing else here throws
        // An exception midway abandons the partly filled asset, so the caller receives either a
        // fully processed one or null.
        ConfigAssetSource::LogNotLoaded(kAssetName, e.what());
        return nullptr;
    }
}

std::shared_ptr<WCFGDataAsset> DataConfigReader::FromText(std::string_view text) {
    // ParseObject yields a root only for a top-level object, which is what FromJson requires of
    // its argument.
    auto root = ConfigAssetSource::ParseObject(kAssetName, text);
    if (!root) return nullptr;
    return FromJson(*root);
}

std::shared_ptr<WCFGDataAsset> DataConfigReader::FromFile(const std::filesystem::path& path) {
    auto text = ConfigAssetSource::ReadText(kAssetName, path);
    if (!text) return nullptr;
    // FromText only views the characters, so text has to outlive this call; the returned asset is
    // built before it is destroyed.
    return FromText(*text);
}

}  // namespace ZemraGame
