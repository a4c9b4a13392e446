/*
 * Builds a pixel figure from a body description and a pose, and measures gameplay boxes from the
 * same pose. Solve places joints in model space, where y grows downward and the model origin maps
 * to a fixed raster pixel. The Add* builders turn the joints into lists of shaded shapes.
 * RenderFigure draws those lists through one Painter in a fixed back-to-front order, adds face
 * pixels, then outlines. Colorize later turns each pixel's material and tone into a colour, and
 * MeasurePose reuses Solve to derive body, attack, guard and push boxes without drawing anything.
 */
#include "content/figure.h"

#include <algorithm>

namespace content {

namespace {

// Model point (0,0) lands on pixel (68,96) of the 136×120 raster, so the figure can reach 68 units
// to either side and 96 units above that point.
constexpr int kRasterW = 136, kRasterH = 120;
constexpr int kOriginX = 68, kOriginY = 96;

// A unit vector where 0 gives (0,1), straight down in y-down space, and a positive angle swings
// the vector toward +x.
Pt DirDown(float degrees) { return Pt(std::sin(Deg(degrees)), std::cos(Deg(degrees))); }

// Two-bone reach: the middle joint for a limb from root toward target (clamped to its length).
void SolveTwoBone(Pt root, Pt target, float l1, float l2, float bend, Pt& joint, Pt& end) {
  // Uses the law of cosines for the angle at the root. The distance is clamped to [|l1−l2|+0.2,
  // 0.999·(l1+l2)] so the triangle never flattens or fails to close. A target out of reach leaves
  // the end short of it, along the same direction. Example: l1=l2=5 and a target 6 away gives
  // cosA=(25+36−25)/60=0.6, about 53°. A target 12 away is clamped to 9.99, which gives an almost
  // straight limb.
  Pt d = target - root;
  float dist = Len(d);
  float maxD = (l1 + l2) * 0.999f, minD = std::fabs(l1 - l2) + 0.2f;
  // A target on top of the root has no direction, so the limb falls back to hanging straight down.
  Pt dir = dist > 1e-4f ? d * (1.0f / dist) : Pt(0, 1);
  dist = std::max(minD, std::min(maxD, dist));
  float cosA = (l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist);
  float a = std::acos(std::max(-1.0f, std::min(1.0f, cosA)));
  // The sign of bend picks the side the middle joint bulges to, and its size scales the angle.
  joint = root + Rotate(dir, bend * a) * l1;
  end = root + dir * dist;
}

// Joint positions in model space for one pose. The F and B sets are fed by the pose's front and
// back limbs. up/fwd form the torso frame and headUp/headFwd the head frame. The w* fields are
// only set when weapon is true.
struct Skeleton {
  Pt hip, neck, headC, up, fwd, headUp, headFwd;
  Pt shF, elF, haF, shB, elB, haB;
  Pt hpF, knF, anF, toeF, hpB, knB, anB, toeB;
  bool weapon = false;
  Pt wHand, wDir, wBase, wTip, wGrip;
};

// Angles mode takes two absolute DirDown angles, one per bone, not an angle relative to the first
// bone. Target mode takes an absolute model point, and Reach mode takes an offset from the root. A
// nonzero limb.bend overrides the caller's default: 1 for arms, −1 for legs.
void SolveLimb(const Limb& limb, Pt root, float l1, float l2, float naturalBend, Pt& joint, Pt& end) {
  float bend = limb.bend != 0 ? limb.bend : naturalBend;
  switch (limb.mode) {
    case Limb::Angles:
      joint = root + DirDown(limb.a) * l1;
      end = joint + DirDown(limb.b) * l2;
      break;
    case Limb::Target:
      SolveTwoBone(root, Pt(limb.a, limb.b), l1, l2, bend, joint, end);
      break;
    case Limb::Reach:
      SolveTwoBone(root, root + Pt(limb.a, limb.b), l1, l2, bend, joint, end);
      break;
  }
}

// An angle above 500 is a flag, not a direction. Otherwise 0 points toward +x and 90 points up,
// because the y term is negated for y-down space.
Pt FootTip(Pt knee, Pt ankle, float angle, float len) {
  if (angle > 500) {  // pointed: along the shin
    return ankle + Norm(ankle - knee) * (len * 0.9f);
  }
  return ankle + Pt(std::cos(Deg(angle)), -std::sin(Deg(angle))) * len;
}

// Torso angle 0 makes up=(0,−1) and fwd=(1,0), so the figure stands upright facing +x. The head
// angle is added to the torso angle, not used on its own.
Skeleton Solve(const BodyDesc& b, const Pose& p) {
  Skeleton s;
  float t = Deg(p.torso);
  s.hip = Pt(p.hipX, p.hipY);
  s.up = Pt(std::sin(t), -std::cos(t));
  s.fwd = Pt(-s.up.y, s.up.x);
  s.neck = s.hip + s.up * b.torsoLen;
  float ht = t + Deg(p.head);
  s.headUp = Pt(std::sin(ht), -std::cos(ht));
  s.headFwd = Pt(-s.headUp.y, s.headUp.x);
  // The head centre sits past the neck by neckLen plus 0.85 of the head's vertical radius, so the
  // neck stays visible under the skull.
  s.headC = s.neck + s.headUp * (b.neckLen + b.headRy * 0.85f);
  // Shoulders sit 2.2 below the neck and 0.9 to either side along fwd. Hip joints below are 1.3 to
  // either side.
  s.shF = s.neck - s.up * 2.2f + s.fwd * 0.9f;
  s.shB = s.neck - s.up * 2.2f - s.fwd * 0.9f;
  SolveLimb(p.armF, s.shF, b.upperArm, b.foreArm, 1, s.elF, s.haF);
  SolveLimb(p.armB, s.shB, b.upperArm, b.foreArm, 1, s.elB, s.haB);
  s.hpF = s.hip + s.fwd * 1.3f;
  s.hpB = s.hip - s.fwd * 1.3f;
  SolveLimb(p.legF, s.hpF, b.thigh, b.shin, -1, s.knF, s.anF);
  SolveLimb(p.legB, s.hpB, b.thigh, b.shin, -1, s.knB, s.anB);
  s.toeF = FootTip(s.knF, s.anF, p.footF, b.footLen);
  s.toeB = FootTip(s.knB, s.anB, p.footB, b.footLen);
  s.weapon = b.weapon != WeaponKind::None && !p.noWeapon;
  if (s.weapon) {
    Pt el = p.weaponBack ? s.elB : s.elF, ha = p.weaponBack ? s.haB : s.haF;
    s.wHand = ha;
    // A weapon angle above 360 means "follow the forearm": the direction runs from the elbow
    // through the hand.
    s.wDir = p.weapon > 360 ? Norm(ha - el) : DirDown(p.weapon);
    // Staff and spear are gripped 35% of their length behind the hand, other weapons 3 units
    // behind, and claws at the hand itself. Claws also use a fixed 0.5 to 5 span instead of
    // weaponLen.
    float grip = b.weapon == WeaponKind::Staff || b.weapon == WeaponKind::Spear ? b.weaponLen * 0.35f : 3.0f;
    if (b.weapon == WeaponKind::Claw) grip = 0;
    s.wBase = ha + s.wDir * (b.weapon == WeaponKind::Claw ? 0.5f : 1.6f);
    s.wTip = ha + s.wDir * (b.weapon == WeaponKind::Claw ? 5.0f : b.weaponLen);
    s.wGrip = ha - s.wDir * grip;
  }
  return s;
}

// ---- rendering ------------------------------------------------------------------------------

enum class Shade : uint8_t { Capsule, Ellipse, Volume, Flat };

// One drawable shape. path is in model coordinates. shade picks how a pixel's surface normal is
// derived from the a/b/ra/rb or c/u/v/hu/hv fields. bias is added to the light term, and shiny
// allows the highlight tone 4. group decides where Finish draws inner lines.
struct ShapeItem {
  Path path;
  uint8_t mat = kSkin;
  Shade shade = Shade::Flat;
  uint8_t flatTone = 2;
  uint8_t group = 0;
  float bias = 0;
  bool shiny = false;
  // Capsule: a, b, ra, rb. Ellipse/Volume: centre c, axes u, v with half extents hu, hv.
  Pt a, b;
  float ra = 1, rb = 1;
  Pt c, u = Pt(1, 0), v = Pt(0, 1);
  float hu = 1, hv = 1;
};

// Light from the upper front (the side the fighter faces).
const float kLx = 0.42f, kLy = -0.72f, kLz = 0.55f;

// Treats (nx,ny) as the screen part of a normal on a unit sphere, pulls points outside the rim
// onto it, and lights it with the normalized light vector. Example: the centre (0,0) gives nz=1
// and l≈0.55/0.9986≈0.55, which is tone 2. The rim point facing the light gives l≈0.84, which is
// tone 3. Tone 0 never comes from here; Finish reserves it for lines.
uint8_t ToneFromNormal(float nx, float ny, float bias, bool shiny) {
  float r2 = nx * nx + ny * ny;
  if (r2 > 1) {
    float k = 1 / std::sqrt(r2);
    nx *= k, ny *= k, r2 = 1;
  }
  float nz = std::sqrt(std::max(0.0f, 1 - r2));
  float len = std::sqrt(kLx * kLx + kLy * kLy + kLz * kLz);
  float l = (nx * kLx + ny * kLy + nz * kLz) / len + bias;
  if (shiny && l > 0.9f) return 4;
  if (l < 0.12f) return 1;
  if (l < 0.68f) return 2;
  return 3;
}

// Holds the raster plus two per-pixel side buffers. depth is the draw index of the last shape
// covering the pixel (0 = never drawn), so a larger value means nearer. group is that shape's
// outline group. Draw every shape before calling Finish, then GlowAround.
class Painter {
 public:
  FigureRaster r;
  std::vector<uint8_t> depth, group;
  uint8_t nextDepth = 1;

