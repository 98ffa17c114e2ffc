/*
 * Builds GameObject trees from JSON through PrefabBuilder and checks that a well-formed
 * description comes out whole, that damaged data is logged rather than thrown, and that numbers
 * too large for a float fall back to defaults. The fixture registers Probe in the
 * ComponentRegistry so that JSON can name it as a component type; its Awake then records how much
 * of the tree existed at that moment. The last test also runs frames with physics attached,
 * because that is where a bad number would do its harm.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "support/EngineFixture.h"

using engine::ComponentRegistry;
using engine::GameObject;
using engine::PrefabBuilder;
using nlohmann::json;

namespace {

// Records what it saw when it woke: the whole tree must already be in place.
class Probe : public engine::Cloneable<Probe> {
public:
    std::string label;
    // Stays -1 if Awake does not run, which cannot be mistaken for the 0 of a childless object.
    int childCountAtAwake = -1;
    void Awake() override { childCountAtAwake = static_cast<int>(gameObject()->childCount()); }
};

class PrefabTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The registry is a singleton that outlives each test, so a later SetUp in the same
        // process finds Probe already there.
        if (!ComponentRegistry::Instance().Has("Probe"))
            ComponentRegistry::Instance().Register<Probe>(
                "Probe", [](Probe& p, const json& j) { p.label = j.value("label", std::string{}); });
    }
};

TEST_F(PrefabTest, BuildsTheTreeWithRectsLayersAndComponents) {
    const json data = json::parse(R"({
        "name": "Window", "layer": "UI",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]},
        "components": [{"type": "Probe", "label": "root"}],
        "children": [
            {"name": "btn_Close", "rect": {"pos": [40, -60], "size": [120, 80], "scale": [2, 2], "rot": 90}},
            {"name": "img_Hidden", "active": false}
        ]})");
    GameObject* root = PrefabBuilder::Build(data);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Window");
    EXPECT_EQ(root->layer(), "UI");
    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "root");
    // The root's components come before its children in the JSON, yet both children are counted,
    // the inactive one too: Awake has to wait until the tree is built.
    EXPECT_EQ(probe->childCountAtAwake, 2);

    GameObject* close = root->Find("btn_Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->transform().anchoredPosition(), (engine::Vector2{40.f, -60.f}));
    EXPECT_EQ(close->transform().sizeDelta, (engine::Vector2{120.f, 80.f}));
    EXPECT_FLOAT_EQ(close->transform().localScale.x, 2.f);
    EXPECT_FLOAT_EQ(close->transform().localRotationZ, 90.f);
    EXPECT_TRUE(close->activeInHierarchy());
    GameObject* hidden = root->Find("img_Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(PrefabTest, DamagedDataIsLoggedAndSkippedNeverThrown) {
    engine::LogCapture log;
    const std::vector<std::string> cases = {
        R"([1, 2])",
        R"({"name": 5, "active": "yes", "rect": {"pos": ["a", 1], "rot": "x"}})",
        R"({"components": [{"type": "NoSuchComponent"}, {"label": "no type"}, 3]})",
        R"({"children": [1, {"active": 7}]})",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(PrefabBuilder::Build(json::parse(text)));
    }
    // The count is a total over the four documents, not one for each.
    EXPECT_GE(log.Count(engine::LogLevel::Error, ""), 4);

    // A tree nested far beyond any layout stops at the depth limit instead of recursing on.
    json deep = json::object();
    json* at = &deep;
    for (int i = 0; i < 10000; ++i) {
        (*at)["children"] = json::array({json::object()});
        // Steps into the object just added, so the 10000 levels are built in a loop, without
        // recursion on this side.
        at = &(*at)["children"][0];
    }
    EXPECT_NO_THROW(PrefabBuilder::Build(deep));
}

TEST_F(PrefabTest, NumbersAFloatCannotHoldKeepTheirDefaultsAndPhysicsStaysSound) {
    engine::RegisterPhysicsComponents();
    auto& world = engine::PhysicsWorld::Instance();
    world.Reset();
    world.AttachToFrameLoop();
    // Templates built straight from data (no load-time check) must not carry infinities on.
    GameObject* obj = PrefabBuilder::Build(json::parse(R"({
        "name": "Bubble", "rect": {"pos": [1e308, -1e308], "size": [1e300, 96], "scale": [1e39, 2], "rot": 1e308},
        "components": [{"type": "CircleCollider2D", "radius": 1e308}]})"));
    ASSERT_NE(obj, nullptr);
    const auto& t = obj->transform();
    // 1e308 fits a double but not a float, whose largest value is about 3.4e38; even the 1e39 of
    // the scale is past it. So the position falls back to 0, the width to 100 and the scale to 1.
    EXPECT_EQ(t.anchoredPosition().x, 0.f);
    EXPECT_EQ(t.anchoredPosition().y, 0.f);
    EXPECT_EQ(t.sizeDelta.x, 100.f);
    EXPECT_EQ(t.localScale.x, 1.f);
    EXPECT_EQ(t.localRotationZ, 0.f);
    EXPECT_TRUE(std::isfinite(obj->GetComponent<engine::CircleCollider2D>()->radius()));
    Frames(2);  // a body at an infinite position would abort in the physics step
    world.Reset();
}

}  // namespace
