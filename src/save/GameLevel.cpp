/*
 * Builds a new level whose total score and start state follow from its game type, with isNewGame
 * set so that the queries for started games answer false.
 */
#include "src/save/GameLevel.h"

#include <utility>

namespace ZemraGame {

GameLevel::GameLevel(std::string levelID_, GameType gameType_)
    : levelID(std::move(levelID_)), isNewGame(true), gameType(gameType_) {
    switch (gameType) {
        case GameType::NormalGame:
            totalScore = 12;
            levelStartState = "3";
            break;
        case GameType::NewGuideGame:
            totalScore = 5;
            levelStartState = "3";
            break;
        case GameType::DailyGame:
        case GameType::Activity:
        default:
            // levelStartState keeps its empty default here.
            totalScore = 10;
            break;
    }
}

}  // namespace ZemraGame