  Painter() {
    r.w = kRasterW, r.h = kRasterH, r.originX = kOriginX, r.originY = kOriginY;
    r.mat.assign(size_t(r.w) * r.h, 0);
    r.tone.assign(size_t(r.w) * r.h, 0);
    depth.assign(r.mat.size(), 0);
    group.assign(r.mat.size(), 0);
  }

  // Shifts model coordinates to pixel coordinates without rounding; Rasterize handles pixel
  // coverage.
  static Pt ToPixel(Pt p) { return Pt(p.x + kOriginX, p.y + kOriginY); }

  // Later shapes overwrite earlier ones outright. A pixel belongs to a shape once half of it is
  // covered, so there is no blending. Every call takes a new depth, even when nothing ends up
  // covered.
  void Draw(const ShapeItem& s) {
    Path px;
    px.evenOdd = s.path.evenOdd;
    for (const Contour& c : s.path.contours) px.Add(Transformed(c, [](Pt q) { return ToPixel(q); }));
    Coverage cov = Rasterize(px, r.w, r.h, 4);
    uint8_t d = nextDepth++;
    for (int j = 0; j < cov.h; ++j)
      for (int i = 0; i < cov.w; ++i) {
        if (cov.a[size_t(j) * cov.w + i] < 0.5f) continue;
        int x = cov.x0 + i, y = cov.y0 + j;
        // The pixel centre back in model space, so the shading is evaluated where the pixel
        // actually is.
        Pt m(x + 0.5f - kOriginX, y + 0.5f - kOriginY);
        uint8_t tone = s.flatTone;
        switch (s.shade) {
          case Shade::Capsule: {
            Pt ab = s.b - s.a;
            float l2 = Dot(ab, ab);
            // Projects the pixel onto the capsule's axis. The normal is the offset from that axis
            // point divided by the radius interpolated there, with the radius floored at 0.5 to
            // avoid blowing up thin capsules.
            float t = l2 > 1e-6f ? Clamp01(Dot(m - s.a, ab) / l2) : 0;
            Pt c = s.a + ab * t;
            float rad = Lerp(s.ra, s.rb, t);
            Pt n = (m - c) * (1.0f / std::max(0.5f, rad));
            tone = ToneFromNormal(n.x, n.y, s.bias, s.shiny);
            break;
          }
          case Shade::Ellipse:
          case Shade::Volume: {
            Pt q = m - s.c;
            // The pixel's coordinates along u and v in units of the half extents, mapped back to
            // screen directions. A very large hv (the weapons use 100) flattens shading along v,
            // so light changes only across u.
            float nu = Dot(q, s.u) / s.hu, nv = Dot(q, s.v) / s.hv;
            Pt n = s.u * nu + s.v * nv;
            tone = ToneFromNormal(n.x, n.y, s.bias, s.shiny);
            break;
          }
          case Shade::Flat:
            break;
        }
        size_t k = size_t(y) * r.w + x;
        r.mat[k] = s.mat;
        r.tone[k] = tone;
        depth[k] = d;
        group[k] = s.group;
      }
  }

  // Turns the outline pixels around one group into a bright rim.
  void GlowAround(uint8_t g) {
    // Only pixels with depth 0 but a material qualify, and only Finish's outer outline makes such
    // pixels. Calling this before Finish therefore changes nothing. Each outline pixel touching a
    // drawn pixel of group g becomes a full-bright glow pixel.
    std::vector<uint8_t> mat = r.mat;
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x) {
        size_t k = size_t(y) * r.w + x;
        if (depth[k] != 0 || !mat[k]) continue;  // only the outline added around the figure
        const int nx[4] = {1, -1, 0, 0}, ny[4] = {0, 0, 1, -1};
        for (int i = 0; i < 4; ++i) {
          int X = x + nx[i], Y = y + ny[i];
          if (X < 0 || Y < 0 || X >= r.w || Y >= r.h) continue;
          size_t q = size_t(Y) * r.w + X;
          if (depth[q] && group[q] == g) {
            r.mat[k] = kGlow;
            r.tone[k] = 3;
            break;
          }
        }
      }
  }

