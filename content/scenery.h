// Landscape painting for stages, maps and story pictures: skies, ridges, hills, trees,
// buildings, water, floors and lights, all with one light from the upper right.
#pragma once

#include "content/core.h"
#include "content/raster.h"

namespace content {

// Vertical gradient over rows [y0, y1) of the whole width.
void Sky(Img& img, int y0, int y1, const Gradient& g);
void Stars(Img& img, int count, int yMax, uint32_t seed, float brightness = 1.0f);
// A ridge line (mountains or hills) filled downward to the bottom of the picture.
void Ridge(Img& img, float baseY, float height, float roughness, uint32_t seed, Col top, Col bottom, float period = 60);
// Soft clouds along a band.
void Clouds(Img& img, float y, float thickness, uint32_t seed, Col light, Col shade, float coverage = 0.5f, bool wrapX = false);
// A floor from row y to the bottom: perspective tiles or textured ground.
void TiledFloor(Img& img, int y, Col a, Col b, Col line, float tile = 24);
void GroundFloor(Img& img, int y, Col top, Col bottom, uint32_t seed, float grain = 0.15f);
// Water with horizontal light streaks.
void Water(Img& img, int y0, int y1, Col near, Col far, Col glint, uint32_t seed);
// A simple tree (trunk and a round crown) standing at (x, groundY).
void Tree(Img& img, float x, float groundY, float height, Col crown, Col trunk, uint32_t seed);
// A pine tree.
void Pine(Img& img, float x, float groundY, float height, Col colour);
// A building silhouette with lit windows.
void Building(Img& img, float x, float groundY, float w, float h, Col wall, Col window, uint32_t seed, bool roof = true);
// A column with a capital.
void Column(Img& img, float x, float top, float bottom, float w, Col stone);
// Multiplies the picture toward a colour by a vertical band (haze, fog).
void Haze(Img& img, int y0, int y1, Col colour, float amount);
// Darkens toward the edges.
void Vignette(Img& img, float amount);
// A radial light.
void Light(Img& img, Pt c, float r, Col colour, float strength);
// Fills every pixel below an alpha of one with pure black (transparent in the game).
void KeyBlack(Img& img);

}  // namespace content
