/*
 * Builds a table of named pictures and paints one of them on request. Build fills a vector through
 * six Add functions; an entry pairs a name, a size and descriptive texts with a std::function that
 * draws on a canvas of that size, and nothing is drawn while the table is being built. Entries
 * builds the table on first use and hands out the same one afterwards, and both Find and
 * BubbleCodes read it through Entries. Render makes a canvas of the entry's size, runs the painter
 * and converts the result to pixels. The art classes do the drawing, while this code picks sizes,
 * offsets and many of the interface colours.
 */
#include "tools/artgen/SpriteCatalog.h"

#include <array>

#include "tools/artgen/BackgroundArt.h"
#include "tools/artgen/BubbleArt.h"
#include "tools/artgen/CoverArt.h"
#include "tools/artgen/EffectArt.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/IntroArt.h"
#include "tools/artgen/MapArt.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/PanelArt.h"
#include "tools/artgen/ToolArt.h"

namespace artgen {
namespace {

// Indexed by the 0-based colour index, so the order must stay that of Palette::kKinds. These names
// go into the descriptive texts, not into the sprite names, which use numbers.
constexpr std::array<const char*, 6> kColourNames = {"Red", "Yellow", "Blue", "Green", "Purple", "Cyan"};
// Text for the notes, in the same colour order. Changing a word here does not change the sign that
// BubbleArt::Colour paints, so the two have to be edited together.
constexpr std::array<const char*, 6> kSigns = {"heart", "star", "triangle", "square", "diamond", "ring"};
// Second-layer codes 101..106 in code order: the colour index each one adds.
constexpr std::array<int, 6> kDoubleColour = {1, 2, 3, 5, 0, 4};

using Painter = std::function<void(Canvas&)>;

// Adapts a painter that wants a centre and a radius to one that takes a canvas. The radius scales
// with the canvas width: 128 px gives 49 * 128 / 128 = 49, and 256 px would give 98. The function
// is captured by value because the returned painter lives on in the table long after this call
// ends.
Painter Ball(std::function<void(Canvas&, Vec2, float)> f) {
    return [f](Canvas& c) {
        f(c, c.Centre(), SpriteCatalog::kBallRadius * c.width() / SpriteCatalog::kBubbleSize);
    };
}

// Draws the button first and the icon over it, so the icon is not covered. Since y points down,
// subtracting from y lifts the icon: on a 96 px canvas it sits 2.9 px above the centre, and the
// size handed to the icon painter is 96 * 0.26, about 25 px. Callers scale that size further when
// a symbol should be smaller.
Painter RoundIcon(Rgbaf colour, std::function<void(Canvas&, Vec2, float)> icon) {
    return [colour, icon](Canvas& c) {
        PanelArt::RoundButton(c, colour);
        icon(c, c.Centre() - Vec2{0.f, c.height() * 0.03f}, c.width() * 0.26f);
    };
}

// Names here must be "Bubble_" followed by a number, because BubbleCodes parses whatever follows
// the prefix with std::stoi. A name with a non-numeric ending would make that call throw.
void AddBubbles(std::vector<SpriteEntry>& out) {
    const int s = SpriteCatalog::kBubbleSize;
    // The 49 is plain text and does not follow kBallRadius, so a change of that constant needs the
    // same change here and in the tool notes.
    const std::string ball = "ball radius 49 in the middle";
    // The painter is an empty lambda rather than a missing one: it runs and leaves the new canvas
    // untouched.
    out.push_back({"Bubble_0", s, s, "Bubbles", "kind None: the empty picture of an unused layer",
                   "fully transparent", [](Canvas&) {}});
    // The kind code is the colour index plus one, as code 0 is taken by the empty picture: i = 0
    // gives Bubble_1, Red with the heart. The lambda copies i, since the loop variable is gone by
    // the time the painter runs.
    for (int i = 0; i < 6; ++i)
        out.push_back(
            {"Bubble_" + std::to_string(i + 1), s, s, "Bubbles",
             std::string("kind ") + kColourNames[i] + ": board, launcher and flying bubble, trail picture",
             ball + ", white " + kSigns[i] + " sign",
             Ball([i](Canvas& c, Vec2 m, float r) { BubbleArt::Colour(c, m, r, i); })});
    out.push_back({"Bubble_7", s, s, "Bubbles", "kind Metal", ball, Ball(BubbleArt::Metal)});
    out.push_back(
        {"Bubble_8", s, s, "Bubbles", "kind Diamond (the diamond piece)", ball, Ball(BubbleArt::Diamond)});
    out.push_back({"Bubble_9", s, s, "Bubbles", "kind BlackHole", ball, Ball(BubbleArt::BlackHole)});
    out.push_back({"Bubble_10", s, s, "Bubbles",
                   "kind Snipe: the scope; its target colour is layer 2 (107-112)", ball,
                   Ball(BubbleArt::Snipe)});
    // Codes run in order but colours do not, hence the lookup: k = 0 gives Bubble_101 with index
    // 1, Yellow, and k = 4 gives Bubble_105 with index 0, Red. The lambda captures the looked-up
    // colour, not k, so the text and the picture agree.
    for (int k = 0; k < 6; ++k) {
        const int colour = kDoubleColour[k];
        out.push_back(
            {"Bubble_" + std::to_string(101 + k), s, s, "Second layers",
             std::string("layer 2 D_") + kColourNames[colour] + ": second colour of a double-colour bubble",
             "overlay over a colour ball: crescent at the lower right with a small sign",
             Ball([colour](Canvas& c, Vec2 m, float r) { BubbleArt::SecondColour(c, m, r, colour); })});
    }
    // Unlike codes 101 to 106, these follow the plain colour order: 107 is Red (index 0) and 112
    // is Cyan (index 5).
    for (int i = 0; i < 6; ++i)
        out.push_back({"Bubble_" + std::to_string(107 + i), s, s, "Second layers",
                       std::string("layer 2 S_") + kColourNames[i] + ": snipe target colour",
                       "overlay over Bubble_10",
                       Ball([i](Canvas& c, Vec2 m, float r) { BubbleArt::SnipeTarget(c, m, r, i); })});
    // The covers go through Ball as well, so they get the same centre and radius as the ball they
    // are laid over and line up with it when both pictures are shown at the same size.
    const std::string over = "overlay over any ball; reaches into the margin";
    out.push_back({"Bubble_301", s, s, "Covers", "cover Lock (also the picture for the lock object)", over,
                   Ball(CoverArt::Lock)});
    out.push_back({"Bubble_302", s, s, "Covers", "cover DoubleLock", over, Ball(CoverArt::DoubleLock)});
    out.push_back({"Bubble_303", s, s, "Covers", "cover Mucus", over, Ball(CoverArt::Mucus)});
    out.push_back({"Bubble_304", s, s, "Covers", "cover Water", over, Ball(CoverArt::Water)});
    out.push_back({"Bubble_305", s, s, "Covers", "cover Ice", over, Ball(CoverArt::Ice)});
}

void AddTools(std::vector<SpriteEntry>& out) {
    const int s = SpriteCatalog::kBubbleSize;
    const char* use = "tool bubble on the launcher and in flight, tools bar icon, purchase window picture";
    out.push_back({"Tool_Bomb", s, s, "Tools", use, "ball radius 49", Ball(ToolArt::Bomb)});
    out.push_back({"Tool_Thunder", s, s, "Tools", use, "ball radius 49", Ball(ToolArt::Thunder)});
    out.push_back({"Tool_RainBow", s, s, "Tools", use, "ball radius 49", Ball(ToolArt::RainBow)});
    out.push_back({"Tool_Rocket", s, s, "Tools", use, "ball radius 49", Ball(ToolArt::Rocket)});
    // Does not use Ball, because the canvas is 96 x 192 rather than square and the rocket is not a
    // ball. The size passed on comes from the width: 96 * 0.95 = 91.2.
    out.push_back({"Tool_RocketShape", 96, 192, "Tools",
                   "the rocket itself while it flies and in the rocket effect", "nose up",
                   [](Canvas& c) { ToolArt::RocketShape(c, c.Centre(), c.width() * 0.95f); }});
    // The order must match the index that IntroArt::Icon takes, since the same i picks both text
    // and picture. The array is sized by IntroArt::kCount: raising that count without adding a
    // name here would still compile but leave a null pointer, which must not be appended to a
    // std::string.
    static const char* kIntro[IntroArt::kCount] = {"double colour", "metal", "diamond", "lock", "black hole",
                                                   "double lock",   "mucus", "water",   "ice",  "snipe"};
    for (int i = 0; i < IntroArt::kCount; ++i)
        out.push_back({"Intro_" + std::to_string(i), 192, 192, "Introduction",
                       std::string("new-bubble introduction icon ") + std::to_string(i) + ": " + kIntro[i],
                       "", [i](Canvas& c) { IntroArt::Icon(c, i); }});
}

void AddEffects(std::vector<SpriteEntry>& out) {
    for (int i = 0; i < 6; ++i) {
        // The colour is looked up while the table is built and copied into the painter, so the
        // effect uses the same palette entry as the bubble of that kind.
        const Rgbaf colour = Palette::Kind(i);
        out.push_back({"Fx_Pop_" + std::to_string(i + 1), 128, 128, "Effects",
                       std::string("pop of a ") + kColourNames[i] + " bubble (boom_" + kColourNames[i] + ")",
                       "", [colour](Canvas& c) { EffectArt::PopBurst(c, colour); }});
    }
    // Marks pictures meant to be drawn white, so that the engine's tint sets their final colour.
    // Some entries append a detail to it.
    const std::string tint = "white: tinted by the engine";
    out.push_back({"Fx_PopParticle", 32, 32, "Effects", "droplets of a pop, falling-bubble dust", tint,
                   EffectArt::Particle});
    out.push_back({"Fx_MetalPop", 128, 128, "Effects", "pop of a metal bubble (boom_Metal)", "",
                   EffectArt::MetalShards});
    out.push_back({"Fx_BlackHoleSwirl", 192, 192, "Effects",
                   "black hole swallowing a shot and its pop (boom_BlackHole)", "spin it", EffectArt::Swirl});
    out.push_back({"Fx_SnipeHit", 128, 128, "Effects",
                   "snipe target effect and snipe pop (effect_SnipeTargetBoom, boom_Snipe)", "",
                   EffectArt::SnipeHit});
    out.push_back({"Fx_LaserBeam", 48, 512, "Effects", "snipe laser (effect_SnipeLaser)",
                   "vertical, origin at the bottom centre", EffectArt::LaserBeam});
    // Shares its painter with Fx_Glow, at 192 px instead of 128, so a change to EffectArt::Glow
    // shows in both.
    out.push_back({"Fx_SnipeSpread", 192, 192, "Effects",
                   "glow that follows a snipe (bubble_SnipeSpreadEffect)", tint + " with the target colour",
                   EffectArt::Glow});
    out.push_back(
        {"Fx_Sparkle", 64, 64, "Effects", "glints on diamonds, stars and wins", "", EffectArt::Sparkle});
    out.push_back({"Fx_Star", 64, 64, "Effects", "star particle of the star animations", "",
                   [](Canvas& c) { IconArt::Star(c, c.Centre(), c.width() * 0.46f, true); }});
    out.push_back({"Fx_FireworkParticle", 32, 32, "Effects", "firework sparks", tint + "; tail points down",
                   EffectArt::FireworkParticle});
    out.push_back({"Fx_Firework", 256, 256, "Effects", "end-of-level firework (effect_EndFireWork)", "",
                   EffectArt::FireworkBurst});
    out.push_back({"Fx_Trail", 128, 32, "Effects", "trail behind a flying shot (BubbleTrail)",
                   tint + " with the kind or tool colour; length along x", EffectArt::Trail});
    out.push_back({"Fx_AimDot", 24, 24, "Effects", "dots of the aim guide", tint, EffectArt::AimDot});
    out.push_back(
        {"Fx_Glow", 128, 128, "Effects", "soft glow behind stars, tools and buttons", tint, EffectArt::Glow});
    // This picture and Fx_GuideMarker must keep the frame size of the bubbles to line up with
    // them. Their 128 is written out, so it has to be changed by hand together with kBubbleSize.
    out.push_back({"Fx_Highlight", 128, 128, "Effects", "bubble highlight overlay (img_BubbleSpriteEffect)",
                   "same frame as the bubbles", EffectArt::Highlight});
    out.push_back({"Fx_GuideMarker", 128, 128, "Effects",
                   "tutorial marker on a bubble (obj_NewGuideEffect), aim target",
                   "same frame as the bubbles", EffectArt::GuideMarker});
    out.push_back({"Fx_Explosion", 256, 256, "Effects", "bomb blast (boom_Bomb)", "", EffectArt::Explosion});
    out.push_back({"Fx_Lightning", 64, 512, "Effects", "thunder strike (boom_Thunder)", "vertical",
                   EffectArt::Lightning});
    out.push_back(
        {"Fx_RainbowRing", 256, 256, "Effects", "rainbow blast (boom_RainBoom)", "", EffectArt::RainbowRing});
    out.push_back({"Fx_RocketFlame", 64, 128, "Effects", "rocket exhaust (boom_RocketEffect)",
                   "flame points down", EffectArt::RocketFlame});
    // Water and ice share one painter; the flag selects ice when true.
    out.push_back({"Fx_WaterSplash", 128, 128, "Effects", "water cover washed off", "",
                   [](Canvas& c) { EffectArt::Splash(c, false); }});
    out.push_back({"Fx_IceShatter", 128, 128, "Effects", "ice shards", "",
                   [](Canvas& c) { EffectArt::Splash(c, true); }});
}

void AddInterface(std::vector<SpriteEntry>& out) {
    // On the 360 x 120 canvas these borders leave a middle of 360 - 2 * 60 = 240 px across but
    // only 120 - 2 * 56 = 8 px down. The border numbers are text, so changing a button's size or
    // corners means working them out again.
    const std::string button = "9-slice: 60 px left and right, 56 px top and bottom; or stretch along x only";
    out.push_back({"Ui_ButtonGreen", 360, 120, "Interface", "main action: next level, start, buy, get, OK",
                   button, [](Canvas& c) { PanelArt::Button(c, Palette::kButtonGreen); }});
    out.push_back({"Ui_ButtonBlue", 360, 120, "Interface", "second action: restart, continue, submit", button,
                   [](Canvas& c) { PanelArt::Button(c, Palette::kButtonBlue); }});
    out.push_back({"Ui_ButtonOrange", 360, 120, "Interface", "advert and gold actions, hard next level",
                   button, [](Canvas& c) { PanelArt::Button(c, Palette::kButtonOrange); }});
    out.push_back({"Ui_ButtonGrey", 360, 120, "Interface", "disabled button, not now, back", button,
                   [](Canvas& c) { PanelArt::Button(c, Palette::kButtonGrey); }});
    out.push_back({"Ui_ButtonRed", 360, 120, "Interface", "quit", button,
                   [](Canvas& c) { PanelArt::Button(c, Palette::kButtonRed); }});
    // The cross is cut to 0.7 of the usual icon size: 96 * 0.26 * 0.7, about 17.5 px.
    out.push_back({"Ui_ButtonClose", 96, 96, "Interface", "close button of every window", "",
                   RoundIcon(Palette::kButtonRed, [](Canvas& c, Vec2 m, float s) {
                       IconArt::Cross(c, m, s * 0.7f, Rgbaf::White());
                   })});
    out.push_back({"Ui_ButtonSettings", 112, 112, "Interface",
                   "settings button on the game screen and the map", "",
                   RoundIcon(Palette::kButtonBlue,
                             [](Canvas& c, Vec2 m, float s) { IconArt::Gear(c, m, s, Rgbaf::White()); })});
    out.push_back({"Ui_ButtonAdd", 72, 72, "Interface", "add-gold button beside the gold counter", "",
                   RoundIcon(Palette::kButtonGreen, [](Canvas& c, Vec2 m, float s) {
                       IconArt::Plus(c, m, s * 0.75f, Rgbaf::White());
                   })});
    // The symbol is moved right by a tenth of its size, 160 * 0.26 * 0.1 or about 4 px, on top of
    // the lift that RoundIcon gives it.
    out.push_back({"Ui_ButtonPlay", 160, 160, "Interface", "play button of the level map", "",
                   RoundIcon(Palette::kButtonGreen, [](Canvas& c, Vec2 m, float s) {
                       IconArt::Play(c, m + Vec2{s * 0.1f, 0.f}, s, Rgbaf::White());
                   })});
    out.push_back({"Ui_ButtonSwap", 96, 96, "Interface", "swap area of the launcher (obj_ClickChange)", "",
                   RoundIcon(Rgbaf::Bytes(120, 90, 190),
                             [](Canvas& c, Vec2 m, float s) { IconArt::Swap(c, m, s, Rgbaf::White()); })});
    out.push_back({"Ui_Panel", 720, 880, "Interface", "body of every window",
                   "9-slice: 72 px on all four sides", PanelArt::Panel});
    // Same painter as Ui_Panel on a shorter canvas. With the same 72 px borders, the stretchable
    // middle is 576 px wide in both, but 736 px high in the large one and 376 px here.
    out.push_back({"Ui_PanelSmall", 720, 520, "Interface",
                   "body of the small windows (introduction, out of shots, tips)",
                   "9-slice: 72 px on all four sides", PanelArt::Panel});
    out.push_back({"Ui_Inset", 480, 120, "Interface", "text and count boxes on a panel",
                   "9-slice: 32 px on all sides", PanelArt::Inset});
    // The side borders keep the folded ends out of the stretch, leaving 640 - 2 * 136 = 368 px of
    // middle. The hard version below is wider and has wider borders, which leaves 720 - 2 * 152 =
    // 416 px.
    out.push_back({"Ui_Ribbon", 640, 150, "Interface", "window titles",
                   "9-slice: 136 px left and right, full height",
                   [](Canvas& c) { PanelArt::Ribbon(c, Rgbaf::Bytes(236, 80, 120)); }});
    out.push_back({"Ui_RibbonHard", 720, 150, "Interface",
                   "hard-level banner on the game screen and hard decorations",
                   "9-slice: 152 px left and right, full height",
                   [](Canvas& c) { PanelArt::Ribbon(c, Rgbaf::Bytes(200, 40, 90)); }});
    // The side borders are half the height, 44 / 2 = 22. The charge bar track uses the same
    // painter at 20 px high, hence its 10 px borders.
    out.push_back({"Ui_ProgressBack", 600, 44, "Interface", "score bar track, boot progress track",
                   "9-slice: 22 px left and right", PanelArt::ProgressBack});
    out.push_back({"Ui_ProgressFill", 600, 44, "Interface", "score bar fill (fill amount along x)",
                   "same rect as the track", [](Canvas& c) {
                       PanelArt::ProgressFill(c, Rgbaf::Bytes(120, 220, 60), Rgbaf::Bytes(255, 210, 40));
                   }});
    // The three positions are a description for the reader; changing them here moves nothing on
    // the bar.
    out.push_back({"Ui_ProgressMark", 8, 44, "Interface", "star marks on the score bar at 0.35, 0.64, 0.95",
                   "", PanelArt::ProgressMark});
    out.push_back({"Ui_ChargeBack", 120, 20, "Interface", "tool charge bar track",
                   "9-slice: 10 px left and right", PanelArt::ProgressBack});
    out.push_back({"Ui_ChargeFill", 120, 20, "Interface", "tool charge bar fill (fill amount along x)", "",
                   [](Canvas& c) {
                       PanelArt::ProgressFill(c, Rgbaf::Bytes(255, 150, 30), Rgbaf::Bytes(255, 230, 60));
                   }});
    out.push_back({"Ui_StarEmpty", 128, 128, "Interface",
                   "unlit star: score bar, win window, level info, survey", "",
                   [](Canvas& c) { IconArt::Star(c, c.Centre(), c.width() * 0.46f, false); }});
    out.push_back({"Ui_StarFull", 128, 128, "Interface",
                   "lit star: score bar, win window, level info, map, survey", "",
                   [](Canvas& c) { IconArt::Star(c, c.Centre(), c.width() * 0.46f, true); }});
    out.push_back({"Ui_Coin", 96, 96, "Interface", "gold coin: prices, rewards", "",
                   [](Canvas& c) { IconArt::Coin(c, c.Centre(), c.width() * 0.45f); }});
    // The left border equals the height, 84 px, and holds the coin, while the right one is half
    // the height for the pill's end. That leaves 280 - 84 - 42 = 154 px to stretch behind the
    // text.
    out.push_back({"Ui_GoldBadge", 280, 84, "Interface",
                   "gold counter (obj_GoldCount); text right of the coin", "9-slice: 84 px left, 42 px right",
                   PanelArt::GoldBadge});
    // The 2 px shift moves the padlock down, since y grows downwards. It is a fixed number of
    // pixels and does not scale if the canvas size changes, while the lock's size does.
    out.push_back({"Ui_Lock", 96, 96, "Interface", "lock over a locked tool (obj_Lock)", "", [](Canvas& c) {
                       IconArt::Padlock(c, c.Centre() + Vec2{0.f, 2.f}, c.width() * 0.32f, Palette::kGold);
                   }});
    out.push_back({"Ui_ToggleOn", 180, 88, "Interface", "settings toggle switched on (obj_Open)", "",
                   [](Canvas& c) { PanelArt::Toggle(c, true); }});
    out.push_back({"Ui_ToggleOff", 180, 88, "Interface", "settings toggle switched off (obj_Close)", "",
                   [](Canvas& c) { PanelArt::Toggle(c, false); }});
    // Shared by the three settings icons and equal to the colour written out for Ui_ButtonSwap.
    // RoundIcon copies it into the painter, so the local may go out of scope.
    const Rgbaf iconBack = Rgbaf::Bytes(120, 90, 190);
    out.push_back(
        {"Ui_IconSound", 96, 96, "Interface", "sound effects toggle label", "",
         RoundIcon(iconBack, [](Canvas& c, Vec2 m, float s) { IconArt::Speaker(c, m, s, Rgbaf::White()); })});
    out.push_back({"Ui_IconMusic", 96, 96, "Interface", "music toggle label", "",
                   RoundIcon(iconBack, [](Canvas& c, Vec2 m, float s) {
                       IconArt::Note(c, m, s * 0.9f, Rgbaf::White());
                   })});
    out.push_back(
        {"Ui_IconVibration", 96, 96, "Interface", "vibration toggle label", "",
         RoundIcon(iconBack, [](Canvas& c, Vec2 m, float s) { IconArt::Vibrate(c, m, s, Rgbaf::White()); })});
    out.push_back({"Ui_ToolSlot", 160, 160, "Interface", "round back of a tool on the tools bar", "",
                   PanelArt::ToolSlot});
    out.push_back({"Ui_CountBadge", 56, 56, "Interface",
                   "tool count badge (obj_CountShow); count, \"+\" or infinity as text", "",
                   PanelArt::CountBadge});
    // Drawn at half the design size, so the stretch named in the note is exactly twofold both
    // ways. The bottom bar does the same with 540 x 200.
    out.push_back({"Ui_TopBar", 540, 130, "Interface",
                   "strip behind score, stars, counter and level at the top", "stretch to 1080 x 260",
                   PanelArt::TopBar});
    out.push_back({"Ui_BottomBar", 540, 200, "Interface", "strip behind the launcher and the tools bar",
                   "stretch to 1080 x 400", PanelArt::BottomBar});
    out.push_back(
        {"Ui_TopFade", 16, 256, "Interface", "fading top strip (rect_Top)", "stretch", PanelArt::TopFade});
    // The bottom border is larger than the others to make room for the tail. The part that
    // stretches is 640 - 80 = 560 px wide and 180 - 40 - 64 = 76 px high.
    out.push_back({"Ui_TipBox", 640, 180, "Interface", "information tips (obj_Level)",
                   "9-slice: 40 px left, right and top, 64 px bottom; the tail is in the middle column",
                   PanelArt::TipBox});
    out.push_back({"Ui_InputField", 600, 220, "Interface", "survey advice text field",
                   "9-slice: 24 px on all sides", PanelArt::InputField});
    out.push_back({"Ui_LauncherBase", 220, 220, "Interface", "platform under the current launcher bubble", "",
                   PanelArt::LauncherBase});
    out.push_back(
        {"Ui_Arrow", 128, 128, "Interface", "level-3 guide arrow (obj_Arrow)", "points down",
         [](Canvas& c) { IconArt::Arrow(c, c.Centre(), c.width() * 0.45f, Palette::kButtonOrange); }});
    out.push_back({"Ui_Hand", 128, 128, "Interface", "level-4 guide hand (obj_Hand)",
                   "finger tip near the top centre", [](Canvas& c) {
                       IconArt::Hand(c, c.Centre() + Vec2{0.f, 4.f}, c.width() * 0.4f);
                   }});
    // Painted from back to front: the circle, a white heart, the coloured heart, then two stars.
    // Later layers cover earlier ones, so the order of these calls matters.
    out.push_back(
        {"Ui_ThankIcon", 256, 256, "Interface", "survey thank-you picture (img_ThankIcon)", "",
         [](Canvas& c) {
             const Vec2 m = c.Centre();
             c.FillSolid([&](Vec2 p) { return sdf::Circle(p, m, c.width() * 0.42f); },
                         Rgbaf::Bytes(255, 220, 120, 160), c.width() * 0.12f);
             // Subtracting 5 from a signed distance grows the shape by 5 px. As the coloured heart
             // is drawn over it at its normal size, what stays visible is a white border about 5
             // px wide.
             c.FillSolid([&](Vec2 p) { return sdf::Heart(p, m, c.width() * 0.36f) - 5.f; }, Rgbaf::White());
             c.Fill([&](Vec2 p) { return sdf::Heart(p, m, c.width() * 0.36f); },
                    [&](Vec2 p) {
                        // The blend runs over the full canvas height, not over the heart. The
                        // heart spans roughly y = 82 to 179 of 256, so the factor inside it goes
                        // from about 0.32 to 0.70 and neither end colour appears pure.
                        return Mix(Rgbaf::Bytes(255, 110, 130), Rgbaf::Bytes(210, 30, 80),
                                   Clamp01(p.y / c.height()));
                    });
             // The stars sit to either side of the upper part of the heart, as negative y is up:
             // this one is about 77 px right and 72 px up, the smaller one about 84 px left and 56
             // px up.
             IconArt::Star(c, m + Vec2{c.width() * 0.3f, -c.width() * 0.28f}, c.width() * 0.1f, true);
             IconArt::Star(c, m + Vec2{-c.width() * 0.33f, -c.width() * 0.22f}, c.width() * 0.07f, true);
         }});
}

// The road note repeats in words what MapArt::RoadX and MapArt::LevelAnchor compute, so edit them
// together. By its formula level 0 at y = 104 has the angle 360 * 44 / 720 = 22 degrees and x of
// about 664. The sine's period equals the 720-unit section height, so the top edge meets the
// bottom edge of the next section. Level 5 at y = 736 lies 16 units inside that next section.
void AddMap(std::vector<SpriteEntry>& out) {
    out.push_back(
        {"Map_Road", 540, 360, "Level map",
         "road of one map section (LevelGroupRoad), stretched to the 1080 x 720 section",
         "the road's middle is x = 540 + 330 sin(360 deg (y - 60) / 720); levels 0-5 sit on it at "
         "y = 104, 240, 376, 464, 600, 736 design units from the section's bottom; tiles vertically",
         MapArt::Road});
    // The four button states share one painter and one canvas size, so swapping the picture when a
    // level changes state does not move or resize the button.
    out.push_back({"Map_LevelLocked", 144, 144, "Level map", "level button, not reached (state_Lock)", "",
                   [](Canvas& c) { MapArt::LevelButton(c, LevelButtonState::Locked); }});
    out.push_back({"Map_LevelCurrent", 144, 144, "Level map", "level button, the player's level (state_Now)",
                   "", [](Canvas& c) { MapArt::LevelButton(c, LevelButtonState::Current); }});
    out.push_back({"Map_LevelPassed", 144, 144, "Level map",
                   "level button, passed normal level (state_Normal)", "",
                   [](Canvas& c) { MapArt::LevelButton(c, LevelButtonState::Passed); }});
    out.push_back({"Map_LevelHard", 144, 144, "Level map",
                   "level button, passed hard level (state_Hard); hard decorations", "",
                   [](Canvas& c) { MapArt::LevelButton(c, LevelButtonState::Hard); }});
    out.push_back({"Map_CurrentMarker", 80, 104, "Level map", "pin above the player's level (state_Now2)",
                   "tip at the bottom centre", MapArt::CurrentMarker});
    out.push_back({"Map_StarBox", 150, 56, "Level map",
                   "plate behind a level button's three stars (obj_Stars); stars are Ui_StarFull",
                   "9-slice: 28 px left and right", MapArt::StarBox});
}

// The painters take just a canvas, so they are passed without a lambda. Stretching to the design
// size doubles both sides, 540 x 960 to 1080 x 1920.
void AddBackgrounds(std::vector<SpriteEntry>& out) {
    const std::string half = "half of the 1080 x 1920 design size; stretch to the screen";
    out.push_back({"Bg_Game", 540, 960, "Backgrounds", "game screen background", half, BackgroundArt::Game});
    out.push_back({"Bg_Map", 540, 960, "Backgrounds", "level map background (behind the scrolling road)",
                   half, BackgroundArt::Map});
    out.push_back({"Bg_Boot", 540, 960, "Backgrounds", "boot and loading screen", half, BackgroundArt::Boot});
}

// The order of these calls sets the order of Entries and, through it, which entry Find meets
// first. Names must therefore be unique across the groups: with a duplicate, the later entry could
// not be found by name.
std::vector<SpriteEntry> Build() {
    std::vector<SpriteEntry> out;
    AddBubbles(out);
    AddTools(out);
    AddEffects(out);
    AddInterface(out);
    AddMap(out);
    AddBackgrounds(out);
    return out;
}

}  // namespace

// The function-local static is built on the first call, and C++ guarantees that this happens once
// even if several threads arrive together. The vector is const, so references and pointers to its
// entries stay valid until the program shuts down.
const std::vector<SpriteEntry>& SpriteCatalog::Entries() {
    static const std::vector<SpriteEntry> entries = Build();
    return entries;
}

// Compares names exactly, including case and without ".png", in a linear scan. An unknown name
// gives nullptr, which callers must check; otherwise the pointer refers into the shared table and
// must not be deleted.
const SpriteEntry* SpriteCatalog::Find(const std::string& name) {
    for (const SpriteEntry& e : Entries())
        if (e.name == name) return &e;
    return nullptr;
}

std::vector<int> SpriteCatalog::BubbleCodes() {
    std::vector<int> codes;
    // rfind with start position 0 can match only at the beginning, which makes it a prefix test.
    // "Bubble_" has 7 characters, so substr(7) turns "Bubble_101" into 101. The result keeps table
    // order: 0 to 10, 101 to 112, then 301 to 305, 28 codes in total, including 0 for the empty
    // picture.
    for (const SpriteEntry& e : Entries())
        if (e.name.rfind("Bubble_", 0) == 0) codes.push_back(std::stoi(e.name.substr(7)));
    return codes;
}

// Paints afresh on each call and keeps no cache, so a caller that needs the pixels again should
// hold on to them.
engine::PixelBuffer SpriteCatalog::Render(const SpriteEntry& entry) {
    Canvas canvas(entry.width, entry.height);
    // A SpriteEntry made without a painter holds an empty std::function, and calling that would
    // throw. The check lets such an entry come out as an unpainted canvas of its size.
    if (entry.paint) entry.paint(canvas);
    return canvas.ToPixels();
}

}  // namespace artgen