  // Floors to the covering pixel and recolours only pixels a shape already covers. depth and group
  // stay unchanged, so Finish treats the decal as part of the shape beneath it.
  void Pixel(Pt m, uint8_t mat, uint8_t tone) {
    int x = int(std::floor(m.x + kOriginX)), y = int(std::floor(m.y + kOriginY));
    if (x < 0 || y < 0 || x >= r.w || y >= r.h) return;
    size_t k = size_t(y) * r.w + x;
    if (r.mat[k] == 0) return;  // decals only on the figure
    r.mat[k] = mat;
    r.tone[k] = tone;
  }

  // Inner lines where a nearer part overlaps another group, then the outer outline.
  void Finish() {
    // Pass one reads snapshots so the lines it adds do not change the tests for later pixels. A
    // pixel goes dark when a 4-neighbour is nearer and in another group, which puts the line on
    // the farther shape's side of the edge. Overlaps inside one group, such as the capsules of one
    // arm, get no line.
    std::vector<uint8_t> mat = r.mat, tone = r.tone;
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x) {
        size_t k = size_t(y) * r.w + x;
        if (!mat[k]) continue;
        const int nx[4] = {1, -1, 0, 0}, ny[4] = {0, 0, 1, -1};
        for (int i = 0; i < 4; ++i) {
          int X = x + nx[i], Y = y + ny[i];
          if (X < 0 || Y < 0 || X >= r.w || Y >= r.h) continue;
          size_t q = size_t(Y) * r.w + X;
          if (mat[q] && depth[q] > depth[k] && group[q] != group[k]) {
            r.tone[k] = 0;
            break;
          }
        }
      }
    // Pass two reads a fresh snapshot, so outline pixels added in this pass are never seen as
    // figure. That keeps the outline one pixel thick. Each empty pixel takes the material of its
    // nearest 4-neighbour (ties go to the last one checked) with tone 0, and its depth stays 0.
    mat = r.mat;
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x) {
        size_t k = size_t(y) * r.w + x;
        if (mat[k]) continue;
        const int nx[4] = {1, -1, 0, 0}, ny[4] = {0, 0, 1, -1};
        int best = 0;
        uint8_t bestDepth = 0;
        for (int i = 0; i < 4; ++i) {
          int X = x + nx[i], Y = y + ny[i];
          if (X < 0 || Y < 0 || X >= r.w || Y >= r.h) continue;
          size_t q = size_t(Y) * r.w + X;
          if (mat[q] && depth[q] >= bestDepth) best = mat[q], bestDepth = depth[q];
        }
        if (best) {
          r.mat[k] = uint8_t(best);
          r.tone[k] = 0;
        }
      }
  }
};

// A capsule with a == b is a circle; the pommel, orb and gems are drawn this way.
ShapeItem Capsule(Pt a, Pt b, float ra, float rb, uint8_t mat, uint8_t group, float bias = 0) {
  ShapeItem s;
  s.path = One(CapsuleC(a, b, ra, rb));
  s.mat = mat, s.shade = Shade::Capsule, s.group = group, s.bias = bias;
  s.a = a, s.b = b, s.ra = ra, s.rb = rb;
  return s;
}

ShapeItem Volume(Contour c, Pt centre, Pt u, Pt v, float hu, float hv, uint8_t mat, uint8_t group, float bias = 0) {
  ShapeItem s;
  s.path = One(std::move(c));
  s.mat = mat, s.shade = Shade::Volume, s.group = group, s.bias = bias;
  s.c = centre, s.u = u, s.v = v, s.hu = hu, s.hv = hv;
  return s;
}

ShapeItem Flat(Contour c, uint8_t mat, uint8_t tone, uint8_t group) {
  ShapeItem s;
  s.path = One(std::move(c));
  s.mat = mat, s.shade = Shade::Flat, s.flatTone = tone, s.group = group;
  return s;
}

// Group 0 is ShapeItem's default. Costume pieces take kGExtra plus their index modulo 16.
enum Group : uint8_t { kGArmB = 1, kGLegB, kGHairB, kGTorso, kGLegF, kGHead, kGArmF, kGWeapon, kGCoat, kGExtra };

// The costume pieces of a pose, sorted by depth. Each piece is its own outline group, so that
// pieces overlapping each other or the body get an inner line.
void AddAttachments(std::vector<ShapeItem> (&out)[4], const BodyDesc& b, const Pose& p, const Skeleton& s) {
  for (size_t i = 0; i < b.extras.size(); ++i) {
    const Attachment& x = b.extras[i];
    if (x.outline.size() < 3 || (x.toggle && !(p.extras & x.toggle))) continue;
    Pt origin, u = s.fwd, v = Pt(-s.up.x, -s.up.y), scale(1, 1);
    switch (x.joint) {
      case Joint::Head:
        origin = s.headC, u = s.headFwd, v = Pt(-s.headUp.x, -s.headUp.y), scale = Pt(b.headRx, b.headRy);
        break;
      case Joint::Neck: origin = s.neck; break;
      case Joint::Chest: origin = s.neck - s.up * (b.torsoLen * 0.3f); break;
      case Joint::Hip: origin = s.hip; break;
      case Joint::HandF:
      case Joint::HandB: {
        bool f = x.joint == Joint::HandF;
        origin = f ? s.haF : s.haB;
        u = Norm(origin - (f ? s.elF : s.elB));
        v = Perp(u);
        break;
      }
    }
    // Each piece's swing multiplies the pose's hair swing, so a swing of 0 keeps the piece still
    // however the hair moves.
    float turn = Deg(x.swing * p.hairSwing);
    Contour local;
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (Pt q : x.outline) {
      q = Rotate(Pt(q.x * scale.x, q.y * scale.y), turn);
      x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
      local.push_back(q);
    }
    auto world = [&](Pt q) { return origin + u * q.x + v * q.y; };
    Contour c = Transformed(x.smooth ? SmoothClosed(local, 3) : local, world);
    // Pieces 16 indices apart share a group, so no inner line is drawn where they overlap each
    // other.
    uint8_t group = uint8_t(kGExtra + i % 16);
    Depth d = x.depth;
    // A tone of 0 or more draws the piece flat in that tone. A negative tone shades it as a volume
    // centred on the outline's local bounding box, with each half extent at least 1.
    if (x.tone >= 0) {
      out[int(d)].push_back(Flat(c, x.mat, uint8_t(x.tone), group));
    } else {
      Pt centre = world(Pt((x0 + x1) * 0.5f, (y0 + y1) * 0.5f));
      out[int(d)].push_back(Volume(c, centre, u, v, std::max(1.0f, (x1 - x0) * 0.5f), std::max(1.0f, (y1 - y0) * 0.5f), x.mat, group));
    }
  }
}

