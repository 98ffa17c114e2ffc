// The board geometry the bots and the level tools read must be the one the shipped game screen
// builds: a wall or launcher moved in the template and not in the shared numbers would make the
// level checker trace shots the game never flies.
#include <gtest/gtest.h>

#include "TurnFixture.h"
#include "src/board/BoardGeometry.h"

namespace shootingtest {
namespace {

namespace Geometry = ZemraGame::Games::BoardGeometry;

class BoardGeometryTest : public TurnFixture {
protected:
    // A point of `node`'s own rectangle, in board units.
    engine::Vector2 OnBoard(const char* path, engine::Vector2 local) const {
        engine::GameObject* node = screen->Find(path);
        EXPECT_NE(node, nullptr) << path;
        if (node == nullptr) return {};
        const engine::Vector3 world = node->transform().TransformPoint({local.x, local.y, 0.f});
        return board->InverseTransformPoint(world).xy();
    }
    engine::Rect RectOf(const char* path) const {
        engine::GameObject* node = screen->Find(path);
        return node != nullptr ? node->transform().rect() : engine::Rect{};
    }
};

TEST_F(BoardGeometryTest, TheShippedScreenPlacesWallsLauncherAndCellsWhereTheSharedNumbersSay) {
    const engine::Rect left = RectOf("LeftWall");
    EXPECT_FLOAT_EQ(OnBoard("LeftWall", {left.x + left.width, 0.f}).x, Geometry::kLeftWall);
    const engine::Rect right = RectOf("RightWall");
    EXPECT_FLOAT_EQ(OnBoard("RightWall", {right.x, 0.f}).x, Geometry::kRightWall);
    const engine::Rect top = RectOf("BoardView/rect_BubbleContainer/TopWall");
    EXPECT_FLOAT_EQ(OnBoard("BoardView/rect_BubbleContainer/TopWall", {0.f, top.y}).y, Geometry::kCeiling);

    const engine::Vector3 launcher = board->InverseTransformPoint(aim->currentToNextPos.front()->position());
    EXPECT_FLOAT_EQ(launcher.x, Geometry::kLauncherX);
    EXPECT_FLOAT_EQ(launcher.y, -Geometry::kLauncherDepth);

    const engine::Vector2 firstCell = OnBoard("BoardView/rect_BubbleContainer/Locator0", {0.f, 0.f});
    EXPECT_FLOAT_EQ(firstCell.x, Geometry::CellCentre(0, 0).x);
    EXPECT_FLOAT_EQ(firstCell.y, Geometry::CellCentre(0, 0).y);
    // Pieces stand where the board rules put their cells.
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{1, 9}, std::pair{8, 10}}) {
        const engine::Vector3 at = board->InverseTransformPoint(BubbleUtils::GetBubbleWorldPos(row, column));
        EXPECT_NEAR(at.x, Geometry::CellCentre(row, column).x, 1e-3f) << row << "," << column;
        EXPECT_NEAR(at.y, Geometry::CellCentre(row, column).y, 1e-3f) << row << "," << column;
    }
}

}  // namespace
}  // namespace shootingtest
