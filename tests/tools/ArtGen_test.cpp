// The picture generator: the shipped pictures cover every kind code, the colour bubbles stay
// apart by colour and by sign, output is byte-stable, and edges carry no dark fringe.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ToolsPaths.h"
#include "engine/render/PixelBuffer.h"
#include "src/board/BubbleBaseType.h"
#include "src/config/ConfigManager.h"
#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/SpriteCatalog.h"

namespace artgen {
namespace {

using ZemraGame::Games::BubbleBaseType;

// Written out by hand and compared as a set with the generator's codes, so a kind added to the
// game has to be added here too. Listing it here without a picture fails the first test, and so
// does drawing a picture for a code that is not listed.
constexpr std::array kAllKinds = {
    BubbleBaseType::None,       BubbleBaseType::Red,       BubbleBaseType::Yellow,   BubbleBaseType::Blue,
    BubbleBaseType::Green,      BubbleBaseType::Purple,    BubbleBaseType::Cyan,     BubbleBaseType::Metal,
    BubbleBaseType::Diamond,    BubbleBaseType::BlackHole, BubbleBaseType::Snipe,    BubbleBaseType::D_Yellow,
    BubbleBaseType::D_Blue,     BubbleBaseType::D_Green,   BubbleBaseType::D_Cyan,   BubbleBaseType::D_Red,
    BubbleBaseType::D_Purple,   BubbleBaseType::S_Red,     BubbleBaseType::S_Yellow, BubbleBaseType::S_Blue,
    BubbleBaseType::S_Green,    BubbleBaseType::S_Purple,  BubbleBaseType::S_Cyan,   BubbleBaseType::Lock,
    BubbleBaseType::DoubleLock, BubbleBaseType::Mucus,     BubbleBaseType::Water,    BubbleBaseType::Ice,
};

std::filesystem::path SpritesDir() {
    return ZemraGame::Content::Testing::RepoRoot() / "assets" / "sprites";
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector, so two missing files would compare equal; callers that compare must rule that out.
std::vector<char> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder that lives as long as the object. Its name comes from the seed and the name of the
// running test, so it has to be created inside a test body, where current_test_info() is not null.
class TempDir {
public:
    TempDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("artgen_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The same seed and test name give the same path again, so whatever an earlier run left
        // there is cleared first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload does not report failure by throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct Lab {
    double l, a, b;
};

// Turns sRGB channels in 0..1 into CIE Lab by way of XYZ, scaled to the D65 white point. White (1,
// 1, 1) comes out at l = 100 with a and b close to 0. Distances in this space follow perceived
// difference better than RGB distances do.
Lab ToLab(double r, double g, double b) {
    auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    r = lin(r);
    g = lin(g);
    b = lin(b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The cube root is replaced by a straight line near zero, where its slope would grow without
    // bound.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// Hue in degrees, from 0 up to 360. Greys have no hue and return 0 before the division by mx - mn.
// For (1, 0, 0.5) red is the largest, (0 - 0.5) / 1 * 60 = -30, and the last line wraps that to
// 330.
double Hue(double r, double g, double b) {
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    if (mx - mn < 1e-6) return 0.0;
    double h;
    if (mx == r)
        h = std::fmod((g - b) / (mx - mn), 6.0);
    else if (mx == g)
        h = (b - r) / (mx - mn) + 2.0;
    else
        h = (r - g) / (mx - mn) + 4.0;
    h *= 60.0;
    return h < 0 ? h + 360.0 : h;
}

// Hue is a circle, so the shorter way round counts: 350 and 10 differ by 340 on paper but by 20
// here.
double HueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360.0 - d);
}

// What a colour bubble shows: the white sign (as a mask) and the mean colour of the rest.
struct BallLook {
    std::vector<bool> sign;
    double r = 0, g = 0, b = 0;
};

// Sorts the ball's pixels into sign and body in one pass. One centre value serves both axes, so
// the picture is taken to be square.
BallLook Look(const engine::PixelBuffer& px) {
    BallLook look;
    const float c = px.width() * 0.5f;
    // White counts as sign only within 70% of the radius. White further out, such as a highlight
    // near the rim, goes into neither the mask nor the mean.
    const float inner = SpriteCatalog::kBallRadius * 0.7f;
    double n = 0;
    look.sign.assign(static_cast<size_t>(px.width() * px.height()), false);
    for (int y = 0; y < px.height(); ++y)
        for (int x = 0; x < px.width(); ++x) {
            // Adding 0.5 measures from the middle of the pixel, which keeps the disc symmetric.
            // The outer 4 pixels are skipped so that the blended rim does not tint the mean.
            const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            if (d > SpriteCatalog::kBallRadius - 4.f) continue;
            const engine::Rgba8 p = px.At(x, y);
            const bool white = std::min({p.r, p.g, p.b}) > 225;
            if (d < inner && white) {
                look.sign[static_cast<size_t>(y * px.width() + x)] = true;
            } else if (!white && p.a == 255) {
                look.r += p.r / 255.0;
                look.g += p.g / 255.0;
                look.b += p.b / 255.0;
                n += 1;
            }
        }
    // With no opaque coloured pixel n stays 0 and the means become NaN. The hue check in the test
    // then fails, because NaN is not less than its limit.
    look.r /= n;
    look.g /= n;
    look.b /= n;
    return look;
}

TEST(ArtGen, EveryKindCodeHasAShippedPictureThatDecodes) {
    std::set<int> catalogue;
    for (int code : SpriteCatalog::BubbleCodes())
        catalogue.insert(code);
    std::set<int> kinds;
    for (BubbleBaseType kind : kAllKinds) {
        const int code = static_cast<int>(kind);
        kinds.insert(code);
        const auto path = SpritesDir() / ("Bubble_" + std::to_string(code) + ".png");
        ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing; run artgen --out assets/sprites";
        const auto px = engine::PixelBuffer::ReadPng(path);
        ASSERT_TRUE(px.has_value()) << path << " does not decode";
        EXPECT_FALSE(px->empty()) << path;
    }
    EXPECT_EQ(catalogue, kinds) << "the generator's Bubble_ pictures and the kind codes differ";
}

TEST(ArtGen, EveryCataloguePictureIsShippedAndTheReadmeListsIt) {
    std::ifstream in(SpritesDir() / "README.md");
    const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::uintmax_t total = 0;
    for (const SpriteEntry& e : SpriteCatalog::Entries()) {
        const auto path = SpritesDir() / (e.name + ".png");
        const auto px = engine::PixelBuffer::ReadPng(path);
        ASSERT_TRUE(px.has_value()) << path << " is missing or does not decode";
        // The bar and space in front stop a name from matching the tail of a longer one.
        EXPECT_NE(readme.find("| " + e.name + ".png |"), std::string::npos) << e.name << " not in the README";
        total += std::filesystem::file_size(path);
    }
    EXPECT_LT(total, 8u * 1024u * 1024u) << "the pictures should stay small";
}

TEST(ArtGen, KindAndToolColoursAreTheGamesDefaults) {
    const ZemraGame::ConfigManager cfg;
    // Compares channels as 8-bit values, so float noise below one step is ignored: 0.5 and 0.501
    // both round to 128. Alpha is not compared.
    auto same = [](Rgbaf a, engine::Color b) {
        return std::lround(a.r * 255) == std::lround(b.r * 255) &&
               std::lround(a.g * 255) == std::lround(b.g * 255) &&
               std::lround(a.b * 255) == std::lround(b.b * 255);
    };
    for (size_t i = 0; i < Palette::kKinds.size(); ++i)
        EXPECT_TRUE(same(Palette::kKinds[i], cfg.colors[i])) << "kind colour " << i;
    for (size_t i = 0; i < Palette::kTools.size(); ++i)
        EXPECT_TRUE(same(Palette::kTools[i], cfg.toolColor[i])) << "tool colour " << i;
}

TEST(ArtGen, ColourBubblesDifferInColourAndInSign) {
    std::vector<BallLook> looks;
    for (int code = 1; code <= 6; ++code) {
        const auto px =
            engine::PixelBuffer::ReadPng(SpritesDir() / ("Bubble_" + std::to_string(code) + ".png"));
        ASSERT_TRUE(px.has_value()) << code;
        looks.push_back(Look(*px));
        // The ball keeps its kind's hue.
        const Rgbaf k = Palette::kKinds[static_cast<size_t>(code - 1)];
        EXPECT_LT(HueDistance(Hue(looks.back().r, looks.back().g, looks.back().b), Hue(k.r, k.g, k.b)), 12.0)
            << code;
    }
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j) {
            const BallLook& a = looks[i];
            const BallLook& b = looks[j];
            // Blue and sky blue share a hue and differ in lightness, so compare perceived colour.
            const Lab la = ToLab(a.r, a.g, a.b), lb = ToLab(b.r, b.g, b.b);
            // Plain Euclidean distance between the two Lab colours.
            const double de =
                std::sqrt(std::pow(la.l - lb.l, 2) + std::pow(la.a - lb.a, 2) + std::pow(la.b - lb.b, 2));
            EXPECT_GT(de, 15.0) << "kinds " << i + 1 << " and " << j + 1 << " look alike";
            size_t both = 0, either = 0;
            for (size_t p = 0; p < a.sign.size(); ++p) {
                // Sign overlap is shared pixels over pixels set in either mask: 300 shared of 600
                // is 0.5 and passes, 450 of 600 is 0.75 and fails. Both masks are read with one
                // index, so the pictures need the same size.
                both += a.sign[p] && b.sign[p];
                either += a.sign[p] || b.sign[p];
            }
            ASSERT_GT(either, 0u);
            EXPECT_LT(static_cast<double>(both) / either, 0.7)
                << "kinds " << i + 1 << " and " << j + 1 << " share a sign";
        }
    // The overlap test alone would pass a ball with no sign, since an empty mask shares nothing
    // with a filled one. This count catches it.
    for (size_t i = 0; i < looks.size(); ++i)
        EXPECT_GT(std::count(looks[i].sign.begin(), looks[i].sign.end(), true), 150)
            << "kind " << i + 1 << " has no sign";
}

TEST(ArtGen, SamePictureTwiceGivesTheSameBytes) {
    TempDir dir;
    for (const std::string name : {"Bubble_3", "Bubble_305", "Ui_ButtonGreen"}) {
        const SpriteEntry* e = SpriteCatalog::Find(name);
        ASSERT_NE(e, nullptr) << name;
        // Each file comes from a fresh render, so the check covers the drawing as well as the PNG
        // encoding.
        ASSERT_TRUE(SpriteCatalog::Render(*e).WritePng(dir.path() / "a.png"));
        ASSERT_TRUE(SpriteCatalog::Render(*e).WritePng(dir.path() / "b.png"));
        const auto a = Bytes(dir.path() / "a.png");
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, Bytes(dir.path() / "b.png")) << name;
    }
}

TEST(ArtGen, EdgesAreSmoothAndClearPixelsCarryTheEdgeColour) {
    for (const std::string name : {"Bubble_1", "Bubble_2", "Bubble_304", "Ui_StarFull"}) {
        const engine::PixelBuffer px = SpriteCatalog::Render(*SpriteCatalog::Find(name));
        int partial = 0, checked = 0;
        // The outermost ring is left out so that the four neighbour reads below stay inside the
        // picture.
        for (int y = 1; y + 1 < px.height(); ++y)
            for (int x = 1; x + 1 < px.width(); ++x) {
                const engine::Rgba8 p = px.At(x, y);
                if (p.a > 0 && p.a < 255) ++partial;
                if (p.a != 0) continue;
                // A clear pixel next to a visible one must not pull a dark rim into filtering.
                for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const engine::Rgba8 n = px.At(x + dx, y + dy);
                    // Neighbours below alpha 64 are too faint to leave a visible rim.
                    if (n.a < 64) continue;
                    ++checked;
                    // Summed over three channels, so the largest possible value is 765. A clear
                    // black pixel beside (200, 40, 40) gives 280 and fails.
                    const int diff = std::abs(p.r - n.r) + std::abs(p.g - n.g) + std::abs(p.b - n.b);
                    EXPECT_LT(diff, 120) << name << " at " << x << "," << y;
                }
            }
        EXPECT_GT(partial, 50) << name << " has hard edges";
        // Without this, a picture with no clear pixel next to a visible one would pass unchecked.
        EXPECT_GT(checked, 0) << name;
    }
}

TEST(ArtGen, KeepLeavesAnExistingPictureAloneAndTheReadmeListsEverything) {
    TempDir dir;
    // A 2x2 picture stands for hand-made art; its size tells it apart from a generated one later
    // on.
    const auto hand = dir.path() / "Bubble_10.png";
    ASSERT_TRUE(engine::PixelBuffer(2, 2, {1, 2, 3, 255}).WritePng(hand));
    const auto handBytes = Bytes(hand);

    // The filter also lets Bubble_101 through, so this run keeps one picture and writes others
    // next to it.
    const WriteReport kept = ArtWriter::WriteAll(dir.path(), true, "Bubble_10");
    EXPECT_EQ(kept.kept, 1);
    EXPECT_EQ(kept.failed, 0);
    EXPECT_EQ(Bytes(hand), handBytes);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Bubble_101.png"));

    const WriteReport redone = ArtWriter::WriteAll(dir.path(), false, "Bubble_10");
    EXPECT_EQ(redone.kept, 0);
    // The second run writes what the first one wrote plus the picture it had kept, hence one more.
    EXPECT_EQ(redone.written, kept.written + 1);
    const auto px = engine::PixelBuffer::ReadPng(hand);
    ASSERT_TRUE(px.has_value());
    EXPECT_EQ(px->width(), SpriteCatalog::kBubbleSize);

    std::ifstream in(dir.path() / "README.md");
    const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The README names the whole catalogue even though the filter limited which pictures were
    // written.
    for (const SpriteEntry& e : SpriteCatalog::Entries())
        EXPECT_NE(readme.find("| " + e.name + ".png |"), std::string::npos) << e.name;
}

}  // namespace
}  // namespace artgen