void AddLeg(std::vector<ShapeItem>& out, const BodyDesc& b, Pt hp, Pt kn, Pt an, Pt toe, uint8_t group, float bias) {
  float m = b.muscle;
  out.push_back(Capsule(hp, kn, b.thighR0 * m, b.thighR1 * m, kLegs, group, bias));
  Pt bootStart = LerpPt(an, kn, b.bootTop);
  float rMid = Lerp(b.shinR1, b.shinR0, b.bootTop) * m;
  out.push_back(Capsule(kn, bootStart, b.shinR0 * m, rMid, kLegs, group, bias));
  out.push_back(Capsule(bootStart, an, rMid + 0.35f, b.shinR1 * m + 0.3f, kBoots, group, bias));
  // Foot: heel behind the ankle, sole to the toe.
  Pt d = Norm(toe - an);
  Pt n = Perp(d);
  // Perp can point either way; flipping to positive y keeps the sole on the lower side of the
  // foot.
  if (n.y < 0) n = n * -1.0f;  // toward the sole
  Contour foot{an - d * 1.6f - n * 1.6f, an - d * 1.8f + n * 1.4f, toe + n * 1.0f, toe + d * 0.6f, toe - n * 0.8f, an + d * 1.5f - n * 1.9f};
  out.push_back(Volume(SmoothClosed(foot, 3), LerpPt(an, toe, 0.4f), d, n, Len(toe - an) * 0.7f, 2.0f, kBoots, group, bias));
}

void AddArm(std::vector<ShapeItem>& out, const BodyDesc& b, Pt sh, Pt el, Pt ha, uint8_t group, float bias) {
  float m = b.muscle;
  // sleeve 0 leaves the whole arm bare, 1 covers the upper arm, and 2 or more covers the forearm
  // too. With gloveTop 0, the forearm runs all the way to the hand and no glove is drawn.
  uint8_t upperMat = b.sleeve > 0 ? kCloth1 : kSkin;
  out.push_back(Capsule(sh, el, b.upperArmR0 * m, b.upperArmR1 * m, upperMat, group, bias));
  Pt gloveStart = LerpPt(ha, el, b.gloveTop);
  uint8_t foreMat = b.sleeve > 1 ? kCloth1 : kSkin;
  out.push_back(Capsule(el, gloveStart, b.foreArmR0 * m, Lerp(b.foreArmR1, b.foreArmR0, b.gloveTop) * m, foreMat, group, bias));
  if (b.gloveTop > 0) {
    float cuff = Lerp(b.foreArmR1, b.foreArmR0, b.gloveTop) * m + 0.35f;
    out.push_back(Capsule(gloveStart, ha, cuff, b.foreArmR1 * m + 0.2f, kGloves, group, bias));
  }
  // The hand is a short capsule reaching 1 unit past the wrist along the forearm, in glove
  // material when there are gloves.
  ShapeItem hand = Capsule(ha, ha + Norm(ha - el) * 1.0f, b.handR * m, b.handR * m * 0.9f, b.gloveTop > 0 ? kGloves : kSkin, group, bias);
  out.push_back(hand);
  if (b.shoulderPads) {
    Pt d = Norm(el - sh);
    out.push_back(Capsule(sh - d * 0.5f, sh + d * 2.5f, 3.0f * m, 2.4f * m, kCloth3, group, bias));
  }
}

// d runs along the weapon and n across it. Every part is in kGWeapon, so Finish draws no lines
// between a weapon's parts, and GlowAround can pick out the whole weapon.
void AddWeapon(std::vector<ShapeItem>& out, const BodyDesc& b, const Skeleton& s) {
  Pt d = s.wDir, n = Perp(d);
  float w = b.weaponW;
  switch (b.weapon) {
    case WeaponKind::Sword: {
      out.push_back(Capsule(s.wGrip, s.wHand, 0.9f, 0.9f, kBoots, kGWeapon));
      ShapeItem pommel = Capsule(s.wGrip, s.wGrip, 1.2f, 1.2f, kGold, kGWeapon);
      out.push_back(pommel);
      // The blade keeps its width from base to 1.2·w before the tip, then narrows to the point.
      // The last capsule is a crossguard 6 units wide at the base.
      Contour blade{s.wBase + n * (w * 0.5f), s.wTip - d * (w * 1.2f) + n * (w * 0.45f), s.wTip,
                    s.wTip - d * (w * 1.2f) - n * (w * 0.45f), s.wBase - n * (w * 0.5f)};
      ShapeItem bl = Volume(blade, LerpPt(s.wBase, s.wTip, 0.5f), n, d, w * 0.55f, 100.0f, kMetal, kGWeapon);
      bl.shiny = true;
      out.push_back(bl);
      out.push_back(Capsule(s.wBase - n * 3.0f, s.wBase + n * 3.0f, 0.9f, 0.9f, kGold, kGWeapon));
      break;
    }
    case WeaponKind::Staff:
    case WeaponKind::Spear: {
      ShapeItem shaft = Capsule(s.wGrip, s.wTip, w * 0.45f, w * 0.45f, kBoots, kGWeapon);
      out.push_back(shaft);
      if (b.weapon == WeaponKind::Spear) {
        Contour head{s.wTip - d * 1.0f + n * 1.6f, s.wTip + d * 5.0f, s.wTip - d * 1.0f - n * 1.6f};
        ShapeItem h = Volume(head, s.wTip + d * 2, n, d, 1.6f, 100, kMetal, kGWeapon);
        h.shiny = true;
        out.push_back(h);
      } else {
        ShapeItem orb = Capsule(s.wTip, s.wTip, 2.3f, 2.3f, kGold, kGWeapon);
        orb.shiny = true;
        out.push_back(orb);
      }
      break;
    }
    case WeaponKind::Claw: {
      // Three blades at −1.3, 0 and +1.3 across the weapon, each fanning outward by a further
      // 0.6·i at the tip.
      for (int i = -1; i <= 1; ++i) {
        Pt o = n * (i * 1.3f);
        ShapeItem c = Capsule(s.wBase + o, s.wTip + o + n * (i * 0.6f), 0.6f, 0.3f, kMetal, kGWeapon);
        c.shiny = true;
        out.push_back(c);
      }
      break;
    }
    case WeaponKind::Book: {
      // Its size follows the weapon width (2.2: a book of 6 × 4.4 pixels).
      float k = w / 2.2f;
      Contour book = RectC(-3 * k, -2.2f * k, 6 * k, 4.4f * k);
      // The rectangle is moved so its centre sits 2·k along the weapon direction from the hand.
      // Example: w=4.4 gives k=2, a 12×8.8 book centred 4 units out.
      book = Transformed(book, [&](Pt p) { return s.wHand + d * (2.0f * k) + d * p.x + n * p.y; });
      out.push_back(Volume(book, s.wHand + d * (2.0f * k), d, n, 3 * k, 2.2f * k, kCloth3, kGWeapon));
      break;
    }
    case WeaponKind::Fan: {
      // A wedge from the hand through 7 rim points from −40° to +40° in 13.3° steps, at radius 7.
      Contour fan{s.wHand};
      for (int i = 0; i <= 6; ++i) {
        float a = Deg(-40 + i * 80.0f / 6);
        fan.push_back(s.wHand + Rotate(d, a) * 7.0f);
      }
      out.push_back(Volume(fan, s.wHand + d * 4, d, n, 5, 5, kAccent, kGWeapon));
      break;
    }
    case WeaponKind::None:
      break;
  }
}

