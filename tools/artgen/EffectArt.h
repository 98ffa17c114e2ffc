#pragma once
// Effect pictures. Most are white or light so the engine can tint them; each painter fills the
// whole canvas it is given.
#include "tools/artgen/Canvas.h"

namespace artgen {

class EffectArt {
public:
    // A ring of droplets and a flash in `colour`, the pop of one bubble.
    static void PopBurst(Canvas& c, Rgbaf colour);
    // One soft round droplet (white, tintable).
    static void Particle(Canvas& c);
    // Grey shards of a metal bubble's pop.
    static void MetalShards(Canvas& c);
    // Four-point glint.
    static void Sparkle(Canvas& c);
    // Glowing dot with a short tail, for fireworks (white, tintable).
    static void FireworkParticle(Canvas& c);
    // A many-coloured starburst for the win celebration.
    static void FireworkBurst(Canvas& c);
    // Vertical beam, bright core, red glow: the snipe's shot.
    static void LaserBeam(Canvas& c);
    // Crosshair flash where the snipe hits.
    static void SnipeHit(Canvas& c);
    // Purple spiral arms, spun by the engine while a shot is swallowed.
    static void Swirl(Canvas& c);
    // Horizontal strip, opaque in the middle and fading to the long edges (white, tintable).
    static void Trail(Canvas& c);
    // One dot of the dotted aim line.
    static void AimDot(Canvas& c);
    // Soft round glow (white, tintable).
    static void Glow(Canvas& c);
    // A glowing ring around a bubble, the tool-target highlight.
    static void Highlight(Canvas& c);
    // A dashed gold ring with a chevron above it, the tutorial marker on a bubble.
    static void GuideMarker(Canvas& c);
    // Fire ball of the bomb.
    static void Explosion(Canvas& c);
    // Vertical lightning bolt of the thunder tool.
    static void Lightning(Canvas& c);
    // Rainbow ring of the rainbow tool.
    static void RainbowRing(Canvas& c);
    // Flame behind the rocket, pointing down.
    static void RocketFlame(Canvas& c);
    // Blue droplets (water) or white shards (ice) when a cover breaks.
    static void Splash(Canvas& c, bool ice);
};

}  // namespace artgen
