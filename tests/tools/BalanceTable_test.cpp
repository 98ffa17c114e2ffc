/*
 * Feeds small hand-written game reports through the balance table and checks what comes out at the
 * other end. Rows are read from CSV files, added under one bot name and summed per level, then
 * written as CSV and Markdown. The CSV text is finally parsed by the level generator's own reader,
 * so a change of columns on one side shows up here.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/balance/BalanceTable.h"
#include "tools/levelgen/PlayTestTable.h"

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class BalanceTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the X's in place, so it needs a writable string.
        std::string tmpl = (fs::temp_directory_path() / "zr-balance-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

// Runs the bot gave up are read from the game's report, counted as lost and listed, and the
// level generator still reads the table.
TEST_F(BalanceTableTest, GivenUpRunsAreReportedAndTheTableStaysReadable) {
    std::ofstream(dir_ / "a.csv") << "level,won,score,stars,shots_used,shots_total,gave_up\n"
                                  << "7,0,1200,0,300,305,1\n";
    // A report of a game that wrote no give-up column.
    std::ofstream(dir_ / "b.csv") << "level,won,score,stars,shots_used,shots_total\n7,1,5000,2,20,30\n";
    std::ofstream(dir_ / "c.csv") << "level,won,score,stars,shots_used,shots_total,gave_up\n"
                                  << "8,1,4000,1,25,30,0\n";
    balance::BalanceTable table;
    for (const char* name : {"a.csv", "b.csv", "c.csv"}) {
        std::vector<balance::RunRow> rows;
        ASSERT_TRUE(balance::BalanceTable::ReadReport(dir_ / name, rows));
        ASSERT_EQ(rows.size(), 1u) << name;
        table.Add("expert", rows[0]);
    }
    const std::vector<balance::LevelStats> stats = table.Stats("expert");
    ASSERT_EQ(stats.size(), 2u);
    // Level 7 has two runs, from a.csv and b.csv. The report without the column adds a run but no
    // give-up.
    EXPECT_EQ(stats[0].runs, 2);
    EXPECT_EQ(stats[0].wins, 1);
    EXPECT_EQ(stats[0].givenUp, 1);
    EXPECT_EQ(stats[1].givenUp, 0);

    ASSERT_TRUE(table.WriteCsv(dir_ / "balance.csv"));
    ASSERT_TRUE(table.WriteMarkdown(dir_ / "balance.md", ""));
    const std::string csv = Slurp(dir_ / "balance.csv");
    EXPECT_NE(csv.find(",expert_given_up\n"), std::string::npos) << csv;
    // Two runs with one win give 0.500; 305 is the shot total of the first report, not the 30 of
    // the second.
    EXPECT_NE(csv.find("\n7,305,2,1,0.500,"), std::string::npos) << csv;
    EXPECT_NE(Slurp(dir_ / "balance.md").find("**Given up by the bot:** 7 (expert)\n"), std::string::npos);

    std::string error;
    const auto read = ZemraGame::Content::PlayTestTable::Parse(csv, error, "expert");
    ASSERT_TRUE(read.has_value()) << error;
    ASSERT_NE(read->Find(7), nullptr);
    EXPECT_EQ(read->Find(7)->runs, 2);
    EXPECT_EQ(read->Find(7)->wins, 1);
}

}  // namespace
