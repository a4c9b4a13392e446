// Painters for effect pictures: energy crescents, rings, sparks, flames, smoke, bolts, shards,
// orbs. They draw bright shapes on black (most effects are added to the screen, and black is
// transparent when they are copied plainly) and are shared by every effect sheet.
#pragma once

#include "content/core.h"
#include "content/raster.h"

namespace content {

// A crescent blade of energy opening toward +x; t (0..1) animates its shimmer.
Img Crescent(int w, int h, Col core, Col edge, float t, float thickness = 0.35f);
// An expanding ring (burst) of radius r in a picture of size s.
Img Ring(int size, float r, float width, Col core, Col edge);
// A star-shaped spark with n rays.
Img Spark(int size, int rays, float inner, Col core, Col edge, float rotation = 0, uint32_t seed = 1);
// A flame tongue; phase 0..1.
Img Flame(int w, int h, float phase, uint32_t seed = 3);
// A puff of smoke or dust.
Img Puff(int size, float phase, Col colour, uint32_t seed = 5);
// A jagged bolt from one end to the other.
Img Bolt(int w, int h, uint32_t seed, Col core, Col edge);
// A glowing orb with a bright core.
Img Orb(int size, Col core, Col edge, float phase = 0);
// A soft elliptical shadow (dark grey, not black).
Img ShadowEllipse(int w, int h);
// Hardened copy of an effect picture for the sheet: near-black pixels become transparent.
Img Keyed(const Img& img, float threshold = 0.06f);
// A sprite for plain (keyed) drawing: hard alpha and a one-pixel outline of the given ink.
Img Inked(const Img& img, Col ink);

}  // namespace content
