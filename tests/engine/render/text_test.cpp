/*
 * Checks text from the choice of font to the drawn label: which font serves a language, whether
 * rendered pixels can be dropped and made again unchanged, and where a label's glyphs land. The
 * FontLibraryTest cases call the shared FontLibrary directly. The TextDrawTest cases change one
 * label and measure it, either by the non-background pixels InkInLabel() finds after a render or
 * by preferredSize(). Expected values are bounds or comparisons between two results, so no stored
 * picture is needed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "RenderFixture.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ScanlineRenderer.h"
#include "engine/ui/Text.h"

using engine::FontLibrary;
using engine::Rgba8;
using engine::Text;
using engine::TextAnchor;
using namespace rendertest;

namespace {

// A bounding box with both ends included. It starts inside out so that the first pixel sets all
// four sides; while count is 0 the box means nothing.
struct Ink {
    int count = 0;
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;  // design units, y up
};

class TextDrawTest : public RenderFixture {
protected:
    // Needs canvas_ from SetUp(). The size and position here fix the area InkInLabel() scans (540
    // - 400 = 140, 960 - 100 = 860), so the two must change together.
    Text* MakeText(const char* value, int fontIndex, TextAnchor alignment = TextAnchor::MiddleCenter) {
        auto* go = engine::GameObject::Create("Label", canvas_->gameObject());
        go->transform().sizeDelta = {800, 200};
        go->transform().SetPosition({540, 960, 0});
        auto* text = go->AddComponent<Text>();
        text->text = value;
        text->fontIndex = fontIndex;
        text->fontSize = 60;
        text->alignment = alignment;
        return text;
    }
    // Non-background pixels in the label's rectangle (140..940, 860..1060).
    Ink InkInLabel() const {
        Ink ink;
        for (int y = 860; y < 1060; ++y)
            for (int x = 140; x < 940; ++x)
                if (At(static_cast<float>(x), static_cast<float>(y)) != kBlack) {
                    ++ink.count;
                    ink.x0 = std::min(ink.x0, x);
                    ink.x1 = std::max(ink.x1, x);
                    ink.y0 = std::min(ink.y0, y);
                    ink.y1 = std::max(ink.y1, y);
                }
        return ink;
    }
    void SetUp() override {
        RenderFixture::SetUp();
        canvas_ = MakeCanvas("Canvas");
    }
    engine::Canvas* canvas_ = nullptr;
};

// A region may follow either - or _, letter case does not matter (ZH gives 1 like zh-CN), and an
// unknown language such as xx falls back to 0.
TEST(FontLibraryTest, LanguagesMapToTheGameFontTable) {
    struct Case {
        const char* language;
        int index;
    } cases[] = {{"en", 0},    {"ru-RU", 0}, {"pt_BR", 0}, {"zh-CN", 1},
                 {"zh-TW", 1}, {"ZH", 1},    {"xx", 0},    {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FontLibrary::FontIndexForLanguage(c.language), c.index) << c.language;
    // Every entry of the table has an installed font that covers all its languages.
    for (const auto& languages : FontLibrary::FontTable())
        EXPECT_TRUE(FontLibrary::MatchFace(languages).has_value()) << languages.front();
    // An index past the table gives the same face as entry 0.
    EXPECT_EQ(FontLibrary::Instance().FaceFor(99), FontLibrary::Instance().FaceFor(0));
}

// A window's rasterizer holds its own copy of a label; the label's pixels go meanwhile and come
// back the same when asked for again (the copy was dropped, the device lost).
TEST(FontLibraryTest, RenderedTextLetsItsPixelsGoOnceCopiedAndMakesTheSameOnesAgain) {
    auto text =
        FontLibrary::Instance().RenderText("Level 12\nПривет", 0, 40, 0, engine::TextLineAlign::Center);
    ASSERT_TRUE(text);
    // A copy, not a reference: the text's own buffer is let go of below and this one must stay for
    // the comparison.
    const engine::PixelBuffer first = text->pixels();
    ASSERT_FALSE(first.empty());

    engine::ScanlineRenderer r(100, 100);
    r.BeginFrame(engine::Color::Black());
    // Drawing with the text as texture is what makes the renderer take its copy. The quad spans
    // the whole design area, so it is not clipped away.
    r.DrawQuad({540.f, 960.f}, {1080.f, 1920.f}, 0.f, engine::Color::White(), text.get());
    r.EndFrame();
    EXPECT_FALSE(text->holdsPixels()) << "the renderer's copy is the only one";
    EXPECT_EQ(text->width(), first.width());

    // Asking for the pixels is what makes them again. The sizes are asserted before memcmp, which
    // would otherwise read past a smaller buffer.
    const engine::PixelBuffer& again = text->pixels();
    ASSERT_EQ(again.width(), first.width());
    ASSERT_EQ(again.height(), first.height());
    EXPECT_EQ(std::memcmp(again.data(), first.data(), sizeof(Rgba8) * first.width() * first.height()), 0);
}

// Sizes share one open font per face: going back to a size draws what that size drew before.
TEST(FontLibraryTest, TextAtOneSizeDrawsTheSameAfterOtherSizesWereUsed) {
    auto& fonts = FontLibrary::Instance();
    // The lambda returns the buffer by value, so the result does not depend on how long the
    // temporary text lives.
    const auto render = [&](int size) { return fonts.RenderText("Score 1234", 0, size)->pixels(); };
    const engine::PixelBuffer small = render(30);
    const int smallLine = fonts.LineHeight(0, 30);
    const engine::PixelBuffer large = render(64);
    EXPECT_GT(large.height(), small.height());
    EXPECT_GT(fonts.LineHeight(0, 64), smallLine);
    // Size 64 was used last, so a shared font left at that size would answer with the taller line.
    EXPECT_EQ(fonts.LineHeight(0, 30), smallLine);
    const engine::PixelBuffer again = render(30);
    ASSERT_EQ(again.width(), small.width());
    ASSERT_EQ(again.height(), small.height());
    EXPECT_EQ(std::memcmp(again.data(), small.data(), sizeof(Rgba8) * small.width() * small.height()), 0);
}

TEST_F(TextDrawTest, RussianAndChineseTextDrawsInTheirFonts) {
    auto* text = MakeText("Привет, мир", 0);
    Render();
    Ink russian = InkInLabel();
    // The scan covers 800 * 200 = 160000 points; more than 500 of them shows that glyphs were
    // drawn, not a few specks.
    EXPECT_GT(russian.count, 500);

    text->text = "你好世界";
    // The font changes along with the text: 1 is the entry the Chinese language codes map to.
    text->fontIndex = 1;
    Render();
    Ink chinese = InkInLabel();
    EXPECT_GT(chinese.count, 500);

    text->color = {1, 0, 0, 1};  // tint without new glyphs
    Render();
    // A tint recolours the same pixels and no others, so the count must match exactly.
    EXPECT_EQ(InkInLabel().count, chinese.count);
    text->text.clear();
    Render();
    EXPECT_EQ(InkInLabel().count, 0);
}

TEST_F(TextDrawTest, AlignmentPlacesTheTextInItsRectangle) {
    auto* text = MakeText("Level 7", 0, TextAnchor::MiddleCenter);
    Render();
    Ink centre = InkInLabel();
    ASSERT_GT(centre.count, 0);
    EXPECT_NEAR((centre.x0 + centre.x1) / 2.0, 540.0, 8.0);
    // This is the middle of the ink, not of the line: "Level 7" has nothing below the baseline, so
    // it can sit off the rectangle's middle.
    EXPECT_NEAR((centre.y0 + centre.y1) / 2.0, 960.0, 20.0);

    text->alignment = TextAnchor::UpperLeft;
    Render();
    Ink upperLeft = InkInLabel();
    // With y up, the rectangle's left edge is 140 and its top 1060, so the ink must come within 20
    // units of the side and 30 of the top. The lower right case mirrors this.
    EXPECT_LT(upperLeft.x0, 160);
    EXPECT_GT(upperLeft.y1, 1030);

    text->alignment = TextAnchor::LowerRight;
    Render();
    Ink lowerRight = InkInLabel();
    EXPECT_GT(lowerRight.x1, 920);
    EXPECT_LT(lowerRight.y0, 890);
}

TEST_F(TextDrawTest, LongTextWrapsAtTheRectangleWidth) {
    auto* text = MakeText("one two three four five six seven eight nine ten", 0, TextAnchor::UpperLeft);
    text->fontSize = 40;
    Render();
    Ink wrapped = InkInLabel();
    EXPECT_LE(wrapped.x1, 940);
    EXPECT_GT(wrapped.y1 - wrapped.y0, 60);  // more than one line
    EXPECT_GT(text->preferredSize().y, 60.f);
    EXPECT_LE(text->preferredSize().x, 800.f);
}

// A translation longer than its button shrinks to fit the rectangle instead of spilling out;
// one that fits keeps its size.
TEST_F(TextDrawTest, BestFitShrinksTextThatDoesNotFitAndKeepsTextThatDoes) {
    auto* text = MakeText("Следующий уровень Следующий уровень", 0);
    text->wrap = false;
    text->fontSize = 120;
    // Shows first that the text is too wide at size 120; otherwise the fitted checks would prove
    // nothing. No render comes in between, so preferredSize() itself must follow the changed
    // fields.
    EXPECT_GT(text->preferredSize().x, 800.f);
    text->resizeTextForBestFit = true;
    const engine::Vector2 fitted = text->preferredSize();
    EXPECT_LE(fitted.x, 800.f);
    EXPECT_LE(fitted.y, 200.f);
    EXPECT_GT(fitted.x, 600.f) << "shrunk no more than needed";

    text->SetText("Next");
    const engine::Vector2 small = text->preferredSize();
    text->resizeTextForBestFit = false;
    // Without best fit the width is that of size 120, so an equal width shows that the short text
    // was not shrunk.
    EXPECT_EQ(text->preferredSize().x, small.x);
}

}  // namespace
