#pragma once
// Interface surfaces: buttons, window panels, ribbons, bars, toggles, badges. Each fills the
// canvas it is given, drawn at the size it is used so a plain stretch keeps its corners.
#include "tools/artgen/Canvas.h"

namespace artgen {

class PanelArt {
public:
    // Raised pill button: a darker base below a glossy face.
    static void Button(Canvas& c, Rgbaf colour);
    // Round raised button, with room in the middle for an icon.
    static void RoundButton(Canvas& c, Rgbaf colour);
    // Window body: thick coloured frame around a cream face.
    static void Panel(Canvas& c);
    // Inset box on a panel, for texts and counts.
    static void Inset(Canvas& c);
    // Ribbon with folded ends for window titles and banners.
    static void Ribbon(Canvas& c, Rgbaf colour);
    static void ProgressBack(Canvas& c);
    static void ProgressFill(Canvas& c, Rgbaf from, Rgbaf to);
    // A tick at a star's place on the score bar.
    static void ProgressMark(Canvas& c);
    static void Toggle(Canvas& c, bool on);
    // Dark pill with a coin at its left end, the gold counter.
    static void GoldBadge(Canvas& c);
    // Round slot behind a tool on the tools bar.
    static void ToolSlot(Canvas& c);
    // Small red count circle.
    static void CountBadge(Canvas& c);
    // Translucent strip behind the score and counters at the top of the game screen.
    static void TopBar(Canvas& c);
    // Strip behind the launcher and the tools bar.
    static void BottomBar(Canvas& c);
    // Speech box for tips, with a small tail at the bottom.
    static void TipBox(Canvas& c);
    static void InputField(Canvas& c);
    // Ring platform the launcher bubble sits on.
    static void LauncherBase(Canvas& c);
    // Vertical gradient from dark to clear, the top strip fade.
    static void TopFade(Canvas& c);
};

}  // namespace artgen
