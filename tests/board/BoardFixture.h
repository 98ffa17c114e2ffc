#pragma once
// A board on a plain object tree: the container anchored at its top-left with the locator inside
// it (so scene positions equal board units), an empty grid, and bare pieces placed on demand.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/board/BaseBubble.h"
#include "src/board/BubbleLevelInfo.h"
#include "src/board/BubbleUtils.h"

namespace boardtest {

using ZemraGame::Games::BaseBubble;
using ZemraGame::Games::BubbleLevelCFG;
using ZemraGame::Games::BubbleLevelInfo;
using ZemraGame::Games::BubbleUtils;
using K = ZemraGame::Games::BubbleBaseType;
using RC = std::pair<int, int>;  // (row, column), printed readably by the test framework

// A layout of `rows` empty board rows.
inline BubbleLevelCFG EmptyLayout(int rows) {
    BubbleLevelCFG cfg;
    cfg.bubbleData.assign(static_cast<size_t>(44 * rows), 0);
    return cfg;
}

inline std::vector<RC> Cells(const std::vector<BaseBubble*>& list) {
    std::vector<RC> out;
    for (const BaseBubble* b : list)
        out.emplace_back(b->row, b->column);
    return out;
}

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::Instance().Reset();
        container = engine::GameObject::Create("rect_Bubbles");
        auto& box = container->transform();
        box.anchorMin = box.anchorMax = {0.f, 1.f};
        box.pivot = {0.f, 1.f};
        box.sizeDelta = {1080.f, 1920.f};
        locator = engine::GameObject::Create("obj_Locatation", container);
        locator->transform().anchorMin = locator->transform().anchorMax = {0.f, 1.f};
        BubbleUtils::SetLocation(locator);
        Rows(12);
    }
    void TearDown() override {
        BubbleUtils::SetLocation(nullptr);
        engine::SceneManager::Instance().Reset();
    }

    // Starts over with an empty grid of `rows` rows.
    void Rows(int rows) { level.NewLevel(EmptyLayout(rows)); }

    // A bare piece stored in the cell, as the level start does it.
    template <class Piece = BaseBubble>
    Piece* Put(int row, int column, K kind, K cover = K::None, K second = K::None) {
        auto* obj = engine::GameObject::Create("Bubble", container);
        auto* piece = obj->AddComponent<Piece>();
        piece->isInPool = false;  // as if issued by a pool, so the board may hand it back
        piece->SetSprite(kind, second, K::None, cover);
        piece->row = row;
        piece->column = column;
        level.SetBubble(row, column, piece);
        return piece;
    }
    // Every cell of rows [0, rows) holds a plain bubble of `kind`.
    void Fill(K kind) {
        for (int r = 0; r < level.rows; ++r)
            for (int c = 0; c < BubbleLevelInfo::RowSize(r); ++c)
                Put(r, c, kind);
    }
    BaseBubble* At(int row, int column) const { return level.GetTileBubble(row, column); }
    void Clear(int row, int column) { level.SetBubble(row, column, nullptr); }

    engine::GameObject* container = nullptr;
    engine::GameObject* locator = nullptr;
    BubbleLevelInfo level;
};

}  // namespace boardtest
