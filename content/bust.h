// Portraits: a head-and-shoulders drawing of a fighter in a three-quarter view facing right,
// with soft anime-style shading. One description per fighter serves the selection portraits,
// the cut-ins and plates of the effect sheets, the heads-up icons, the selection grid and the
// title and story pictures.
#pragma once

#include "content/core.h"
#include "content/figure.h"
#include "content/raster.h"

namespace content {

enum class EyeShape : uint8_t { Round, Sharp, Narrow, Closed };
enum class Outfit : uint8_t { Jacket, Armor, Robe, Coat, Dress, Cloak };
enum class Headgear : uint8_t { None, Headband, WitchHat, Helmet };

struct BustDesc {
  Col skin = Hex(0xF6CDB0), hair = Hex(0xF0C040), eye = Hex(0x3060C0);
  Col cloth1 = Hex(0x2C5CC8), cloth2 = Hex(0x1E2E6E), trim = Hex(0xF4F2EA), accent = Hex(0xE0283C), metal = Hex(0xC8D4E0);
  HairStyle hairStyle = HairStyle::Ponytail;
  EyeShape eyes = EyeShape::Round;
  Outfit outfit = Outfit::Jacket;
  bool male = false;
  bool ribbon = false;
  bool scar = false;
  bool beard = false;
  bool horns = false;        // a horned crown or helm
  bool earrings = false;
  float jaw = 0.0f;          // 0 soft .. 1 square
  float age = 0.2f;          // 0 child .. 1 old (face lines, thinner eyes)
  float hairVolume = 1.0f;
  WeaponKind weapon = WeaponKind::None;  // shown over the shoulder (a fan: held open before the chest)
  Col weaponColour = Hex(0xC8D4E0);
  float mouth = 0;           // 0 closed smile, 1 open (shout), -1 stern, 2 a wild grin with fangs
  Headgear headgear = Headgear::None;
  Col gear = Hex(0xC02030), gear2 = Hex(0xE8C048);  // the headgear's colours (band or hat or helm; tails, plume)
  bool glowEyes = false;     // eyes that burn with their own light
  Crown crown = Crown::None;  // circlet in gold with an accent gem; crown in the metal colour
};

// A portrait in the colours of a figure's palette: skin, hair, eyes, jacket (cloth 1), trim,
// accent and metal; the rest as in the default description.
BustDesc BustInColours(const Palette& p);

// Eye state for blinking pictures: 0 open, 1 half, 2 closed.
struct BustOptions {
  float scale = 1.0f;        // 1 = the 160 × 230 portrait
  int eyeState = 0;
  bool hardEdge = true;      // black-keyed result: hard alpha and a dark outline
};

// Renders the bust into a picture of w × h; (ox, oy) moves the drawing (portrait units × scale).
Img RenderBust(const BustDesc& d, int w, int h, float ox = 0, float oy = 0, const BustOptions& opt = BustOptions());
// A portrait of 160 × 230 as the selection screen shows it.
Img Portrait(const BustDesc& d);
// A small face icon (head only) of the given size with a frame.
Img FaceIcon(const BustDesc& d, int w, int h, Col frame);
// Where the eyes lie in portrait units (for pictures that blink).
Pt BustEyeCentre();

}  // namespace content
