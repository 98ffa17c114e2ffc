// Shots of every kind as the executable flies them on the shipped screens: each leaves from the
// launcher, follows the guide the player saw before the release at 3100 units a second and comes
// to rest where the aim said; the rocket pops the bubbles along its way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/native/DesktopAds.h"
#include "src/save/DataManager.h"
#include "src/save/PlayerDataAsset.h"
#include "src/save/UserFileData.h"
#include "support/GameExecutableFixture.h"

namespace {

using json = nlohmann::json;

struct Point {
    double x = 0.0, y = 0.0;
};

Point At(const json& xy) {
    return {xy.at(0).get<double>(), xy.at(1).get<double>()};
}

double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return Distance(p, {a.x + t * dx, a.y + t * dy});
}

double DistanceToLine(Point p, const std::vector<Point>& line) {
    double best = 1e9;
    for (size_t i = 0; i + 1 < line.size(); ++i)
        best = std::min(best, DistanceToSegment(p, line[i], line[i + 1]));
    return best;
}

double Length(const std::vector<Point>& line) {
    double sum = 0.0;
    for (size_t i = 0; i + 1 < line.size(); ++i)
        sum += Distance(line[i], line[i + 1]);
    return sum;
}

// A traced shot and the positions of its flight.
struct Flight {
    json shot;
    std::vector<json> positions;
};

constexpr int kNormal = 0, kBomb = 1, kThunder = 2, kRainbow = 3, kRocket = 4;
constexpr double kFramesPerUnit = 60.0 / 3100.0;
constexpr double kScreenHeight = 1920.0;

class ShotFlightTest : public testsupport::GameExecutableFixture {
protected:
    // A player far enough on the road for every tool, with `each` of every tool in stock.
    void GiveTools(int each, int reached) {
        ZemraGame::UserFileData::ResetInstance();
        engine::GameObject* holder = engine::GameObject::Create("SaveHolder");
        auto* save = holder->AddComponent<ZemraGame::DataManager>();
        save->Init();
        auto* player = save->GetSaveDataAsset<ZemraGame::PlayerDataAsset>();
        player->nowPlayLevel = reached;
        for (auto tool : {ZemraGame::ToolType::Bomb, ZemraGame::ToolType::Thunder,
                          ZemraGame::ToolType::RainBow, ZemraGame::ToolType::Rocket})
            player->UseTool(tool, each);
        ASSERT_TRUE(save->Save());
        engine::GameObject::Destroy(holder);
        ZemraGame::UserFileData::ResetInstance();
    }

    // Every traced event in order.
    std::vector<json> Trace() const {
        std::vector<json> out;
        std::ifstream in(dir_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto j = json::parse(line, nullptr, false);
            if (j.is_object()) out.push_back(std::move(j));
        }
        return out;
    }

    std::vector<Flight> Flights() const {
        std::vector<Flight> out;
        for (const json& e : Trace()) {
            if (e["event"] == "shot")
                out.push_back({e, {}});
            else if (e["event"] == "shot_pos" && !out.empty())
                out.back().positions.push_back(e);
        }
        return out;
    }

    // Press above the launcher, drag to (x, y), hold so the aim is drawn, release, let it land.
    static std::string Aim(int x, int y) {
        return "down 540 1300\nframes 1\nmove " + std::to_string(x) + " " + std::to_string(y) +
               "\nframes 2\nup\nwait 2\n";
    }
    // A tool's button in the bar along the bottom, raised above the advert banner.
    static std::string Tool(int buttonX) {
        const int y = 1920 - 100 - static_cast<int>(engine::DesktopAds::kBannerHeight);
        return "tap " + std::to_string(buttonX) + " " + std::to_string(y) + "\nwait 0.5\n";
    }
};

