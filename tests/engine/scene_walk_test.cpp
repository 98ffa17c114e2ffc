#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

std::vector<std::string> gLog;

class Ticker : public engine::Cloneable<Ticker> {
public:
    std::string tag = "t";
    std::function<void()> onUpdate;
    void Start() override { gLog.push_back(tag + ":Start"); }
    void Update() override {
        gLog.push_back(tag);
        if (onUpdate) onUpdate();
    }
};

class LateTicker : public engine::Cloneable<LateTicker> {
public:
    std::string tag = "l";
    void LateUpdate() override { gLog.push_back(tag + ":Late"); }
};

// Frees itself (or its object) at once when armed, then still reads and writes its own fields, as
// code after such a call may.
class SelfFreeing : public engine::Cloneable<SelfFreeing> {
public:
    bool armed = false;
    bool wholeObject = false;
    int updates = 0;
    void Update() override {
        if (!armed) return;
        if (wholeObject)
            GameObject::DestroyImmediate(gameObject());
        else
            gameObject()->RemoveComponent(this);
        ++updates;
        gLog.push_back("freed after " + std::to_string(updates) + " update");
    }
};

// No frame hooks at all, like a picture.
class Plain : public engine::Cloneable<Plain> {};

Ticker* AddTicker(GameObject* o, std::string tag) {
    auto* t = o->AddComponent<Ticker>();
    t->tag = std::move(tag);
    return t;
}

class SceneWalkTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gLog.clear();
    }
    // The Update calls of one frame, starts left out.
    static std::vector<std::string> Frame() {
        gLog.clear();
        Frames(1);
        std::vector<std::string> out;
        for (auto& e : gLog)
            if (e.find(':') == std::string::npos) out.push_back(e);
        return out;
    }
};

using Order = std::vector<std::string>;

}  // namespace

// Every kind of tree change between frames shows in the next frame's order, as a fresh walk
// of the hierarchy would give it.
TEST_F(SceneWalkTest, UpdateOrderFollowsEveryTreeChange) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* c = GameObject::Create("c", b);
    auto* d = GameObject::Create("d");
    Ticker* ta = AddTicker(a, "a");
    Ticker* tc = AddTicker(c, "c");
    AddTicker(d, "d");
    b->AddComponent<Plain>();
    EXPECT_EQ(Frame(), (Order{"a", "c", "d"}));
    EXPECT_EQ(Frame(), (Order{"a", "c", "d"}));

    tc->SetEnabled(false);
    EXPECT_EQ(Frame(), (Order{"a", "d"}));
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(Frame(), (Order{"a", "d"}));
    tc->SetEnabled(true);
    EXPECT_EQ(Frame(), (Order{"a", "c", "d"}));
    tc->SetEnabled(false);
    tc->SetEnabled(true);
    b->SetActive(false);
    EXPECT_EQ(Frame(), (Order{"a", "d"}));
    b->SetActive(true);
    EXPECT_EQ(Frame(), (Order{"a", "c", "d"}));

    d->SetSiblingIndex(0);
    EXPECT_EQ(Frame(), (Order{"d", "a", "c"}));
    c->SetParent(d);
    EXPECT_EQ(Frame(), (Order{"d", "c", "a"}));
    AddTicker(b, "b");
    EXPECT_EQ(Frame(), (Order{"d", "c", "a", "b"}));
    a->RemoveComponent(ta);
    EXPECT_EQ(Frame(), (Order{"d", "c", "b"}));

    // A copy made under an inactive parent joins only when the parent wakes up.
    auto* holder = GameObject::Create("holder");
    holder->SetActive(false);
    GameObject::Instantiate(*d, holder);
    EXPECT_EQ(Frame(), (Order{"d", "c", "b"}));
    holder->SetActive(true);
    EXPECT_EQ(Frame(), (Order{"d", "c", "b", "d", "c"}));

    GameObject::Destroy(d);
    EXPECT_EQ(Frame(), (Order{"b", "d", "c"}));
    // A root moving under another object keeps its tickers in the new place.
    b->SetParent(holder->child(0));
    EXPECT_EQ(Frame(), (Order{"d", "c", "b"}));
}

