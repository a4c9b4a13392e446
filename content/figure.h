// The fighters' figure model: a small 2D skeleton (hip, torso, head, two arms, two legs, a
// weapon) posed by angles or by reach targets, dressed with costume pieces from a body
// description, rendered to hard-edged cel-shaded pixels with one light, and measured to give
// the boxes of the hit data (body from the body, attack from the striking part, guard in guard
// poses, push from the hips and feet).
//
// Model space: pixels, y down, origin on the ground between the feet of a fighter facing right.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/core.h"
#include "content/motion.h"
#include "content/raster.h"

namespace content {

// Materials of a figure; each has a five-tone ramp (ink, shadow, base, light, shine).
enum Mat : uint8_t {
  kMatNone = 0,
  kSkin,
  kHair,
  kCloth1,   // jacket / top
  kCloth2,   // skirt / trousers
  kTrim,     // white trim, collar, cuffs
  kBoots,
  kGloves,
  kMetal,    // blades
  kGold,     // guards, ornaments
  kAccent,   // ribbon, sash, scarf
  kLegs,     // tights, trousers below the skirt
  kEye,
  kCloth3,   // a second costume colour (cape, coat lining)
  kGlow,     // the light around a charged weapon
  kMatCount
};
constexpr int kTones = 5;

struct Palette {
  std::array<Col, kMatCount> base{};
};
// A palette with the given materials recoloured (0xRRGGBB); the others keep the base's colours.
Palette Recoloured(Palette base, std::initializer_list<std::pair<Mat, uint32_t>> colours);

// How a cell's colours are shown: normally, or in one of the reaction looks.
enum class Look : uint8_t { Normal, ShockA, ShockB, Burn };

enum class Part : uint8_t { None, HandF, HandB, FootF, FootB, Weapon, Body, Head, Knee };

struct Limb {
  enum Mode : uint8_t { Angles, Target, Reach } mode = Angles;
  float a = 0, b = 0;  // Angles: upper and lower absolute angles (degrees from straight down, + = forward)
                       // Target: end point in model space; Reach: end point relative to the root joint
  float bend = 0;      // 0 = the limb's natural bend side; otherwise +1 / -1
};
inline Limb Ang(float upper, float lower) { return Limb{Limb::Angles, upper, lower, 0}; }
inline Limb At(float x, float y, float bend = 0) { return Limb{Limb::Target, x, y, bend}; }
inline Limb Reach(float x, float y, float bend = 0) { return Limb{Limb::Reach, x, y, bend}; }

struct Pose {
  float hipX = 0, hipY = -22;
  float torso = 0;      // lean in degrees (+ forward); 90 = lying face down forward, -90 on the back
  float head = 0;       // head tilt relative to the torso (+ = chin down / forward)
  Limb armF = Ang(10, 20), armB = Ang(-10, 10), legF = At(5, 0), legB = At(-5, 0);
  float footF = 0, footB = 0;  // foot angle (+ = toes up)
  float weapon = 400;   // absolute angle of the weapon (degrees from down); 400 = along the forearm
  bool weaponBack = false;   // the weapon in the back hand
  bool noWeapon = false;     // sheathed / not shown
  bool armsSwapped = false;  // draw the back arm in front of the body
  float hairSwing = 0;  // + = hair streams back and up
  float skirtFlare = 0;
  int face = 0;         // 0 calm, 1 shout, 2 hurt (eyes shut)
  Part hit = Part::None;     // the striking part: gives the attack box
  float hitReach = 0;        // extra attack-box length beyond the part
  int guard = 0;             // 1 standing guard, 2 crouching guard, 3 air guard
  Look look = Look::Normal;
  bool noBody = false;       // no body box (rolls, intangible frames of a special)
  bool weaponGlow = false;   // a bright rim around the weapon (a charged special)
  uint8_t extras = 0;        // the toggled costume pieces shown in this pose (Attachment::toggle bits)
};

// Hair styles and costume switches of a body description.
enum class HairStyle : uint8_t { Ponytail, Long, Short, Spiky, Bob, Bald, Hood, Buns };
// Something worn on the head: a thin band with a gem, or a crown of crystal spikes.
enum class Crown : uint8_t { None, Circlet, Tiara };
enum class WeaponKind : uint8_t { None, Sword, Staff, Claw, Spear, Book, Fan };

// A costume piece fixed to a joint (a hat, horns, a helmet's plume, a cape, a headband's tails, a
// claw on the other hand, a flame around a fist): a closed outline in the joint's frame, drawn
// in one of four depths and shaded like the rest of the figure.
enum class Joint : uint8_t { Head, Neck, Chest, Hip, HandF, HandB };
enum class Depth : uint8_t { Back, Body, Head, Front };  // behind all, over the torso, over the head, over the front arm
struct Attachment {
  Joint joint = Joint::Head;
  Depth depth = Depth::Head;
  // The outline: x forward, y down. On the head in head radii (as the hair is drawn); on the
  // neck, chest and hip in pixels along the torso; on a hand in pixels along the forearm (x)
  // and across it (y).
  std::vector<Pt> outline;
  uint8_t mat = kAccent;
  int tone = -1;         // -1 shaded; 0..4 one flat tone
  float swing = 0;       // turned back by this many degrees per degree of the pose's hair swing
  uint8_t toggle = 0;    // 0: always worn; otherwise shown only in poses whose `extras` has this bit
  bool smooth = true;    // a smooth curve through the points, or straight edges
};

struct BodyDesc {
  float torsoLen = 16, neckLen = 2, headRx = 5.0f, headRy = 5.4f;
  float upperArm = 9, foreArm = 8, thigh = 12, shin = 12, footLen = 6;
  float chestW = 5.0f, waistW = 3.8f, hipW = 4.8f, bust = 0.6f;
  float upperArmR0 = 2.1f, upperArmR1 = 1.8f, foreArmR0 = 1.8f, foreArmR1 = 1.5f, handR = 1.7f;
  float thighR0 = 3.1f, thighR1 = 2.4f, shinR0 = 2.3f, shinR1 = 1.8f;
  float bootTop = 0.45f;    // fraction of the shin covered by the boot (from the foot)
  float gloveTop = 0.45f;   // fraction of the forearm covered by the glove
  float sleeve = 1.0f;      // fraction of the upper arm (1) or the whole arm (2) in sleeve
  bool skirt = true;
  float skirtLen = 8;
  uint8_t hemMat = kTrim;   // the skirt's hem band
  uint8_t beltMat = kBoots;
  bool coat = false;        // a long coat tail behind the legs (kCloth3)
  float coatLen = 16;
  bool scarf = false;       // a long scarf end streaming behind (kAccent)
  bool ribbon = false;      // a bow at the back of the head (kAccent)
  bool belt = true;
  HairStyle hair = HairStyle::Ponytail;
  float hairLen = 14;
  WeaponKind weapon = WeaponKind::None;
  float weaponLen = 18, weaponW = 2.2f;
  bool shoulderPads = false;
  float muscle = 1.0f;      // limb thickness scale
  std::vector<Attachment> extras;  // costume pieces on the joints
  Crown crown = Crown::None;  // band in kGold with a kAccent gem; crown in kMetal
};
// A costume piece worn on both hands (claws, fire): the front hand's drawn over the arm, the back
// hand's behind the body, each shown with its own toggle bit (0: always worn).
void OnBothHands(BodyDesc& b, Attachment piece, uint8_t frontToggle, uint8_t backToggle);

// The pixels of one rendered pose, before colours: material and tone per pixel.
struct FigureRaster {
  int w = 0, h = 0;
  int originX = 0, originY = 0;  // pixel corner that model (0, 0) falls on
  std::vector<uint8_t> mat, tone;
  Look look = Look::Normal;
};

// Boxes of a pose in the game's actor coordinates (facing right).
struct PoseBoxes {
  PlayBox body, attack, guard, push;
};

// Feet rest this many pixels below the actor position (the ground of the stages).
constexpr int kFeetBelowActor = 22;

struct FigureModel {
  BodyDesc body;
  Palette palette;     // the main colours
  Palette palette2;    // the alternate colours for side 2 in a same-character match
};

// Renders a pose. The raster is large enough for any pose (margins around the model).
FigureRaster RenderFigure(const FigureModel& model, const Pose& pose);
// Colours a raster with a palette (the look of the raster applies).
Img Colorize(const FigureRaster& r, const Palette& pal);
// The boxes of a pose.
PoseBoxes MeasurePose(const FigureModel& model, const Pose& pose);

// The colour of one tone of one material.
Col ToneColour(const Palette& pal, int mat, int tone, Look look = Look::Normal);

}  // namespace content