// Items pushed to back are drawn behind the body; items in out are drawn over it. H maps
// head-radius units to model space: x runs toward the face, y down the face, so (0,−1) is the
// crown and (1,0) the front.
void AddHead(std::vector<ShapeItem>& back, std::vector<ShapeItem>& out, const BodyDesc& b, const Pose& p, const Skeleton& s) {
  Pt c = s.headC, u = s.headFwd, v = Pt(-s.headUp.x, -s.headUp.y);  // v points down the face
  float rx = b.headRx, ry = b.headRy;
  auto H = [&](float x, float y) { return c + u * (x * rx) + v * (y * ry); };
  // Neck.
  out.push_back(Capsule(s.neck - s.up * 1.0f, c + v * (ry * 0.6f), 1.5f, 1.4f, kSkin, kGHead, -0.25f));
  // Back hair masses first (behind the head and body).
  float swing = p.hairSwing;
  // A five-segment spine hangs from the back of the head. For a ponytail the lean goes from 55°
  // down to 10° along its length, and for long hair from 15° down to 5°. hairSwing adds more
  // toward the tip. Example: a ponytail with no swing at t=0.2 leans 46°, so dir≈(−0.72, 0.69).
  if (b.hair == HairStyle::Ponytail || b.hair == HairStyle::Long) {
    std::vector<Pt> spine;
    Pt start = b.hair == HairStyle::Ponytail ? H(-0.75f, -0.55f) : H(-0.55f, -0.2f);
    spine.push_back(start);
    float len = b.hairLen;
    int seg = 5;
    // Direction rotates from back-and-down toward down; swing lifts it backward.
    for (int i = 1; i <= seg; ++i) {
      float t = float(i) / seg;
      float ang = Deg(b.hair == HairStyle::Ponytail ? 55 - 45 * t + swing * (0.6f + 0.6f * t) : 15 - 10 * t + swing * (0.5f + 0.5f * t));
      // "Back" is -u in head space but hair falls with gravity in model space.
      Pt back = Pt(-1, 0), down = Pt(0, 1);
      Pt dir = Norm(down * std::cos(ang) + back * std::sin(ang));
      float wave = std::sin(t * 5.5f + swing * 0.05f) * 0.35f;
      spine.push_back(spine.back() + (dir + Perp(dir) * wave) * (len / seg));
    }
    float w0 = b.hair == HairStyle::Ponytail ? 4.2f : 7.5f, w1 = b.hair == HairStyle::Ponytail ? 1.2f : 3.0f;
    ShapeItem tail = Volume(Ribbon(spine, w0, w1), LerpPt(spine.front(), spine.back(), 0.4f), Pt(1, 0), Pt(0, 1), w0, len * 0.7f, kHair, kGHairB, -0.1f);
    tail.shade = Shade::Volume;
    back.push_back(tail);
  }
  if (b.hair == HairStyle::Hood) {
    Contour hood = SmoothClosed({H(-1.35f, 0.9f), H(-1.45f, -0.5f), H(-0.6f, -1.45f), H(0.6f, -1.4f), H(1.3f, -0.5f), H(1.2f, 0.5f), H(0.3f, 1.2f)}, 4);
    back.push_back(Volume(hood, c, u, v, rx * 1.4f, ry * 1.4f, kCloth3, kGHairB));
  }
  // Head.
  ShapeItem head = Volume(EllipseC(c, rx, ry, std::atan2(u.y, u.x)), c, u, v, rx, ry, kSkin, kGHead);
  head.path = One(SmoothClosed({H(-1, -0.1f), H(-0.75f, -0.8f), H(0, -1), H(0.8f, -0.7f), H(1.0f, 0.0f), H(0.95f, 0.45f), H(0.55f, 0.95f), H(0.1f, 1.05f), H(-0.6f, 0.75f)}, 4));
  out.push_back(head);
  // Hair cap and fringe.
  std::vector<Pt> cap;
  // Each cap goes over the crown and returns along a zigzag fringe. The cap is in the head's
  // group, so no inner line separates hair from face. Bald and Hood leave cap empty, so no cap is
  // drawn.
  switch (b.hair) {
    case HairStyle::Ponytail:
    case HairStyle::Long:
      cap = {H(-1.05f, 0.75f), H(-1.2f, -0.05f), H(-0.95f, -0.9f), H(-0.2f, -1.25f), H(0.6f, -1.1f), H(1.12f, -0.55f),
             H(1.15f, 0.05f), H(0.95f, 0.45f), H(0.72f, 0.0f), H(0.5f, 0.35f), H(0.25f, -0.1f), H(-0.05f, 0.3f), H(-0.35f, 0.05f),
             H(-0.45f, 0.75f)};
      // Long hair moves the two end points lower so the hair falls past the cheek.
      if (b.hair == HairStyle::Long) cap[0] = H(-1.05f, 1.3f), cap.back() = H(-0.4f, 1.2f);
      break;
    case HairStyle::Short:
      cap = {H(-1.05f, 0.45f), H(-1.15f, -0.2f), H(-0.8f, -0.95f), H(0.0f, -1.2f), H(0.8f, -0.95f), H(1.12f, -0.35f),
             H(0.95f, 0.1f), H(0.6f, -0.2f), H(0.3f, 0.05f), H(-0.1f, -0.2f), H(-0.35f, 0.45f)};
      break;
    case HairStyle::Spiky:
      cap = {H(-1.0f, 0.5f), H(-1.7f, 0.1f), H(-1.15f, -0.35f), H(-1.6f, -0.95f), H(-0.7f, -0.95f), H(-0.6f, -1.7f),
             H(0.0f, -1.15f), H(0.5f, -1.65f), H(0.75f, -0.9f), H(1.45f, -0.95f), H(1.1f, -0.35f), H(1.1f, 0.05f),
             H(0.7f, -0.15f), H(0.35f, 0.1f), H(0.0f, -0.2f), H(-0.35f, 0.45f)};
      break;
    case HairStyle::Bob:
      cap = {H(-1.1f, 1.0f), H(-1.25f, -0.1f), H(-0.9f, -0.95f), H(0.0f, -1.25f), H(0.85f, -0.95f), H(1.2f, -0.2f),
             H(1.15f, 0.55f), H(0.85f, 0.2f), H(0.55f, 0.45f), H(0.3f, 0.05f), H(-0.1f, 0.35f), H(-0.4f, 1.0f)};
      break;
    case HairStyle::Buns:
      // Drawn up: the short cap, and two buns on the crown behind it.
      cap = {H(-1.05f, 0.45f), H(-1.15f, -0.2f), H(-0.8f, -0.95f), H(0.0f, -1.2f), H(0.8f, -0.95f), H(1.12f, -0.35f),
             H(0.95f, 0.1f), H(0.6f, -0.2f), H(0.3f, 0.05f), H(-0.1f, -0.2f), H(-0.35f, 0.45f)};
      for (Pt bun : {H(-0.95f, -0.85f), H(-0.2f, -1.3f)}) back.push_back(Volume(CircleC(bun, rx * 0.45f), bun, u, v, rx * 0.45f, rx * 0.45f, kHair, kGHairB));
      break;
    case HairStyle::Bald:
    case HairStyle::Hood:
      break;
  }
  if (!cap.empty()) {
    ShapeItem hair = Volume(SmoothClosed(cap, 3), H(0, -0.3f), u, v, rx * 1.1f, ry * 1.1f, kHair, kGHead);
    hair.shiny = true;
    out.push_back(hair);
  }
  if (b.hair == HairStyle::Hood) {
    Contour rim = SmoothClosed({H(-0.5f, 0.9f), H(-0.9f, -0.3f), H(-0.3f, -1.25f), H(0.7f, -1.15f), H(1.15f, -0.5f), H(0.85f, -0.45f), H(0.2f, -0.85f), H(-0.4f, -0.4f), H(-0.2f, 0.8f)}, 3);
    out.push_back(Volume(rim, c, u, v, rx * 1.2f, ry * 1.2f, kCloth3, kGHead));
  }
  if (b.ribbon) {
    Pt k = H(-0.8f, -0.7f);
    Contour bow1{k, k + Rotate(u, Deg(-150)) * 3.6f + v * -1.6f, k + Rotate(u, Deg(-150)) * 3.2f + v * 1.2f};
    Contour bow2{k, k + Rotate(u, Deg(-100)) * 3.4f, k + Rotate(u, Deg(-60)) * 2.6f};
    out.push_back(Flat(bow1, kAccent, 2, kGHead));
    out.push_back(Flat(bow2, kAccent, 3, kGHead));
    out.push_back(Capsule(k, k, 1.0f, 1.0f, kAccent, kGHead));
  }
  if (b.crown == Crown::Circlet) {
    out.push_back(Flat(Ribbon({H(-1.02f, -0.38f), H(0.0f, -0.7f), H(1.0f, -0.5f)}, 1.1f, 1.0f), kGold, 3, kGHead));
    out.push_back(Capsule(H(0.95f, -0.5f), H(0.95f, -0.5f), 0.9f, 0.9f, kAccent, kGHead));
  } else if (b.crown == Crown::Tiara) {
    // Each row holds the spike's base x, base y and height, all in head-radius units.
    const float tips[3][3] = {{-0.45f, -1.0f, 0.55f}, {0.15f, -1.12f, 0.8f}, {0.65f, -0.95f, 0.55f}};  // base x, base y, height
    for (const auto& t : tips) {
      Contour spike{H(t[0] - 0.22f, t[1]), H(t[0], t[1] - t[2]), H(t[0] + 0.22f, t[1])};
      ShapeItem sp = Volume(spike, H(t[0], t[1] - t[2] * 0.4f), u, v, rx * 0.3f, ry * 0.5f, kMetal, kGHead);
      sp.shiny = true;
      out.push_back(sp);
    }
    out.push_back(Flat(Ribbon({H(-0.75f, -0.92f), H(0.15f, -1.1f), H(0.95f, -0.85f)}, 0.9f, 0.9f), kMetal, 3, kGHead));
  }
}

}  // namespace