TEST_F(ShotFlightTest, EveryKindLeavesTheLauncherFollowsTheGuideAndLandsInTime) {
    GiveTools(1, 30);
    // The tools bar holds bomb, thunder, rainbow and rocket from left to right.
    const std::string script = "wait 3\n" + Aim(560, 1000) + Aim(200, 1100) + Tool(190) + Aim(700, 1000) +
                               Tool(410) + Aim(380, 1000) + Tool(670) + Aim(900, 1150) + Tool(890) +
                               Aim(450, 1000);
    ASSERT_EQ(Run(script, "--level 13"), 0);

    const std::vector<Flight> flights = Flights();
    std::vector<int> kinds;
    for (const Flight& f : flights)
        kinds.push_back(f.shot["type"]);
    ASSERT_EQ(kinds, (std::vector<int>{kNormal, kNormal, kBomb, kThunder, kRainbow, kRocket}));

    for (const Flight& f : flights) {
        const int kind = f.shot["type"];
        SCOPED_TRACE("shot of kind " + std::to_string(kind) + ": " + f.shot.dump());
        ASSERT_GE(f.positions.size(), 2u);
        const Point from = At(f.shot["from"]);
        EXPECT_GT(from.y, kScreenHeight * 0.7) << "the launcher sits at the bottom of the screen";
        const Point start{f.positions.front()["x"], f.positions.front()["y"]};
        EXPECT_LT(Distance(start, from), 1.0) << "the flight starts on the launcher";

        // The guide: from the launcher through the contacts. An ordinary shot settles from the last
        // contact into the cell centre, a landing tool flies its last leg straight to the centre,
        // a rocket flies on through its aim point to one world unit (100 units) beyond.
        std::vector<Point> guide{from};
        for (const json& p : f.shot["path"])
            guide.push_back(At(p));
        const Point target = At(f.shot["target"]);
        std::vector<Point> flown = guide;
        if (kind == kRocket) {
            // Its path holds the launcher itself and then the first contact.
            const Point a = guide.front(), b = guide.back();
            const double len = Distance(a, b);
            ASSERT_GT(len, 0.0);
            flown = {a, {target.x + (b.x - a.x) / len * 100.0, target.y + (b.y - a.y) / len * 100.0}};
        } else if (kind != kNormal) {
            flown.back() = target;
        } else {
            flown.push_back(target);
        }
        double worst = 0.0;
        for (const json& p : f.positions)
            worst = std::max(worst, DistanceToLine({p["x"], p["y"]}, flown));
        EXPECT_LT(worst, 3.0) << "the flight strays from the guide";
        // Every wall contact of the guide is flown through (a landing tool's last one is not).
        const size_t contacts = kind == kNormal ? guide.size() : guide.size() - 1;
        for (size_t i = 1; i < contacts; ++i)
            EXPECT_LT(DistanceToLine(guide[i], flown), 1.0) << "contact " << i;

        const Point end{f.positions.back()["x"], f.positions.back()["y"]};
        EXPECT_LT(Distance(end, flown.back()), 1.0) << "it comes to rest where the aim said";
        // The first frame at the resting place, against the path length at 3100 units a second
        // (an ordinary shot's last move into its cell takes 0.035 s).
        int rested = f.positions.back()["frame"];
        for (const json& p : f.positions)
            if (Distance({p["x"], p["y"]}, end) < 0.5) {
                rested = p["frame"];
                break;
            }
        const double frames = rested - f.shot["frame"].get<int>();
        const double expected = (kind == kNormal ? Length(guide) : Length(flown)) * kFramesPerUnit +
                                (kind == kNormal ? 0.035 * 60.0 : 0.0);
        EXPECT_NEAR(frames, expected, 2.0);
    }
}

TEST_F(ShotFlightTest, RocketPopsTheBubblesAlongItsCorridorWhereverItIsAimed) {
    GiveTools(3, 8);
    std::string script = "wait 3\n";
    for (int x : {300, 540, 780})
        script += Tool(890) + Aim(x, 900);
    ASSERT_EQ(Run(script, "--level 8"), 0);

    const auto shots = Events("shot");
    ASSERT_EQ(shots.size(), 3u);
    const auto turns = Events("turn_end");
    ASSERT_EQ(turns.size(), 3u);
    int score = 0;
    int bubbles = 1 << 30;
    for (size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE("rocket " + std::to_string(i));
        EXPECT_EQ(shots[i]["type"], kRocket);
        EXPECT_GT(turns[i]["score"].get<int>(), score) << "the rocket popped nothing";
        EXPECT_LT(turns[i]["bubblesLeft"].get<int>(), bubbles);
        score = turns[i]["score"];
        bubbles = turns[i]["bubblesLeft"];
    }
    int popped = 0;
    for (const json& pop : Events("pop"))
        popped += pop["count"].get<int>();
    EXPECT_GE(popped, 3 * 3) << "each rocket pops a corridor of bubbles";
}

}  // namespace
