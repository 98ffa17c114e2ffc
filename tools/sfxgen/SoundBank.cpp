/*
 * Ties numeric sound ids to clip names, descriptive texts and the functions that synthesise the
 * clips. The table holds callables rather than samples, so building it renders no audio; a caller
 * walks the entries and invokes `make` on the ones it wants. Effects come from SoundEffects and
 * the loop from MusicTrack, whose sample rate differs, so the rate has to be read from each
 * returned Signal instead of assumed for the whole bank.
 */
#include "tools/sfxgen/SoundBank.h"

#include "tools/sfxgen/MusicTrack.h"
#include "tools/sfxgen/SoundEffects.h"

namespace sfxgen {

// Builds the list on the first call and hands out the same one afterwards. Ids have gaps, so an id
// is not a position: index 1 holds id 11, and finding a sound by id takes a search.
const std::vector<BankEntry>& SoundBank::Entries() {
    using S = SoundEffects;
    // Nothing sorts or checks this list, so a new row must be put at its place by id, with an id
    // and name not yet used. `make` takes no arguments, which is why the combo pops are wrapped in
    // lambdas that fix their step. ComboPop clamps steps to its range, so a further row with a
    // higher step would only repeat the last pitch. The notes named in the texts are written by
    // hand: step 1 plays from MIDI 84 (C6, about 1047 Hz) and step 6 from 96 (C7), so a change to
    // that scale needs the texts changed too.
    static const std::vector<BankEntry> entries = {
        {3, "ui_survey_star", "stars and buttons of the satisfaction survey", "soft glassy bell tink",
         S::UiTap},
        {11, "bgm_main", "background music (loops)",
         "bouncy 32 s loop in C major: bass, off-beat plucks, pad, bell melody, light drums",
         MusicTrack::Render},
        {12, "sfx_ice_spread", "ice spreads at the end of a turn",
         "crystalline bells tumbling down over a cold shimmer", S::IceSpread},
        {13, "sfx_rainbow", "a rainbow shot resolves", "sparkling pentatonic glissando over a swelling chord",
         S::RainbowBurst},
        {14, "sfx_shoot", "a shot is fired", "quick rising \"fwip\" with a puff of air", S::Shoot},
        {15, "sfx_black_hole", "a black hole swallows the shot", "wobbling descent with air drawn in",
         S::BlackHoleSwallow},
        {16, "ui_tool_buy", "a booster tool is bought", "two-coin \"ka-ching\" with a metallic glint",
         S::ToolBuy},
        {17, "sfx_wall_hit", "a shot touches a side wall", "light rubbery boink", S::WallBounce},
        {18, "ui_window_open", "a window opens", "airy upward swoosh landing on a soft pop", S::WindowOpen},
        {19, "ui_window_close", "a window closes", "falling swoosh with a muted dip", S::WindowClose},
        {20, "sfx_rocket_launch", "a rocket shot is fired", "ignition crack and a climbing jet",
         S::RocketLaunch},
        {22, "sfx_tool_gain", "a tool effect animation starts", "rising bell arpeggio with a glittering rush",
         S::ToolEffect},
        {23, "ui_star_bar", "a star is shown on the score bar", "bright ding with a sparkle", S::StarBar},
        {24, "sfx_fall", "unsupported bubbles fall", "tumbling run of soft knocks going down",
         S::BubblesFall},
        {25, "sfx_swap", "the player swaps the next bubble", "two quick blips, low then high", S::SwapBubble},
        {26, "sfx_thunder", "a thunder shot resolves", "electric crack and crackles, then a rolling rumble",
         S::ThunderStrike},
        {27, "sfx_level_end", "a won level ends",
         "triumphant brassy fanfare into a big major chord with bells", S::LevelWin},
        {28, "ui_win_star", "each earned star appears in the win window", "rich ringing chime", S::WinStar},
        {29, "ui_fail", "the fail window opens", "sad sagging \"wah wah wah wahhh\"", S::LevelFail},
        {30, "sfx_water_spread", "water spreads at the end of a turn",
         "bubbly upward plips over a soft gurgle", S::WaterSpread},
        {31, "sfx_lock_break", "a lock or double lock breaks", "metal clank and crack with a loose tinkle",
         S::LockBreak},
        {32, "ui_click", "common button click", "short dry woody tick", S::UiClick},
        {33, "sfx_pop", "matched bubbles pop", "fast upward \"blop\" with a wet tick", S::BubblePop},
        {34, "sfx_level_start", "a level starts", "upbeat rising arpeggio onto a held chord", S::LevelStart},
        {35, "sfx_bomb", "a bomb shot resolves", "deep boom with a burst of debris", S::BombExplode},
        {36, "ui_tool_select", "a booster tool is selected", "confident two-note ba-ding up a fifth",
         S::ToolSelect},
        {37, "sfx_pop_combo_1", "the first pop of a run of matches, over the pop",
         "blop with a bell, C6 (each step of the run a scale step higher)", [] { return S::ComboPop(1); }},
        {38, "sfx_pop_combo_2", "the second pop in a row", "the combo blop on D6",
         [] { return S::ComboPop(2); }},
        {39, "sfx_pop_combo_3", "the third pop in a row", "the combo blop on E6",
         [] { return S::ComboPop(3); }},
        {40, "sfx_pop_combo_4", "the fourth pop in a row", "the combo blop on G6",
         [] { return S::ComboPop(4); }},
        {41, "sfx_pop_combo_5", "the fifth pop in a row", "the combo blop on A6",
         [] { return S::ComboPop(5); }},
        {42, "sfx_pop_combo_6", "the sixth pop in a row and on", "the combo blop on C7, brightest bell",
         [] { return S::ComboPop(6); }},
    };
    // The reference stays valid until static objects are destroyed at program exit, so callers may
    // keep pointers to entries.
    return entries;
}

}  // namespace sfxgen