// Draw order sets depth, and depth decides both overlap and inner lines. Back costume pieces,
// coat, scarf and back hair come first. Then the weapon if it is in the back hand, the back arm
// (moved later when armsSwapped), the back leg, torso, body pieces, front leg, skirt, head, head
// pieces, the front arm, the weapon if it is in the front hand, and the front pieces.
FigureRaster RenderFigure(const FigureModel& model, const Pose& p) {
  const BodyDesc& b = model.body;
  Skeleton s = Solve(b, p);
  std::vector<ShapeItem> back, mid;
  // Far limbs are a little darker: they lie in the body's shadow.
  const float farBias = -0.28f;
  std::vector<ShapeItem> extras[4];
  AddAttachments(extras, b, p, s);
  back = extras[int(Depth::Back)];

  // Coat tail and scarf behind everything.
  if (b.coat) {
    // The coat's top edge spans from behind the back hip to the front hip. It hangs toward a point
    // 30% of the way from the back knee to the front knee. flutter pushes the hem toward model −x,
    // whatever the torso angle.
    Pt l = s.hpB - s.fwd * 2.0f, r = s.hpF;
    Pt kneeMid = LerpPt(s.knB, s.knF, 0.3f);
    Pt down = Norm(kneeMid - s.hip) * b.coatLen;
    Pt flutter = Pt(-1, 0) * (2.0f + p.skirtFlare * 0.5f);
    Contour coat{l + s.up * 3.0f, r + s.up * 3.0f, s.hip + down * 0.9f + s.fwd * 2.0f, s.hip + down + flutter, s.hip + down * 0.95f + flutter * 2.2f - s.fwd * 2.0f};
    back.push_back(Volume(coat, s.hip + down * 0.5f, s.fwd, Norm(down), 5, b.coatLen * 0.6f, kCloth3, kGCoat, -0.1f));
  }
  if (b.scarf) {
    Pt start = s.neck - s.fwd * 1.0f;
    std::vector<Pt> spine{start};
    for (int i = 1; i <= 4; ++i) {
      float t = i / 4.0f;
      // dir=(−sin, cos) hangs the scarf back and down. Its lean goes from 70° to 40° along the
      // scarf, plus 0.7 of the hair swing, and each of the 4 segments is 3.3 long.
      float ang = Deg(70 - 30 * t + p.hairSwing * 0.7f);
      Pt dir(-std::sin(ang), std::cos(ang));
      dir = dir + Pt(0, std::sin(t * 6 + p.hairSwing * 0.1f) * 0.3f);
      spine.push_back(spine.back() + Norm(dir) * 3.3f);
    }
    back.push_back(Volume(Ribbon(spine, 3.0f, 2.0f), LerpPt(spine.front(), spine.back(), 0.5f), Pt(1, 0), Pt(0, 1), 3, 6, kAccent, kGCoat, -0.05f));
  }
  std::vector<ShapeItem> hairBack, headItems;
  AddHead(hairBack, headItems, b, p, s);
  for (auto& h : hairBack) back.push_back(h);

  std::vector<ShapeItem> armB, armF;
  AddArm(armB, b, s.shB, s.elB, s.haB, kGArmB, farBias);
  AddArm(armF, b, s.shF, s.elF, s.haF, kGArmF, 0);
  std::vector<ShapeItem> legB, legF;
  AddLeg(legB, b, s.hpB, s.knB, s.anB, s.toeB, kGLegB, farBias);
  AddLeg(legF, b, s.hpF, s.knF, s.anF, s.toeF, kGLegF, 0);

  // Torso in its own frame: u forward, v up.
  float L = b.torsoLen;
  // Negative uu is the back of the torso and positive uu the front. The front side adds b.bust at
  // 0.66 of the length, and the top rises slightly past the neck.
  auto T = [&](float uu, float vv) { return s.hip + s.fwd * uu + s.up * vv; };
  Contour torso = SmoothClosed({T(-b.hipW, -0.5f), T(-b.waistW - 0.2f, 0.42f * L), T(-b.chestW * 0.95f, 0.78f * L),
                                T(-b.chestW * 0.7f, L + 0.6f), T(b.chestW * 0.55f, L + 0.8f), T(b.chestW, 0.86f * L),
                                T(b.chestW + b.bust, 0.66f * L), T(b.waistW + 0.3f, 0.42f * L), T(b.hipW, -0.5f)},
                               3);
  ShapeItem torsoItem = Volume(torso, T(0.3f, 0.55f * L), s.fwd, Pt(-s.up.x, -s.up.y), b.chestW * 1.15f, L * 0.75f, kCloth1, kGTorso);
  std::vector<ShapeItem> body;
  body.push_back(torsoItem);
  // Collar and tie.
  body.push_back(Flat(Contour{T(b.chestW * 0.55f, L + 0.8f), T(-b.chestW * 0.2f, L + 0.9f), T(b.chestW * 0.6f, L - 3.2f)}, kTrim, 3, kGTorso));
  if (b.ribbon || b.scarf) body.push_back(Flat(Contour{T(b.chestW * 0.45f, L - 1.0f), T(b.chestW * 1.05f, L - 3.8f), T(b.chestW * 0.25f, L - 4.0f)}, kAccent, 2, kGTorso));

  std::vector<ShapeItem> skirt;
  if (b.skirt) {
    Pt tF = Norm(s.knF - s.hpF), tB = Norm(s.knB - s.hpB);
    Pt midDir = Norm(tF + tB);
    // When the thighs point almost opposite ways (their sum shorter than 0.3), the average is
    // meaningless, so the skirt falls straight down the torso axis.
    if (Len(tF + tB) < 0.3f) midDir = Pt(-s.up.x, -s.up.y);
    float flare = 1.2f + p.skirtFlare;
    Pt hemF = s.hpF + tF * b.skirtLen + Perp(tF) * -flare;
    Pt hemB = s.hpB + tB * b.skirtLen + Perp(tB) * flare;
    // Keeps hemF the forward hem whichever leg is forward, so the outline's points stay in order
    // and it does not cross itself.
    if (Dot(hemF - hemB, s.fwd) < 0) std::swap(hemF, hemB);
    Pt hemM = s.hip + midDir * (b.skirtLen * 1.05f);
    Contour sk{T(-b.hipW - 0.5f, 0.12f * L), T(b.hipW + 0.5f, 0.12f * L), hemF + s.fwd * 0.6f, hemM, hemB - s.fwd * 0.6f};
    skirt.push_back(Volume(SmoothClosed(sk, 2), s.hip + midDir * (b.skirtLen * 0.5f), s.fwd, midDir, b.hipW * 1.5f, b.skirtLen, kCloth2, kGTorso));
    skirt.push_back(Flat(Ribbon({hemB - s.fwd * 0.6f, hemM, hemF + s.fwd * 0.6f}, 1.3f, 1.3f), b.hemMat, 2, kGTorso));
  }
  if (b.belt) {
    Contour belt{T(-b.hipW - 0.3f, 0.07f * L), T(b.hipW + 0.3f, 0.07f * L), T(b.hipW + 0.2f, 0.21f * L), T(-b.hipW - 0.2f, 0.21f * L)};
    skirt.push_back(Volume(belt, T(0, 0.14f * L), s.fwd, s.up, b.hipW, 2, b.beltMat, kGTorso));
  }

  // Weapon in the back hand sits behind the body; in the front hand in front of it.
  std::vector<ShapeItem> weapon;
  if (s.weapon) AddWeapon(weapon, b, s);

  Painter painter;
  for (auto& it : back) painter.Draw(it);
  if (p.weaponBack)
    for (auto& it : weapon) painter.Draw(it);
  if (!p.armsSwapped)
    for (auto& it : armB) painter.Draw(it);
  for (auto& it : legB) painter.Draw(it);
  for (auto& it : body) painter.Draw(it);
  for (auto& it : extras[int(Depth::Body)]) painter.Draw(it);
  for (auto& it : legF) painter.Draw(it);
  for (auto& it : skirt) painter.Draw(it);
  for (auto& it : headItems) painter.Draw(it);
  for (auto& it : extras[int(Depth::Head)]) painter.Draw(it);
  if (p.armsSwapped)
    for (auto& it : armB) painter.Draw(it);
  for (auto& it : armF) painter.Draw(it);
  if (!p.weaponBack)
    for (auto& it : weapon) painter.Draw(it);
  for (auto& it : extras[int(Depth::Front)]) painter.Draw(it);

  // Face: an eye and, when shouting, a mouth.
  Pt u = s.headFwd, v = Pt(-s.headUp.x, -s.headUp.y);
  Pt eye = s.headC + u * (b.headRx * 0.52f) + v * (b.headRy * 0.12f);
  // Face 2 draws two dark skin pixels in a row in place of the eye. Face 1 or above adds a dark
  // mouth pixel. These go in before Finish, so they count as part of the head shape.
  if (p.face == 2) {
    painter.Pixel(eye + v * 0.5f, kSkin, 0);
    painter.Pixel(eye + v * 0.5f - u * 1.0f, kSkin, 0);
  } else {
    painter.Pixel(eye, kEye, 1);
    painter.Pixel(eye + v * 1.0f, kEye, 2);
  }
  if (p.face >= 1) painter.Pixel(s.headC + u * (b.headRx * 0.68f) + v * (b.headRy * 0.62f), kSkin, 0);

  painter.Finish();
  // Must follow Finish, which creates the outline pixels that become the glow.
  if (p.weaponGlow) painter.GlowAround(kGWeapon);
  // Stored in the raster so Colorize can choose the colour ramp without the pose.
  painter.r.look = p.look;
  return painter.r;
}

