/*
 * Checks how JSON from a template reaches ConfigManager: colour fields are read entry by entry
 * over the built-in defaults, and the registry creates the component by its name once
 * RegisterConfigComponents has run.
 */
#include "src/config/ConfigComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "src/config/ConfigManager.h"
#include "support/EngineFixture.h"

using engine::Color;
using nlohmann::json;
using ZemraGame::ConfigManager;

namespace {

TEST(ConfigComponentsTest, TemplateColoursReplaceOnlyTheEntriesThatRead) {
    ConfigManager mgr;
    const ConfigManager defaults;
    ZemraGame::ReadConfigManagerFields(mgr, json::parse(R"({
        "colors": [[1, 0, 0], [0, 1, 0, 0.5], "white", [2, -1, 0.25], [1, 1], [0, 0, 0, 1, 1], [0.1, 0.2, 0.3]],
        "toolColor": {"0": [1, 1, 1]}
    })"));
    // Three numbers leave alpha at 1; a string or a pair of numbers leaves the default of that
    // slot in place without shifting later entries.
    EXPECT_EQ(mgr.colors[0], (Color{1, 0, 0, 1}));
    EXPECT_EQ(mgr.colors[1], (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(mgr.colors[2], defaults.colors[2]);
    EXPECT_EQ(mgr.colors[3], (Color{1, 0, 0.25f, 1}));  // clamped into 0..1
    EXPECT_EQ(mgr.colors[4], defaults.colors[4]);
    EXPECT_EQ(mgr.colors[5], defaults.colors[5]);  // five numbers is not a colour; the 7th has no slot
    // An object where an array is expected is not read by its keys, so the whole default set
    // stays.
    EXPECT_EQ(mgr.toolColor, defaults.toolColor);
}

class ConfigComponentsSceneTest : public testsupport::EngineFixture {};

TEST_F(ConfigComponentsSceneTest, TheRegistryBuildsTheManagerByName) {
    ZemraGame::RegisterConfigComponents();
    ZemraGame::RegisterConfigComponents();  // a second call changes nothing
    auto* object = engine::GameObject::Create("GameManager");
    auto* component = engine::ComponentRegistry::Instance().Add(
        *object, "ConfigManager", json::parse(R"({"type": "ConfigManager", "toolColor": [[0, 0, 1]]})"));
    ASSERT_NE(component, nullptr);
    auto* mgr = object->GetComponent<ConfigManager>();
    ASSERT_EQ(mgr, component);
    // The single entry lands in the first slot, the one Bomb reads.
    EXPECT_EQ(mgr->GetToolColor(ZemraGame::ToolType::Bomb), (Color{0, 0, 1, 1}));
}

}  // namespace
