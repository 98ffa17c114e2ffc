#pragma once
// Runs the real game executable headless in a temporary folder of its own: a script, a data
// folder and a trace, and the traced events read back. The data folder is also this process's,
// so a test can open the save the game left behind.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "src/save/UserFileData.h"
#include "support/EngineFixture.h"

namespace testsupport {

class GameExecutableFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string tmpl = (std::filesystem::temp_directory_path() / "zr-exe-XXXXXX").string();
        dir_ = std::filesystem::path(mkdtemp(tmpl.data()));
        engine::DataFolder::SetOverride(data());
        ZemraGame::UserFileData::ResetInstance();
    }
    void TearDown() override {
        ZemraGame::UserFileData::ResetInstance();
        engine::DataFolder::Reset();
        EngineFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path data() const { return dir_ / "data"; }

    // Runs `zududarirazev --headless --seed 3` with the script, the data folder, the trace and
    // `args`; returns the exit status (-1 when it did not exit normally).
    int Run(const std::string& script, const std::string& args = "") {
        std::ofstream(dir_ / "play.txt") << script;
        const std::string cmd = environment + std::string(ZR_GAME_EXE) + " --headless --seed 3 --data-dir " +
                                data().string() + " --script " + (dir_ / "play.txt").string() + " --trace " +
                                (dir_ / "trace.jsonl").string() + " " + args + " >" +
                                (dir_ / "out.log").string() + " 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Every traced event named `name`, in order.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object() && j.value("event", "") == name) out.push_back(j);
        }
        return out;
    }

    std::filesystem::path dir_;
    // Put before the command, e.g. "ZR_ASSETS=/tmp/pack " for content of the test's own.
    std::string environment;
};

}  // namespace testsupport
