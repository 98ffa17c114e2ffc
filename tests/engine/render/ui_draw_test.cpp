/*
 * Builds small widget trees, renders them and probes single pixels whose colour tells which
 * graphic won there. The tests cover draw order among siblings and canvases, partial fills, group
 * alpha, rectangular masks, inherited transforms and sprite sizes. Several change one property and
 * render the same tree again, so their later expectations build on the state left by the earlier
 * steps.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

using engine::Color;
using engine::FillMethod;
using engine::Image;
using engine::ImageType;
using engine::Rgba8;
using engine::Vector2;
using namespace rendertest;

namespace {

class UIDrawTest : public RenderFixture {};

TEST_F(UIDrawTest, SiblingsAndChildrenDrawInHierarchyOrder) {
    auto* canvas = MakeCanvas("Canvas");
    auto* red = MakeImage(canvas, "Red", {540, 960}, {400, 400}, {1, 0, 0, 1});
    auto* green = MakeImage(canvas, "Green", {540, 960}, {200, 200}, {0, 1, 0, 1});
    // Red covers 340..740 by 760..1160 and green its middle, 440..640 by 860..1060. The child sits
    // in red's upper right corner, 640..740 by 1060..1160, so the probes can tell the three apart.
    MakeImage(red->gameObject(), "BlueChild", {690, 1110}, {100, 100}, {0, 0, 1, 1});
    MakeImage(canvas, "Hidden", {100, 100}, {50, 50}, {1, 1, 1, 1})->gameObject()->SetActive(false);

    Render();
    EXPECT_EQ(At(540, 960), kGreen);  // later sibling on top
    EXPECT_EQ(At(690, 1110), kBlue);  // child over its parent
    EXPECT_EQ(At(390, 810), kRed);
    EXPECT_EQ(At(100, 100), kBlack);  // inactive objects draw nothing
    EXPECT_EQ(At(800, 960), kBlack);

    // Green now comes before red among the canvas's children, so red paints over it.
    green->transform().SetAsFirstSibling();
    Render();
    EXPECT_EQ(At(540, 960), kRed);

    red->SetEnabled(false);  // a disabled graphic hides itself, not its children
    Render();
    EXPECT_EQ(At(540, 960), kGreen);
    EXPECT_EQ(At(690, 1110), kBlue);
}

TEST_F(UIDrawTest, GraphicsOutsideEveryCanvasAreNotDrawn) {
    MakeImage(engine::GameObject::Create("Loose"), "Img", {540, 960}, {400, 400}, {1, 0, 0, 1});
    Render();
    EXPECT_EQ(At(540, 960), kBlack);
}

// Roots are drawn by layer, then by order. A nested canvas takes a place of its own only with
// overrideSorting, otherwise it is drawn along with its parent.
TEST_F(UIDrawTest, CanvasesSortByLayerThenOrderAndNestedOverridesTakeTheirOwnPlace) {
    auto* top = MakeCanvas("Top", 10);
    auto* base = MakeCanvas("Base", 0);  // created later but sorted below
    MakeImage(top, "Red", {540, 960}, {600, 600}, {1, 0, 0, 1});
    MakeImage(base, "Green", {540, 960}, {1000, 1000}, {0, 1, 0, 1});
    auto* hud = MakeCanvas("Hud", 30, base->gameObject());
    hud->overrideSorting = true;
    MakeImage(hud, "Blue", {540, 960}, {100, 100}, {0, 0, 1, 1});
    auto* plain = MakeCanvas("Plain", 100, base->gameObject());  // no override: stays with its parent
    MakeImage(plain, "White", {740, 960}, {100, 100}, {1, 1, 1, 1});

    Render();
    EXPECT_EQ(At(540, 960), kBlue);
    // Plain's order of 100 does not count without the override: its white square is drawn with
    // Base at 0 and ends up under Top's red at 10.
    EXPECT_EQ(At(740, 960), kRed);
    EXPECT_EQ(At(540, 1400), kGreen);

    // The order is now Base 0, Hud 5, Top 10, so red covers the blue square.
    hud->sortingOrder = 5;  // between the two roots
    Render();
    EXPECT_EQ(At(540, 960), kRed);

    base->sortingLayerName = "UI";  // a higher layer wins over any order; the nested override keeps its own
    Render();
    // Base has moved above Top, while Hud stays in the old layer and is now hidden under Base's
    // green.
    EXPECT_EQ(At(540, 960), kGreen);
    EXPECT_EQ(At(740, 960), (Rgba8{255, 255, 255, 255}));
    // Within the same layer the orders count again, and Hud's 5 beats Base's 0.
    hud->sortingLayerName = "UI";
    Render();
    EXPECT_EQ(At(540, 960), kBlue);

    base->SetEnabled(false);  // a switched-off canvas hides everything below it
    Render();
    EXPECT_EQ(At(540, 1400), kBlack);
    EXPECT_EQ(At(540, 960), kRed);
}

TEST_F(UIDrawTest, FillAmountLeavesTheUnfilledPartEmpty) {
    struct Case {
        FillMethod method;
        // The side the fill starts from. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
        // Radial: 0 bottom, 1 right, 2 top.
        int origin;
        // Matters for the radial rows. From the right side, clockwise runs downwards: an amount of
        // 0.125 is a 45 degree wedge, so (0.9, 0.45), about 7 degrees below the middle line, is
        // filled and (0.9, 0.55), as far above it, is empty.
        bool clockwise;
        float amount;
        Vector2 filled;  // points in the image, 0..1 from its bottom-left; negative x: none expected
        Vector2 empty;
    } cases[] = {
        {FillMethod::Horizontal, 0, true, 0.25f, {0.1f, 0.5f}, {0.4f, 0.5f}},
        {FillMethod::Horizontal, 1, true, 0.25f, {0.9f, 0.5f}, {0.6f, 0.5f}},
        {FillMethod::Vertical, 0, true, 0.5f, {0.5f, 0.25f}, {0.5f, 0.75f}},
        {FillMethod::Vertical, 1, true, 0.5f, {0.5f, 0.75f}, {0.5f, 0.25f}},
        // From the bottom, clockwise: a quarter is the lower-left quadrant.
        {FillMethod::Radial360, 0, true, 0.25f, {0.2f, 0.3f}, {0.8f, 0.3f}},
        {FillMethod::Radial360, 0, true, 0.25f, {0.2f, 0.3f}, {0.2f, 0.8f}},
        {FillMethod::Radial360, 0, false, 0.25f, {0.8f, 0.3f}, {0.2f, 0.3f}},
        {FillMethod::Radial360, 2, false, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {FillMethod::Radial360, 0, true, 0.75f, {0.8f, 0.8f}, {0.8f, 0.2f}},
        {FillMethod::Radial360, 1, true, 0.125f, {0.9f, 0.45f}, {0.9f, 0.55f}},
        {FillMethod::Radial360, 0, true, 1.f, {0.02f, 0.98f}, {-1.f, 0.f}},
        {FillMethod::Radial360, 0, true, 0.f, {-1.f, 0.f}, {0.5f, 0.5f}},
        {FillMethod::Horizontal, 0, true, 1.5f, {0.98f, 0.5f}, {-1.f, 0.f}},  // clamped to full
    };
    auto* canvas = MakeCanvas("Canvas");
    auto* image = MakeImage(canvas, "Fill", {540, 960}, {400, 400}, {1, 1, 1, 1});
    image->type = ImageType::Filled;
    // Maps image fractions to canvas units from the lower left corner, 540 - 200 = 340 and 960 -
    // 200 = 760. For example (0.1, 0.5) becomes (380, 960), inside a quarter fill that ends at x =
    // 440.
    auto at = [&](Vector2 p) { return At(340 + p.x * 400, 760 + p.y * 400); };
    // One image serves all the rows, so a shape kept from the previous row would show up as a
    // failure.
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        Render();
        // The rows share the same two checks, so a failure needs the row's settings to be
        // traceable.
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                          << " cw " << c.clockwise << " amount " << c.amount);
        if (c.filled.x >= 0.f) {
            EXPECT_EQ(at(c.filled), (Rgba8{255, 255, 255, 255}));
        }
        if (c.empty.x >= 0.f) {
            EXPECT_EQ(at(c.empty), kBlack);
        }
    }
    image->type = ImageType::Simple;  // the fill amount only counts for filled images
    image->fillAmount = 0.f;
    Render();
    EXPECT_EQ(at({0.5f, 0.5f}), (Rgba8{255, 255, 255, 255}));
}

TEST_F(UIDrawTest, CanvasGroupAlphaMultipliesDownTheTree) {
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = engine::GameObject::Create("Panel", canvas->gameObject());
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.5f;
    MakeImage(panel, "Half", {300, 960}, {400, 400}, {1, 1, 1, 1});
    auto* inner = engine::GameObject::Create("Inner", panel);
    inner->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    MakeImage(inner, "Quarter", {800, 960}, {200, 200}, {1, 1, 1, 1});
    auto* own = engine::GameObject::Create("Own", panel);
    auto* ownGroup = own->AddComponent<engine::CanvasGroup>();
    // Own leaves its alpha unset and opts out of Panel's 0.5, so its image stays opaque.
    ownGroup->ignoreParentGroups = true;
    MakeImage(own, "Full", {800, 300}, {200, 200}, {1, 1, 1, 1});

    // Over a transparent background a pixel's alpha is the product of the group alphas: 0.5 × 255
    // gives about 128, and 0.5 × 0.5 × 255 about 64.
    Render(Color::Clear());
    EXPECT_NEAR(At(300, 960).a, 128, 1);
    EXPECT_NEAR(At(800, 960).a, 64, 1);
    EXPECT_EQ(At(800, 300).a, 255);
    // Pixels on the quad's shared diagonal are drawn once, not blended twice.
    for (int k = 0; k < 400; k += 37) {
        const auto& px = renderer_.pixels();
        EXPECT_NEAR(px.At(100 + k, 1159 - k).a, 128, 1) << "diagonal pixel " << k;
    }

    group->alpha = 0.f;
    Render(Color::Clear());
    EXPECT_EQ(At(300, 960).a, 0);
    EXPECT_EQ(At(800, 300).a, 255);
}

TEST_F(UIDrawTest, RectMasksClipTheirSubtreeAndNestByIntersection) {
    auto* canvas = MakeCanvas("Canvas");
    // The viewport's own image is fully transparent, so it adds no colour and just gives the mask
    // its rectangle, 440..640 by 860..1060.
    auto* viewport = MakeImage(canvas, "Viewport", {540, 960}, {200, 200}, {0, 0, 0, 0});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    auto* content = MakeImage(viewport->gameObject(), "Content", {540, 960}, {800, 800}, {1, 0, 0, 1});
    // This mask covers 540..740 by 960..1160. Together with the viewport that leaves 540..640 by
    // 960..1060 for the blue image.
    auto* inner = MakeImage(content->gameObject(), "InnerMask", {640, 1060}, {200, 200}, {0, 0, 0, 0});
    inner->gameObject()->AddComponent<engine::RectMask2D>();
    MakeImage(inner->gameObject(), "Deep", {600, 1000}, {600, 600}, {0, 0, 1, 1});
    MakeImage(canvas, "Sibling", {540, 300}, {100, 100}, {0, 1, 0, 1});  // outside the mask's subtree

    Render();
    EXPECT_EQ(At(450, 880), kRed);
    EXPECT_EQ(At(660, 960), kBlack);   // beyond the viewport on the right
    EXPECT_EQ(At(540, 1070), kBlack);  // beyond it at the top
    EXPECT_EQ(At(600, 1020), kBlue);   // inside both masks
    EXPECT_EQ(At(520, 1020), kRed);    // inside the outer, left of the inner
    EXPECT_EQ(At(700, 1100), kBlack);  // inside the inner only
    EXPECT_EQ(At(540, 300), kGreen);

    viewport->gameObject()->GetComponent<engine::RectMask2D>()->SetEnabled(false);
    Render();
    // The point lies in the red content but outside the viewport, so it shows once the outer mask
    // is off.
    EXPECT_EQ(At(800, 700), kRed);
}

TEST_F(UIDrawTest, RotatedAndScaledParentsCarryTheirChildren) {
    auto* canvas = MakeCanvas("Canvas");
    auto* holder = engine::GameObject::Create("Holder", canvas->gameObject());
    holder->transform().SetPosition({540, 960, 0});
    // The square's centre is the holder's position, so it turns on the spot. Doubled to 200, its
    // half diagonal is about 141 and its half side 100. The point 130 above the centre is
    // therefore inside, while (90, 90), about 127 out across a side, is not.
    holder->transform().localRotationZ = 45.f;
    holder->transform().localScale = {2.f, 2.f, 1.f};
    MakeImage(holder, "Square", {540, 960}, {100, 100}, {1, 1, 1, 1});  // 200 wide on screen, a diamond

    Render();
    EXPECT_EQ(At(540, 960 + 130), (Rgba8{255, 255, 255, 255}));  // a tip of the diamond reaches ~141
    EXPECT_EQ(At(540 + 90, 960 + 90), kBlack);                   // an unturned corner is empty
}

TEST_F(UIDrawTest, NativeSizeAndMissingSprites) {
    engine::LogCapture log;
    auto* canvas = MakeCanvas("Canvas");
    auto* image = MakeImage(canvas, "Img", {540, 960}, {10, 10}, {1, 1, 1, 1});
    // Unequal sides would reveal a swapped width and height.
    engine::SpriteLibrary::Instance().Register("Square_64", engine::PixelBuffer(64, 32, {0, 0, 255, 255}));
    image->SetSprite("Square_64");
    image->SetNativeSize();
    EXPECT_EQ(image->transform().size(), (Vector2{64, 32}));

    image->SetSprite("Bubble_404");
    // Asking twice for the same missing name must log one warning, not two.
    image->SetSprite("Bubble_404");
    EXPECT_TRUE(image->sprite && image->sprite->placeholder);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Bubble_404"), 1);
    image->SetNativeSize();
    Render();
    // The checker shows: magenta and black cells.
    bool magenta = false;
    // Black cells look like the background, so a single magenta sample along the row is the proof
    // that the checker was drawn.
    for (int x = 512; x < 568; x += 4)
        magenta = magenta || At(static_cast<float>(x), 960) == Rgba8{255, 0, 255, 255};
    EXPECT_TRUE(magenta);
}

}  // namespace
