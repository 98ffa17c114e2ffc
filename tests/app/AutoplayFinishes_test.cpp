// The executable's bot always finishes: on a table where no level can be won in its shots, every
// advert outcome of the extra-shots offer ends the level, grants are bounded per level, and a
// level it cannot finish is given up at the shot cap and reported so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameExecutableFixture.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

struct ReportRow {
    int level = 0, won = 0, score = 0, stars = 0, shotsUsed = 0, shotsTotal = 0, gaveUp = 0;
};

class AutoplayFinishesTest : public testsupport::GameExecutableFixture {
protected:
    // The shipped content, every level with two shots only, packed with its own catalogue.
    static void SetUpTestSuite() {
        std::string tmpl = (fs::temp_directory_path() / "zr-twoshots-XXXXXX").string();
        pack_ = new fs::path(mkdtemp(tmpl.data()));
        const fs::path assets = *pack_ / "assets";
        fs::copy(ZR_ASSETS_DIR, assets, fs::copy_options::recursive);
        std::ifstream in(assets / "config" / "DataConfig.json");
        json config = json::parse(in);
        in.close();
        for (json& level : config["smallGameCFG"]["bubbleLevelnfo"])
            level["setlevelShootCount"] = 2;
        std::ofstream(assets / "config" / "DataConfig.json", std::ios::binary) << config.dump(1);
        const std::string cmd = std::string(ZR_CONTENTPACK_EXE) + " --assets " + assets.string() + " --out " +
                                (*pack_ / "packed").string() + " >/dev/null";
        packed_ = std::system(cmd.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(*pack_, ec);
        delete pack_;
        pack_ = nullptr;
    }
    void SetUp() override {
        GameExecutableFixture::SetUp();
        ASSERT_TRUE(packed_) << "the test content could not be packed";
        environment = "ZR_ASSETS=" + (*pack_ / "packed").string() + " ";
    }

    // Plays with the bot until it has finished `levels` levels (the game time limit only guards
    // against a bot that never finishes); returns the exit status.
    int Autoplay(int level, int levels, const std::string& args) {
        std::error_code ec;
        fs::remove(data() / "analytics.jsonl", ec);  // counted per run
        return Run("", "--level " + std::to_string(level) + " --autoplay --levels " + std::to_string(levels) +
                           " --seconds 900 --report " + (dir_ / "report.csv").string() + " " + args);
    }
    std::vector<ReportRow> Report() const {
        std::ifstream in(dir_ / "report.csv");
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, "level,won,score,stars,shots_used,shots_total,gave_up");
        std::vector<ReportRow> rows;
        while (std::getline(in, line)) {
            ReportRow r;
            char comma;
            std::istringstream(line) >> r.level >> comma >> r.won >> comma >> r.score >> comma >> r.stars >>
                comma >> r.shotsUsed >> comma >> r.shotsTotal >> comma >> r.gaveUp;
            rows.push_back(r);
        }
        return rows;
    }
    // Analytics clicks of the offer's buttons ("get", "close").
    int OfferClicks(const std::string& action) const {
        std::ifstream in(data() / "analytics.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            const json j = json::parse(line, nullptr, false);
            n += j.is_object() && j.value("page", "") == "extra" && j.value("kind", "") == "click" &&
                 j.value("action", "") == action;
        }
        return n;
    }
    std::string Output() const {
        std::ifstream in(dir_ / "out.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static fs::path* pack_;
    static bool packed_;
};

fs::path* AutoplayFinishesTest::pack_ = nullptr;
bool AutoplayFinishesTest::packed_ = false;

// An advert that never pays is asked for once per offer, then the offer is declined.
TEST_F(AutoplayFinishesTest, AnAdvertThatDoesNotPayIsDeclined) {
    for (const char* ads : {"empty", "interrupt", "error"}) {
        SCOPED_TRACE(ads);
        ASSERT_EQ(Autoplay(160, 2, std::string("--bot-extra yes --ads ") + ads), 0);
        const std::vector<ReportRow> rows = Report();
        ASSERT_EQ(rows.size(), 2u) << Output();
        for (const ReportRow& r : rows) {
            EXPECT_EQ(r.won, 0);
            EXPECT_EQ(r.gaveUp, 0) << "out of shots, not given up";
            EXPECT_EQ(r.shotsTotal, 2) << "nothing was granted";
        }
        EXPECT_EQ(OfferClicks("get"), 2);
        EXPECT_EQ(OfferClicks("close"), 2);
        EXPECT_EQ(Events("level_failed").size(), 2u);
    }
}

// A paying advert is taken as often as --bot-grants allows in one level, and no more.
TEST_F(AutoplayFinishesTest, GrantsPerLevelAreBounded) {
    struct Case {
        const char* args;
        int grants;
    };
    for (const Case& c :
         {Case{"--bot-extra yes", 1}, Case{"--bot-extra yes --bot-grants 0", 0},
          Case{"--bot-extra yes --bot-grants 2", 2}, Case{"--bot-extra no --bot-grants 5", 0}}) {
        SCOPED_TRACE(c.args);
        // Level 160 spreads ice on misses: the bot does not clear it in a few shots.
        ASSERT_EQ(Autoplay(160, 1, std::string(c.args) + " --ads fill"), 0);
        const std::vector<ReportRow> rows = Report();
        ASSERT_EQ(rows.size(), 1u) << Output();
        const int asked = OfferClicks("get");
        EXPECT_EQ(rows[0].shotsTotal, 2 + 5 * asked) << "every advert asked for paid";
        if (rows[0].won) {
            EXPECT_LE(asked, c.grants);
        } else {
            EXPECT_EQ(asked, c.grants);
            EXPECT_EQ(Events("out_of_shots").size(), static_cast<size_t>(c.grants + 1));
        }
    }
}

// Past the shot cap the level is given up: reported as failed and replayed from the pause menu.
TEST_F(AutoplayFinishesTest, ALevelPastTheShotCapIsGivenUp) {
    ASSERT_EQ(Autoplay(160, 2, "--bot-extra yes --bot-grants 1000 --bot-shot-cap 4 --ads fill"), 0);
    const std::vector<ReportRow> rows = Report();
    ASSERT_EQ(rows.size(), 2u) << Output();
    for (const ReportRow& r : rows) {
        EXPECT_EQ(r.level, 160);
        EXPECT_EQ(r.won, 0);
        EXPECT_EQ(r.gaveUp, 1);
        EXPECT_EQ(r.shotsUsed, 4);
        EXPECT_GE(r.shotsTotal, r.shotsUsed);
    }
    EXPECT_NE(Output().find("level 160: failed score="), std::string::npos) << Output();
    EXPECT_NE(Output().find(" (gave up)\n"), std::string::npos) << Output();
    int aimed = 0;
    for (const json& shot : Events("shot"))
        aimed += shot.value("type", -1) == 0;
    EXPECT_EQ(aimed, 8) << "no shot from the launcher after the cap";
    EXPECT_EQ(Events("level_start").size(), 2u) << "the level given up was replayed";
}

}  // namespace
