/*
 * Checks the scene graph: the order of component hooks, activation through the hierarchy,
 * destruction, copying, scene changes and rectangle placement. Recorder components append
 * "tag:hook" strings to the shared gEvents list, and tests compare that list after stepping frames
 * or calling the object directly. SetUp empties the list, and tests often clear it again after
 * building their objects, so that the comparison covers just the action under test. Destroying has
 * two stages: hooks run at once, while removal from the scene waits for a flush.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::SceneManager;
using engine::Vector2;
using engine::Vector3;

namespace {

std::vector<std::string> gEvents;

// Awake and OnEnable run inside AddComponent on an active object, before the caller can set tag.
// They are then logged as "r:Awake" and "r:OnEnable", and a new tag shows from the next hook on.
class Recorder : public engine::Cloneable<Recorder> {
public:
    std::string tag = "r";
    GameObject* partner = nullptr;  // a reference that a copy must re-point
    void Awake() override { gEvents.push_back(tag + ":Awake"); }
    void OnEnable() override { gEvents.push_back(tag + ":OnEnable"); }
    void Start() override { gEvents.push_back(tag + ":Start"); }
    void Update() override { gEvents.push_back(tag + ":Update"); }
    void OnDisable() override { gEvents.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { gEvents.push_back(tag + ":OnDestroy"); }
    // A fresh copy still holds the original's pointer. Remap swaps it for the matching copy if the
    // target was copied too, and otherwise returns it unchanged.
    void OnCloned(const engine::CloneMap& map) override { partner = engine::Remap(map, partner); }
};

// Destroys another object from inside Update.
class Killer : public engine::Cloneable<Killer> {
public:
    GameObject* victim = nullptr;
    void Update() override {
        if (victim) GameObject::Destroy(victim);
        // Makes the kill happen once. By the next frame the victim may have been freed, so the
        // pointer must not be used again.
        victim = nullptr;
    }
};

// Compares x and y but not z; a test that cares about depth needs its own check.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

class CoreTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gEvents.clear();
    }
};

}  // namespace

TEST_F(CoreTest, HooksRunInEngineOrderAndFollowTheHierarchy) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent);
    auto* r = child->AddComponent<Recorder>();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));

    Frames(1);
    EXPECT_EQ(gEvents.back(), "r:Update");
    // Start waits for the first frame and runs just before the first Update, unlike Awake and
    // OnEnable above.
    EXPECT_EQ(gEvents[gEvents.size() - 2], "r:Start");

    gEvents.clear();
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(r->isActiveAndEnabled());
    Frames(1);  // an inactive object gets no Update
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r:OnDisable"}));

    gEvents.clear();
    parent->SetActive(true);
    GameObject::Destroy(parent);
    // Awake does not repeat on reactivation. OnDisable and OnDestroy are already logged here,
    // before any frame or flush.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
    // Must come before the flush, since the component is still being asked through its raw
    // pointer.
    EXPECT_FALSE(r->IsAlive());
    SceneManager::Instance().FlushDestroyed();
    EXPECT_TRUE(SceneManager::Instance().activeScene().roots().empty());
}

TEST_F(CoreTest, ComponentOnInactiveObjectWakesOnFirstActivation) {
    auto* obj = GameObject::Create("o");
    // Deactivated before the component is added, so Awake is held back as well as OnEnable.
    obj->SetActive(false);
    obj->AddComponent<Recorder>();
    EXPECT_TRUE(gEvents.empty());
    obj->SetActive(true);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
}

TEST_F(CoreTest, DestroyDuringUpdateIsSafeAndSkipsTheVictim) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    // The killer sits on the object created first, so its Update is expected to run before b's in
    // the same frame. If the order were reversed, b would log an Update.
    a->AddComponent<Killer>()->victim = b;
    b->AddComponent<Recorder>()->tag = "b";
    gEvents.clear();
    Frames(2);
    for (auto& e : gEvents)
        EXPECT_NE(e, "b:Update");
    // No explicit flush is made, so this also shows that stepping frames removes the destroyed
    // object; a is the one root left.
    EXPECT_EQ(SceneManager::Instance().activeScene().roots().size(), 1u);
}

TEST_F(CoreTest, SetParentKeepsWorldPositionUnderScaledRotatedParent) {
    auto* canvas = GameObject::Create("canvas");
    canvas->transform().SetLocalScale({0.01f, 0.01f, 1.f});
    auto* board = GameObject::Create("board", canvas);
    board->transform().SetLocalPosition({200.f, 300.f, 0.f});
    board->transform().SetLocalRotationZ(90.f);
    auto* piece = GameObject::Create("piece");
    piece->transform().SetPosition({1.5f, -2.f, 0.f});

    // Keeping the world place means solving for local values. World (1.5, -2) becomes (150, -200)
    // under the 0.01 canvas, less the board's (200, 300) gives (-50, -500), and then the board's
    // 90 degree turn is undone.
    piece->SetParent(board, true);
    ExpectNear(piece->transform().position(), {1.5f, -2.f, 0.f});
    EXPECT_NEAR(piece->transform().lossyScale().x, 1.f, 1e-5f);
    EXPECT_NEAR(piece->transform().rotationZ(), 0.f, 1e-4f);

    Vector3 local = piece->transform().localPosition();
    // World scale 1 under a parent scaled by 0.01 needs a local scale of 1 / 0.01 = 100.
    EXPECT_NEAR(piece->transform().localScale.x, 100.f, 1e-3f);
    piece->SetParent(canvas, false);  // local values kept, so the world place changes
    ExpectNear(piece->transform().localPosition(), local);
    ExpectNear(piece->transform().position(), canvas->transform().TransformPoint(local));
}

TEST_F(CoreTest, AnchorsPivotAndOffsetsPlaceRectangles) {
    auto* parent = GameObject::Create("parent");
    parent->transform().sizeDelta = {1080.f, 1920.f};
    auto* full = GameObject::Create("full", parent);
    auto& t = full->transform();
    t.anchorMin = {0.f, 0.f};
    t.anchorMax = {1.f, 1.f};
    t.SetOffsetMin({0.f, 0.f});
    t.SetOffsetMax({0.f, 0.f});
    // Size is the parent's size times the anchor span, plus sizeDelta. Full anchors with zero
    // offsets give exactly the parent's 1080 by 1920.
    EXPECT_EQ(t.size(), Vector2(1080.f, 1920.f));
    ExpectNear(t.localPosition(), {0.f, 0.f, 0.f});

    // Top-left anchored box, pivot top-left: (60, -54) from the corner.
    auto* box = GameObject::Create("box", parent);
    auto& b = box->transform();
    // Equal anchors span nothing, so the box's size is sizeDelta alone.
    b.anchorMin = b.anchorMax = {0.f, 1.f};
    b.pivot = {0.f, 1.f};
    b.sizeDelta = {120.f, 108.f};
    b.SetAnchoredPosition({60.f, -54.f});
    // The parent's top-left corner lies at (-540, 960) from its centre, so the pivot lands at
    // (-480, 906).
    ExpectNear(b.localPosition(), {-540.f + 60.f, 960.f - 54.f, 0.f});
    b.SetLocalPosition({0.f, 0.f, 0.f});
    // The reverse calculation: from the corner (-540, 960) to the centre (0, 0) is (540, -960).
    EXPECT_EQ(b.anchoredPosition(), Vector2(540.f, -960.f));
    // Offsets of a stretched rectangle grow and shrink its size.
    t.SetOffsetMax({-100.f, 0.f});
    // The right edge moves in by 100, from 540 to 440, while the left stays at -540. The width
    // becomes 980 and the centre moves to -50.
    EXPECT_EQ(t.size(), Vector2(980.f, 1920.f));
    ExpectNear(t.localPosition(), {-50.f, 0.f, 0.f});
}

TEST_F(CoreTest, SiblingOrderAndLastSibling) {
    auto* p = GameObject::Create("p");
    auto* a = GameObject::Create("a", p);
    auto* b = GameObject::Create("b", p);
    auto* c = GameObject::Create("c", p);
    a->transform().SetAsLastSibling();
    // The order is now b, c, a; moving c to index 0 below makes it c, b, a.
    EXPECT_EQ(p->child(0), b);
    EXPECT_EQ(p->child(2), a);
    c->SetSiblingIndex(0);
    EXPECT_EQ(c->siblingIndex(), 0);
    EXPECT_EQ(p->Find("a"), a);
    auto* deep = GameObject::Create("deep", b);
    EXPECT_EQ(p->Find("b/deep"), deep);
    // A bare name is found below the direct children too, while a path with a slash must match the
    // real parents, so "a/deep" finds nothing.
    EXPECT_EQ(p->Find("deep"), deep);
    EXPECT_EQ(p->Find("a/deep"), nullptr);
}

TEST_F(CoreTest, InstantiateCopiesTreeRemapsReferencesAndWakesAfterwards) {
    auto* tpl = GameObject::Create("tpl");
    tpl->SetLayer("Bubble");
    auto* inner = GameObject::Create("inner", tpl);
    inner->transform().SetAnchoredPosition({5.f, 6.f});
    auto* r = tpl->AddComponent<Recorder>();
    r->tag = "copy";
    r->partner = inner;
    auto* outside = GameObject::Create("outside");
    inner->AddComponent<Recorder>()->partner = outside;
    // Instantiating an inactive template keeps the copy's hooks quiet until SetActive, so the
    // wake-up can be checked on its own.
    tpl->SetActive(false);
    gEvents.clear();

    auto* parent = GameObject::Create("parent");
    auto* copy = GameObject::Instantiate(*tpl, parent);
    EXPECT_TRUE(gEvents.empty()) << "inactive template gives an inactive copy";
    copy->SetActive(true);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->layer(), "Bubble");
    auto* copyInner = copy->FindChild("inner");
    ASSERT_NE(copyInner, nullptr);
    EXPECT_NE(copyInner, inner);
    EXPECT_EQ(copyInner->transform().anchoredPosition(), Vector2(5.f, 6.f));
    EXPECT_EQ(copy->GetComponent<Recorder>()->partner, copyInner) << "inside the tree: re-pointed";
    EXPECT_EQ(copyInner->GetComponent<Recorder>()->partner, outside) << "outside the tree: kept";
    EXPECT_EQ(copy->GetComponent("Recorder"), copy->GetComponent<Recorder>());
    // Had the copy woken before its fields were copied, this would read "r:Awake". It also shows
    // the root's component waking before the one on inner, whose tag is still "r".
    EXPECT_EQ(gEvents.front(), "copy:Awake");
}

TEST_F(CoreTest, PersistentObjectsSurviveSceneChange) {
    auto* keep = GameObject::Create("manager");
    GameObject::DontDestroyOnLoad(keep);
    auto* drop = GameObject::Create("boot screen");
    drop->AddComponent<Recorder>()->tag = "boot";
    gEvents.clear();
    // The callback fills the new scene: the object it creates is looked up in the active scene
    // below.
    SceneManager::Instance().LoadScene("Game", [](engine::Scene&) { GameObject::Create("game screen"); });
    SceneManager::Instance().FlushDestroyed();
    EXPECT_EQ(SceneManager::Instance().activeScene().name(), "Game");
    EXPECT_NE(SceneManager::Instance().persistentScene().FindRoot("manager"), nullptr);
    EXPECT_NE(SceneManager::Instance().activeScene().FindRoot("game screen"), nullptr);
    EXPECT_EQ(SceneManager::Instance().FindScene("Main"), nullptr);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"boot:OnDisable", "boot:OnDestroy"}));
}

TEST_F(CoreTest, ParentCannotBecomeItsOwnDescendant) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a);
    b->transform().SetParent(nullptr);
    // Allowed because b was detached first. Putting b under a afterwards would close a loop, so
    // that call leaves b's parent null.
    a->SetParent(b);  // now fine: b is a root
    EXPECT_EQ(a->parent(), b);
    b->SetParent(a);  // refused: would make a cycle
    EXPECT_EQ(b->parent(), nullptr);
}

// World places come from one walk up the chain; asked through the parent's matrix and the local
// position instead, they agree to the bit, at every depth (past the chain's fixed length too).
TEST_F(CoreTest, WorldPlacesAgreeToTheBitWhicheverWayTheyAreAsked) {
    std::vector<GameObject*> chain{GameObject::Create("root")};
    chain[0]->transform().sizeDelta = {1080.f, 1920.f};
    chain[0]->transform().SetLocalScale({0.01f, 0.01f, 1.f});
    for (int i = 1; i < 70; ++i) {
        auto* o = GameObject::Create("level", chain.back());
        auto& t = o->transform();
        // Cycles through 0 to 6, so neighbouring levels differ in anchors, pivot, size, turn and
        // scale, and rounding differences have many chances to show.
        const float f = static_cast<float>(i % 7);
        t.anchorMin = {0.1f * f / 7.f, 0.2f};
        t.anchorMax = {0.9f, 0.3f + 0.1f * f};
        t.pivot = {0.25f + 0.05f * f, 0.6f};
        t.sizeDelta = {-3.f * f, 7.f + f};
        t.SetAnchoredPosition3D({1.5f * f, -2.25f, 0.5f});
        // Every third level is left unturned, so chains mix rotated and unrotated parents.
        t.SetLocalRotationZ(i % 3 == 0 ? 0.f : 11.f * f);
        t.SetLocalScale({1.f + 0.01f * f, 0.99f, 1.f});
        chain.push_back(o);
    }
    for (size_t i = 1; i < chain.size(); ++i) {
        SCOPED_TRACE("depth " + std::to_string(i));
        const auto& t = chain[i]->transform();
        const auto& p = chain[i - 1]->transform();
        const Vector2 parentSize = p.size();
        // Compared exactly, so the order of operations matters: an equal formula written
        // differently could round to another last bit. At depth 1 the height is 1920 * (0.4 - 0.2)
        // + 8, about 392.
        const float w = parentSize.x * (t.anchorMax.x - t.anchorMin.x) + t.sizeDelta.x;
        const float h = parentSize.y * (t.anchorMax.y - t.anchorMin.y) + t.sizeDelta.y;
        EXPECT_EQ(t.rect().width, w);
        EXPECT_EQ(t.rect().height, h);
        EXPECT_EQ(t.rect().x, -t.pivot.x * w);
        const Vector3 viaParent = p.TransformPoint(t.localPosition());
        const Vector3 world = t.position();
        EXPECT_EQ(world.x, viaParent.x);
        EXPECT_EQ(world.y, viaParent.y);
        EXPECT_EQ(world.z, viaParent.z);

        // Setting a world place stores what setting the parent's local equivalent would.
        const Vector3 target{world.x + 0.375f, world.y - 1.5f, 0.25f};
        auto& moved = chain[i]->transform();
        const Vector3 before = moved.anchoredPosition3D();
        moved.SetLocalPosition(p.InverseTransformPoint(target));
        const Vector3 expected = moved.anchoredPosition3D();
        // Puts the old place back so that SetPosition starts from the same state as the first
        // route.
        moved.SetAnchoredPosition3D(before);
        moved.SetPosition(target);
        const Vector3 got = moved.anchoredPosition3D();
        EXPECT_EQ(got.x, expected.x);
        EXPECT_EQ(got.y, expected.y);
        EXPECT_EQ(got.z, expected.z);
        // Restored again, so deeper levels are checked against the chain as it was built.
        moved.SetAnchoredPosition3D(before);
    }
}
