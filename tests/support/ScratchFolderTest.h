#pragma once
// A test with a temporary folder of its own, removed afterwards, and the small helpers the
// tests that run the executable from a shell share.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

class ScratchFolderTest : public ::testing::Test {
public:
    static std::string Slurp(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Runs `cmd` through the shell: its exit status, 128 + the signal when one ended it, -1 else.
    static int Shell(const std::string& cmd) {
        const int status = std::system(cmd.c_str());
        if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

protected:
    explicit ScratchFolderTest(std::string prefix = "zr-test") : prefix_(std::move(prefix)) {}

    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / (prefix_ + "-XXXXXX")).string();
        dir_ = std::filesystem::path(mkdtemp(tmpl.data()));
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path dir_;

private:
    std::string prefix_;
};

}  // namespace testsupport
