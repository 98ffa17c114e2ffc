#include <gtest/gtest.h>

#include <functional>
#include <ostream>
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

namespace {

// The passes a fresh walk of the whole hierarchy gives now: tickers and late tickers of active
// objects, scenes in order, parents before children, components in order.
void FreshWalk(const GameObject& o, Order& update, Order& late) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* t = dynamic_cast<Ticker*>(c.get())) update.push_back(t->tag);
        if (auto* l = dynamic_cast<LateTicker*>(c.get())) late.push_back(l->tag + ":Late");
    }
    for (auto& ch : o.children())
        FreshWalk(*ch, update, late);
}

// One frame's calls split by pass (starts left out), and what a fresh walk says they should be.
struct Passes {
    Order update, late;
    bool operator==(const Passes&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Passes& p) {
    for (auto* list : {&p.update, &p.late}) {
        os << "[";
        for (auto& e : *list)
            os << e << " ";
        os << "] ";
    }
    return os;
}
Passes RunFrame() {
    gLog.clear();
    engine::FrameLoop::Instance().RunFrame(1.f / 60.f);
    Passes out;
    for (auto& e : gLog) {
        if (e.ends_with(":Start")) continue;
        (e.ends_with(":Late") ? out.late : out.update).push_back(e);
    }
    return out;
}
Passes Expected() {
    Passes out;
    for (auto* scene : engine::SceneManager::Instance().loadedScenes())
        for (auto& r : scene->roots())
            FreshWalk(*r, out.update, out.late);
    return out;
}

}  // namespace

// Switching objects on and off, in pools and elsewhere, patches the kept lists; whatever the
// change, the frame after runs what a fresh walk of the hierarchy would give, in its order.
TEST_F(SceneWalkTest, PatchedListsMatchAFreshWalk) {
    // persistent: keep{k}; main: a{a} / b{} - b1{b1} - b2{b2, late} - b21{b21} / pool - e0..e5 (off,
    // each {eN, late}) / c{c}
    struct World {
        GameObject *a, *b, *b1, *b2, *b21, *pool, *c, *keep;
        std::vector<GameObject*> e;
    };
    struct Case {
        const char* what;
        std::function<void(World&)> change;
    };
    auto late = [](GameObject* o, std::string tag) { o->AddComponent<LateTicker>()->tag = std::move(tag); };
    const Case cases[] = {
        {"one pooled object on", [](World& w) { w.e[2]->SetActive(true); }},
        {"pooled objects on out of order",
         [](World& w) {
             w.e[4]->SetActive(true);
             w.e[0]->SetActive(true);
             w.e[2]->SetActive(true);
         }},
        {"on and off again in one frame",
         [](World& w) {
             w.e[1]->SetActive(true);
             w.e[3]->SetActive(true);
             w.e[1]->SetActive(false);
         }},
        {"on, a frame, then off and on again",
         [](World& w) {
             w.e[1]->SetActive(true);
             w.e[2]->SetActive(true);
             RunFrame();
             w.e[1]->SetActive(false);
             RunFrame();
             w.e[1]->SetActive(true);
         }},
        {"off with something else on",
         [](World& w) {
             w.b2->SetActive(false);
             w.e[5]->SetActive(true);
         }},
        {"an inner subtree switched back on",
         [](World& w) {
             w.b->SetActive(false);
             RunFrame();
             w.e[0]->SetActive(true);
             w.b->SetActive(true);
         }},
        {"components added at the front, middle and end",
         [](World& w) {
             AddTicker(w.b1, "b1+");
             AddTicker(w.a, "a+");
             AddTicker(w.c, "c+");
             AddTicker(w.b, "b");
         }},
        {"a component enabled again",
         [](World& w) {
             Ticker* t = w.b2->GetComponent<Ticker>();
             t->SetEnabled(false);
             RunFrame();
             t->SetEnabled(true);
         }},
        {"a new object under an active one", [](World& w) { AddTicker(GameObject::Create("n", w.b1), "n"); }},
        {"moved while off, then on",
         [](World& w) {
             w.e[1]->SetActive(true);
             RunFrame();
             w.e[1]->SetActive(false);
             w.e[1]->SetParent(w.b21);
             w.e[1]->SetActive(true);
         }},
        {"reordered while off, then on",
         [](World& w) {
             w.e[4]->SetActive(true);
             RunFrame();
             w.e[4]->SetActive(false);
             w.e[4]->SetSiblingIndex(0);
             w.e[4]->SetActive(true);
             w.e[5]->SetActive(true);
         }},
        {"moved while on", [](World& w) { w.b2->SetParent(w.c); }},
        {"destroyed while off, another on",
         [](World& w) {
             w.e[1]->SetActive(true);
             RunFrame();
             w.e[1]->SetActive(false);
             GameObject::Destroy(w.e[1]);
             w.e[0]->SetActive(true);
         }},
        {"destroyed while on",
         [](World& w) {
             GameObject::Destroy(w.b2);
             w.e[3]->SetActive(true);
         }},
        {"a copy of a pooled object",
         [](World& w) {
             GameObject::Instantiate(*w.e[2], w.pool)->SetActive(true);
             w.e[2]->SetActive(true);
         }},
        {"on in the persistent scene and the main one",
         [late](World& w) {
             auto* o = GameObject::Create("k2", w.keep);
             o->SetActive(false);
             AddTicker(o, "k2");
             late(o, "k2");
             RunFrame();
             w.e[3]->SetActive(true);
             o->SetActive(true);
         }},
        {"switched on from inside the update pass",
         [](World& w) {
             w.a->GetComponent<Ticker>()->onUpdate = [&w] { w.e[2]->SetActive(true); };
             RunFrame();
             w.a->GetComponent<Ticker>()->onUpdate = nullptr;
         }},
        {"more on at once than are patched",
         [](World& w) {
             for (int round = 0; round < 3; ++round)
                 for (GameObject* e : w.e) {
                     e->SetActive(true);
                     auto* extra = GameObject::Create("x", e);
                     AddTicker(extra, "x");
                 }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneManager::Instance().Reset();
        World w{};
        w.keep = GameObject::Create("keep");
        GameObject::DontDestroyOnLoad(w.keep);
        AddTicker(w.keep, "k");
        w.a = GameObject::Create("a");
        AddTicker(w.a, "a");
        w.b = GameObject::Create("b");
        w.b->AddComponent<Plain>();
        w.b1 = GameObject::Create("b1", w.b);
        AddTicker(w.b1, "b1");
        w.b2 = GameObject::Create("b2", w.b1);
        AddTicker(w.b2, "b2");
        late(w.b2, "b2");
        w.b21 = GameObject::Create("b21", w.b2);
        AddTicker(w.b21, "b21");
        w.pool = GameObject::Create("pool");
        for (int i = 0; i < 6; ++i) {
            auto* e = GameObject::Create("e" + std::to_string(i), w.pool);
            e->AddComponent<Plain>();
            AddTicker(e, "e" + std::to_string(i));
            late(e, "e" + std::to_string(i));
            e->SetActive(false);
            w.e.push_back(e);
        }
        w.c = GameObject::Create("c");
        AddTicker(w.c, "c");
        RunFrame();
        ASSERT_EQ(RunFrame(), Expected());
        c.change(w);
        const Passes expected = Expected();
        EXPECT_EQ(RunFrame(), expected);
        EXPECT_EQ(RunFrame(), Expected());
    }
}
