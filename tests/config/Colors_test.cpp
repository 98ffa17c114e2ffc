// The default colours must stay apart for colour-blind players: each set is checked in CIELAB
// under simulations of the three full colour-vision deficiencies (Machado, Oliveira and Fernandes
// 2009, severity 1, applied in linear sRGB).
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "src/config/ConfigManager.h"

using engine::Color;
using ZemraGame::ConfigManager;
using ZemraGame::ToolType;
using ZemraGame::Games::BubbleBaseType;

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// One way of seeing: a matrix applied to linear red, green and blue, one row per output channel.
struct Vision {
    const char* name;
    Matrix m;
};

// The order matters: TheCheckCatchesARedGreenPair picks normal vision as entry 0 and deuteranopia
// as entry 2.
constexpr Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

// Undoes the sRGB transfer curve for a channel in 0..1, since the matrices and the XYZ sums hold
// only for linear light.
double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::array<double, 3> Lab(const Color& color, const Matrix& m) {
    const double in[3] = {Linear(color.r), Linear(color.g), Linear(color.b)};
    double rgb[3];
    // A simulated colour can leave the displayable range: pure green under protanopia gives
    // 1.052583 for red and -0.048116 for blue, clamped to 1 and 0.
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    // Dividing by the D65 white point makes white come out near (1, 1, 1), hence lightness 100 and
    // no tint; y needs no divisor because its weights already sum to 1.
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    // Cube root with a straight line near black, where the slope of the root would grow without
    // bound.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Smallest CIE76 distance between two colours of the set, and which two.
double SmallestDistance(std::span<const Color> colors, const Matrix& m, std::string& pair) {
    // With fewer than two colours this value is returned and pair is left as it was; on equal
    // distances the earlier pair stays. The pair holds array positions, so 0/3 stands for kinds 1
    // and 4.
    double best = 1e9;
    for (size_t i = 0; i < colors.size(); ++i)
        for (size_t j = i + 1; j < colors.size(); ++j) {
            const auto a = Lab(colors[i], m), b = Lab(colors[j], m);
            const double d = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
            if (d < best) {
                best = d;
                pair = std::to_string(i) + "/" + std::to_string(j);
            }
        }
    return best;
}

// About 10 units is where two bubble colours stop being confused at a glance; 15 leaves margin.
constexpr double kMinDistance = 15.0;

TEST(ConfigManagerColorTest, KindColoursStayApartUnderEveryVision) {
    const ConfigManager mgr;
    std::array<Color, 6> kinds;
    for (int32_t k = 1; k <= 6; ++k)
        kinds[static_cast<size_t>(k - 1)] = mgr.GetColor(static_cast<BubbleBaseType>(k));
    for (const Vision& v : kVisions) {
        std::string pair;
        // The distance is computed before the message is streamed, so pair is already filled when
        // it prints.
        EXPECT_GE(SmallestDistance(kinds, v.m, pair), kMinDistance) << v.name << " kinds " << pair;
    }
}

TEST(ConfigManagerColorTest, ToolColoursStayApartUnderEveryVision) {
    const ConfigManager mgr;
    std::array<Color, 4> tools;
    for (int32_t t = 1; t <= 4; ++t)
        tools[static_cast<size_t>(t - 1)] = mgr.GetToolColor(static_cast<ToolType>(t));
    for (const Vision& v : kVisions) {
        std::string pair;
        EXPECT_GE(SmallestDistance(tools, v.m, pair), kMinDistance) << v.name << " tools " << pair;
    }
}

TEST(ConfigManagerColorTest, TheCheckCatchesARedGreenPair) {
    // Plain red and green look alike to a deuteranope; the measure must say so.
    const std::array<Color, 2> redGreen = {Color::FromBytes(200, 60, 40), Color::FromBytes(60, 160, 40)};
    std::string pair;
    EXPECT_GE(SmallestDistance(redGreen, kVisions[0].m, pair), kMinDistance);
    EXPECT_LT(SmallestDistance(redGreen, kVisions[2].m, pair), kMinDistance);
}

TEST(ConfigManagerColorTest, ColoursFollowTheLayoutAndOthersAreWhite) {
    ConfigManager mgr;
    mgr.colors[4] = Color::FromBytes(1, 2, 3);
    mgr.toolColor[2] = Color::FromBytes(4, 5, 6);
    // Purple reads slot 4 and RainBow slot 2, so the order of the entries is part of the layout
    // format.
    EXPECT_EQ(mgr.GetColor(BubbleBaseType::Purple), Color::FromBytes(1, 2, 3));
    EXPECT_EQ(mgr.GetToolColor(ToolType::RainBow), Color::FromBytes(4, 5, 6));

    engine::LogCapture log;
    EXPECT_EQ(mgr.GetColor(BubbleBaseType::Metal), Color::White());
    EXPECT_EQ(mgr.GetColor(BubbleBaseType::None), Color::White());
    EXPECT_EQ(mgr.GetColor(BubbleBaseType::D_Red), Color::White());
    EXPECT_EQ(mgr.GetColor(static_cast<BubbleBaseType>(-3)), Color::White());
    EXPECT_EQ(mgr.GetToolColor(static_cast<ToolType>(0)), Color::White());
    EXPECT_EQ(mgr.GetToolColor(static_cast<ToolType>(5)), Color::White());
    EXPECT_EQ(log.Count("缺失的颜色示例：Metal"), 1);
    EXPECT_EQ(log.Count("缺失的颜色示例：D_Red"), 1);
    EXPECT_EQ(log.Count("缺失的颜色示例：-3"), 1);
    EXPECT_EQ(log.Count("缺失的颜色示例：5"), 1);
    // Six lookups without a colour, six lines: none is silent. Metal and D_Red are reported by
    // name, -3 and 5 by number.
    EXPECT_EQ(log.Count("缺失的颜色示例："), 6);
}

}  // namespace
