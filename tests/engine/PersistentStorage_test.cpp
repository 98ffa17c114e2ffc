// When the engine commits written files to the platform's storage (IndexedDB in the browser):
// after the frame that wrote them, right after the pause and quit notices that save, never idly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PersistentStorage.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using engine::PersistentStorage;

namespace {

fs::path g_file;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Saves the way the game does: on the pause and quit notices, and once on a chosen frame.
class Saver : public engine::Cloneable<Saver> {
public:
    long saveOnFrame = -1;
    void Update() override {
        if (engine::Time::frameCount() == saveOnFrame) engine::WriteFileAtomically(g_file, "level end");
    }
    void OnApplicationPause(bool paused) override {
        if (paused) engine::WriteFileAtomically(g_file, "paused");
    }
    void OnApplicationQuit() override { engine::WriteFileAtomically(g_file, "quit"); }
};

class PersistentStorageTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = fs::temp_directory_path() / ("zr-storage-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        g_file = dir_ / "userdatar.dat";
        PersistentStorage::CommitIfRequested();  // whatever earlier tests left
        // Each commit records what the file held at that moment and on which frame it came.
        PersistentStorage::SetCommitter([this] {
            commits_.push_back({engine::Time::frameCount(), Read(g_file)});
        });
        saver_ = engine::GameObject::Create("Saver")->AddComponent<Saver>();
    }
    void TearDown() override {
        PersistentStorage::SetCommitter({});
        EngineFixture::TearDown();
        fs::remove_all(dir_);
    }
    struct Commit {
        long frame;
        std::string contents;
        bool operator==(const Commit&) const = default;
    };
    fs::path dir_;
    std::vector<Commit> commits_;
    Saver* saver_ = nullptr;
};

TEST_F(PersistentStorageTest, ASaveDuringAFrameIsCommittedOnceAtThatFramesEnd) {
    saver_->saveOnFrame = 3;
    for (int frame = 1; frame <= 6; ++frame) {
        Frames(1);
        // Nothing before the save, one commit right after its frame, none while nothing changes.
        EXPECT_EQ(commits_.size(), frame < 3 ? 0u : 1u) << "after frame " << frame;
    }
    ASSERT_EQ(commits_.size(), 1u);
    EXPECT_EQ(commits_[0], (Commit{3, "level end"}));
}

TEST_F(PersistentStorageTest, PauseAndQuitNoticesCommitWhatTheySavedBeforeAnotherFrame) {
    Frames(2);
    engine::SceneManager::Instance().BroadcastApplicationPause(true);
    ASSERT_EQ(commits_.size(), 1u);
    EXPECT_EQ(commits_[0], (Commit{2, "paused"}));

    // Resuming saves nothing, so it commits nothing.
    engine::SceneManager::Instance().BroadcastApplicationPause(false);
    Frames(1);
    EXPECT_EQ(commits_.size(), 1u);

    engine::SceneManager::Instance().BroadcastApplicationQuit();
    ASSERT_EQ(commits_.size(), 2u);
    EXPECT_EQ(commits_[1], (Commit{3, "quit"}));
}

}  // namespace