// Adds the same piece twice: on the front hand in the front layer, and on the back hand in the
// back layer, each with its own toggle.
void OnBothHands(BodyDesc& b, Attachment piece, uint8_t frontToggle, uint8_t backToggle) {
  piece.joint = Joint::HandF, piece.depth = Depth::Front, piece.toggle = frontToggle;
  b.extras.push_back(piece);
  piece.joint = Joint::HandB, piece.depth = Depth::Back, piece.toggle = backToggle;
  b.extras.push_back(piece);
}

// base is a copy, so the caller's palette is untouched. A material listed twice takes the later
// colour.
Palette Recoloured(Palette base, std::initializer_list<std::pair<Mat, uint32_t>> colours) {
  for (const auto& [mat, rgb] : colours) base.base[size_t(mat)] = Hex(rgb);
  return base;
}

Col ToneColour(const Palette& pal, int mat, int tone, Look look) {
  Col base = pal.base[size_t(mat)];
  // Entry 0 is never read, because tone 0 takes the separate outline branch below.
  static const float kShift[kTones] = {-1.0f, -0.5f, 0.0f, 0.38f, 0.85f};
  auto ramp = [&](Col c) {
    // The outline colour is the fully shaded tone scaled down further, with slightly different
    // factors per channel.
    if (tone == 0) {
      Col d = ShadeTone(c, -1.0f);
      return Col(d.r * 0.55f + 0.03f, d.g * 0.5f + 0.02f, d.b * 0.6f + 0.05f);
    }
    // Tone 2 is the palette colour itself; the other tones shift it darker or lighter.
    return tone == 2 ? c : ShadeTone(c, kShift[tone]);
  };
  switch (look) {
    case Look::Normal:
      return ramp(base);
    // Every look except Normal ignores the material and uses one fixed 5-entry table indexed by
    // tone. The whole figure becomes a single ramp, but the shading survives.
    case Look::ShockA: {
      static const Col kShock[kTones] = {Hex(0x2040A0), Hex(0x80C8FF), Hex(0xC8F0FF), Hex(0xF0FFFF), Hex(0xFFFFFF)};
      return kShock[tone];
    }
    case Look::ShockB: {
      static const Col kDark[kTones] = {Hex(0xF0F8FF), Hex(0x182048), Hex(0x283070), Hex(0x4050A8), Hex(0xA0C0FF)};
      return kDark[tone];
    }
    case Look::Burn: {
      static const Col kBurn[kTones] = {Hex(0x200808), Hex(0x501810), Hex(0x803018), Hex(0xD86020), Hex(0xFFC040)};
      return kBurn[tone];
    }
  }
  return base;
}

