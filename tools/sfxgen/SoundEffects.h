#pragma once
// The game's short sounds, each drawn from tones and noise. Every function returns the finished
// clip at kEffectRate, normalised and faded at both ends.
#include "tools/sfxgen/Signal.h"

namespace sfxgen {

class SoundEffects {
public:
    static constexpr int kEffectRate = 44100;

    static Signal UiClick();
    static Signal UiTap();
    static Signal WindowOpen();
    static Signal WindowClose();
    static Signal Shoot();
    static Signal RocketLaunch();
    static Signal WallBounce();
    static Signal BubblePop();
    // The pop of the `step`-th match in a row (1 up): the same "blop", a scale step higher each time,
    // with a bell on top that rings brighter as the combo grows.
    static Signal ComboPop(int step);
    static constexpr int kComboSteps = 6;
    static Signal BubblesFall();
    static Signal SwapBubble();
    static Signal BombExplode();
    static Signal ThunderStrike();
    static Signal RainbowBurst();
    static Signal BlackHoleSwallow();
    static Signal LockBreak();
    static Signal WaterSpread();
    static Signal IceSpread();
    static Signal ToolBuy();
    static Signal ToolSelect();
    static Signal ToolEffect();
    static Signal StarBar();
    static Signal WinStar();
    static Signal LevelStart();
    static Signal LevelWin();
    static Signal LevelFail();

    // Hz of a MIDI note number (69 = A4 = 440 Hz).
    static double Note(double midi);
};

}  // namespace sfxgen