// Changes made inside a frame's update: a component switched off later in the same pass is
// skipped at once, one switched on joins the next frame with its Start.
TEST_F(SceneWalkTest, ChangesDuringTheUpdatePassApplyLikeASnapshot) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* sleeper = GameObject::Create("sleeper");
    Ticker* ta = AddTicker(a, "a");
    AddTicker(b, "b");
    Ticker* ts = AddTicker(sleeper, "s");
    sleeper->SetActive(false);
    Frames(1);

    ta->onUpdate = [&] {
        b->SetActive(false);
        sleeper->SetActive(true);
        ta->onUpdate = nullptr;
    };
    gLog.clear();
    Frames(1);
    EXPECT_EQ(gLog, (Order{"a"}));
    gLog.clear();
    Frames(1);
    EXPECT_EQ(gLog, (Order{"a", "s:Start", "s"}));
    EXPECT_TRUE(ts->started());
}

// The late pass uses the list of the frame's own walk; a hookless component starts once and the
// walk then leaves it out without losing anyone else.
TEST_F(SceneWalkTest, LatePassAndHooklessComponents) {
    auto* a = GameObject::Create("a");
    auto* late = GameObject::Create("late");
    late->SetActive(false);
    late->AddComponent<LateTicker>()->tag = "x";
    auto* plain = a->AddComponent<Plain>();
    Ticker* ta = AddTicker(a, "a");
    ta->onUpdate = [&] {
        late->SetActive(true);
        ta->onUpdate = nullptr;
    };
    Frames(1);
    EXPECT_TRUE(plain->started());
    gLog.clear();
    Frames(1);
    EXPECT_EQ(gLog, (Order{"a", "x:Late"}));

    plain->SetEnabled(false);
    plain->SetEnabled(true);
    late->SetActive(false);
    gLog.clear();
    Frames(2);
    EXPECT_EQ(gLog, (Order{"a", "a"}));
}

// A subtree the walk found nothing in is passed over afterwards; whatever comes on deep inside it
// must still be found on the next frame, whichever way it comes.
TEST_F(SceneWalkTest, SomethingComingOnDeepInAQuietSubtreeIsUpdatedNextFrame) {
    struct Case {
        const char* what;
        // Runs once the quiet subtree was walked; `cell` is its deepest object, `row` its middle.
        std::function<void(GameObject* row, GameObject* cell)> change;
    };
    const Case cases[] = {
        {"a component added", [](GameObject*, GameObject* cell) { AddTicker(cell, "new"); }},
        {"an object switched on",
         [](GameObject*, GameObject* cell) {
             auto* off = GameObject::Create("off", cell);
             off->SetActive(false);
             AddTicker(off, "new");
             off->SetActive(true);
         }},
        {"an ancestor switched on",
         [](GameObject* row, GameObject* cell) {
             row->SetActive(false);
             AddTicker(cell, "new");
             row->SetActive(true);
         }},
        {"a component enabled",
         [](GameObject*, GameObject* cell) {
             Ticker* t = AddTicker(cell, "new");
             t->SetEnabled(false);
             Frames(2);
             t->SetEnabled(true);
         }},
        {"an object moved in",
         [](GameObject*, GameObject* cell) {
             AddTicker(GameObject::Create("mover"), "new")->gameObject()->SetParent(cell);
         }},
        {"a copy made in",
         [](GameObject*, GameObject* cell) {
             auto* original = GameObject::Create("original");
             original->SetActive(false);
             AddTicker(original, "new");
             GameObject::Instantiate(*original, cell)->SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneManager::Instance().Reset();
        auto* panel = GameObject::Create("panel");
        auto* row = GameObject::Create("row", panel);
        auto* cell = GameObject::Create("cell", row);
        for (GameObject* o : {panel, row, cell})
            o->AddComponent<Plain>();
        AddTicker(GameObject::Create("other"), "other");
        Frames(3);  // started, then walked with nothing to list under the panel
        ASSERT_EQ(Frame(), (Order{"other"}));
        c.change(row, cell);
        EXPECT_EQ(Frame(), (Order{"new", "other"}));
    }
}

// Freeing at once from inside the pass: the pass holds no shared count on what it calls, so what is
// let go of must outlive the call (the address sanitizer build catches a use after free here).
TEST_F(SceneWalkTest, AComponentFreeingItselfOrItsObjectAtOnceKeepsItsMemoryUntilThePassEnds) {
    for (bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "DestroyImmediate" : "RemoveComponent");
        engine::SceneManager::Instance().Reset();
        auto* doomed = GameObject::Create("doomed");
        auto* freeing = doomed->AddComponent<SelfFreeing>();
        freeing->wholeObject = wholeObject;
        AddTicker(GameObject::Create("after"), "after");
        Frames(1);
        freeing->armed = true;
        EXPECT_EQ(Frame(), (Order{"freed after 1 update", "after"}));
        EXPECT_EQ(Frame(), (Order{"after"}));
    }
}