Img Colorize(const FigureRaster& r, const Palette& pal) {
  Img out(r.w, r.h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      size_t k = size_t(y) * r.w + x;
      // Material 0 is empty, so those pixels keep Img's initial value.
      if (!r.mat[k]) continue;
      Col c = ToneColour(pal, r.mat[k], r.tone[k], r.look);
      c.a = 1;
      out.at(x, y) = c;
    }
  return out;
}

PoseBoxes MeasurePose(const FigureModel& model, const Pose& p) {
  const BodyDesc& b = model.body;
  Skeleton s = Solve(b, p);
  // Model y is shifted by kFeetBelowActor to get actor coordinates; x is unchanged.
  auto toActor = [](Pt q) { return Pt(q.x, q.y + kFeetBelowActor); };
  // Axis-aligned box around the given points after the shift, padded, with the edges floored and
  // ceiled outward to whole units.
  auto boxOf = [&](std::initializer_list<Pt> pts, float pad) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Pt q : pts) {
      Pt a = toActor(q);
      x0 = std::min(x0, a.x), y0 = std::min(y0, a.y), x1 = std::max(x1, a.x), y1 = std::max(y1, a.y);
    }
    return PlayBox::Of(int(std::floor(x0 - pad)), int(std::floor(y0 - pad)), int(std::ceil(x1 + pad)), int(std::ceil(y1 + pad)));
  };
  PoseBoxes out;
  Pt headTop = s.headC - Pt(0, b.headRy);
  PlayBox torsoBox = boxOf({s.hip + s.fwd * b.hipW, s.hip - s.fwd * b.hipW, s.neck + s.fwd * b.chestW, s.neck - s.fwd * b.chestW,
                            s.headC + Pt(b.headRx, 0), s.headC - Pt(b.headRx, 0), headTop, s.headC + Pt(0, b.headRy)},
                           0.0f);
  PlayBox legs = boxOf({s.hpF, s.knF, s.anF, s.hpB, s.knB, s.anB, s.toeF, s.toeB}, 1.0f);
  PlayBox body = torsoBox.Union(legs);
  // A little narrower than the drawn silhouette: glancing touches do not count.
  if (body.right - body.left > 8) body = PlayBox::Of(body.left + 1, body.top + 1, body.right - 1, body.bottom);
  if (!p.noBody) out.body = body;

  switch (p.hit) {
    case Part::None:
      break;
    case Part::HandF:
    case Part::HandB: {
      Pt ha = p.hit == Part::HandF ? s.haF : s.haB, el = p.hit == Part::HandF ? s.elF : s.elB;
      Pt d = Norm(ha - el);
      // Covers the forearm from its middle to handR plus hitReach past the hand.
      out.attack = boxOf({ha + d * (b.handR + p.hitReach), ha - d * 2.0f, LerpPt(el, ha, 0.5f)}, 1.6f);
      break;
    }
    case Part::FootF:
    case Part::FootB: {
      bool f = p.hit == Part::FootF;
      Pt an = f ? s.anF : s.anB, kn = f ? s.knF : s.knB, toe = f ? s.toeF : s.toeB;
      Pt d = Norm(toe - an);
      out.attack = boxOf({toe + d * p.hitReach, an, LerpPt(kn, an, 0.4f)}, 1.6f);
      break;
    }
    case Part::Knee: {
      out.attack = boxOf({s.knF, LerpPt(s.hpF, s.knF, 0.6f)}, 2.5f);
      break;
    }
    case Part::Weapon: {
      if (s.weapon) {
        Pt tip = s.wTip + s.wDir * p.hitReach;
        out.attack = boxOf({LerpPt(s.wBase, tip, 0.25f), LerpPt(s.wBase, tip, 0.6f), tip}, 1.5f + b.weaponW * 0.4f);
      } else {
        // With no weapon drawn, the attack falls back to the front hand, reaching 3 plus hitReach
        // along the forearm.
        out.attack = boxOf({s.haF, s.haF + Norm(s.haF - s.elF) * (3 + p.hitReach)}, 1.8f);
      }
      break;
    }
    case Part::Body:
      out.attack = body.Inflate(2, 1);
      // hitReach widens only the right edge, since the figure faces +x when the torso angle is 0.
      if (p.hitReach > 0) out.attack = PlayBox::Of(out.attack.left, out.attack.top, out.attack.right + int(p.hitReach), out.attack.bottom);
      break;
    case Part::Head:
      out.attack = boxOf({s.headC + s.headFwd * (b.headRx + p.hitReach)}, b.headRx + 1);
      break;
  }

  if (p.guard == 1) {
    // Standing guard: head to shins, extended forward; the feet stay open to low attacks.
    out.guard = PlayBox::Of(body.left - 1, body.top - 3, body.right + 4, kFeetBelowActor - 7);
  } else if (p.guard == 2) {
    out.guard = PlayBox::Of(body.left - 1, body.top - 4, body.right + 4, body.bottom + 1);
  } else if (p.guard == 3) {
    out.guard = body.Inflate(3, 3);
  }

  // Push box: the hips and the legs, a fixed width around the hip.
  float feetY = std::max({s.anF.y, s.anB.y, s.toeF.y, s.toeB.y}) + 1;
  float topY = std::min(s.hip.y - 10, feetY - 14);
  float cx = s.hip.x;
  out.push = PlayBox::Of(int(std::floor(cx - 7)), int(std::floor(topY)) + kFeetBelowActor, int(std::ceil(cx + 7)),
                         int(std::ceil(feetY)) + kFeetBelowActor);
  return out;
}

}  // namespace content
