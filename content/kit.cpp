/*
 * Turns a fighter's kit of cells into its shared animations, and supplies the pieces that fighters
 * with poses of their own assemble instead: reaction poses and cells, rolls, walks, jumps, guards
 * and effect pictures. Cells come first from f.Cell, whose returned index is what later keys refer
 * to. f.Anim then fills numbered body animations, and the effect helpers write into f.effect.
 * ReactionAnims reads a ReactionCells whose own-move fields (stand, crouch, landing, guardAir,
 * jumpFall) the caller must fill before it runs.
 */
#include "content/kit.h"

#include "content/fx.h"

namespace content {

// Legs and arms are angle pairs offset from torso, so the whole fold turns with the body; the
// weapon follows at torso plus 155.
Pose Tuck(const Pose& base, float torso, float hipY) {
  Pose t = base;
  t.torso = torso;
  t.hipY = hipY;
  t.legF = Ang(torso + 100, torso - 15), t.legB = Ang(torso + 80, torso - 25);
  t.armF = Ang(torso + 115, torso + 35), t.armB = Ang(torso + 135, torso + 55);
  t.footF = t.footB = 999;
  t.weapon = torso + 155;
  return t;
}

void ReactionLooks(FighterSpec& f, Kit& k, const Pose& air, const Pose& lying, const Pose& shocked) {
  // The pose is taken by value, so setting its look leaves the caller's pose unchanged for the
  // next call.
  auto look = [&](const std::string& name, Pose p, Look l) {
    p.look = l;
    return f.Cell(name, p);
  };
  k.burnAir = look("burning in the air", air, Look::Burn);
  k.burnLie = look("burnt", lying, Look::Burn);
  k.shockA = look("shocked A", shocked, Look::ShockA);
  k.shockB = look("shocked B", shocked, Look::ShockB);
  k.shockLieA = look("shocked down A", lying, Look::ShockA);
  k.shockLieB = look("shocked down B", lying, Look::ShockB);
}

void KitAnims(FighterSpec& f, const Kit& k, const KitAnimOptions& opt) {
  f.Anim(0, "stand", {K(k.stand, 14).Cmd(), K(k.stand2, 14).Cmd()}, false);
  GuardAnims(f, k.crouch, k.guardStand, k.guardCrouch, k.guardAir, 9);
  f.Anim(2, "walk forward", Cycle({k.walk[0], k.walk[1], k.walk[2], k.walk[3]}, 7, 1, 16, true, true), false);
  f.Anim(3, "walk backward", Cycle({k.walk[3], k.walk[2], k.walk[1], k.walk[0]}, 7, 1, -14, true, true), false);
  JumpAnims(f, {{k.jumpStart, 3}, {k.jumpRise, 11}, {k.jumpPeak, 12}, {k.jumpFall, 16}},
            {{k.jumpStart, 3}, {k.jumpRise, 9}, {k.jumpPeak, 14}, {k.jumpFall, 16}},
            {{k.jumpStart, 3}, {k.jumpRise, 9}, {k.jumpPeak, 14}, {k.jumpFall, 16}});
  ReactionCells rc;
  rc.stand = k.stand, rc.crouch = k.crouch, rc.landing = k.landing, rc.guardAir = k.guardAir, rc.jumpFall = k.jumpFall;
  // Kit has no falling cell, so the spinning cell also fills the falling phase of every knock-down
  // arc; ReactionAnims then runs with weight 1.
  rc.hit = k.hit, rc.hitHard = k.hitHard, rc.airBack = k.airBack, rc.airSpin = k.airSpin, rc.airFall = k.airSpin;
  rc.lying = k.lying, rc.getUp = k.getUp, rc.burnAir = k.burnAir, rc.burnLie = k.burnLie;
  rc.shockA = k.shockA, rc.shockB = k.shockB, rc.shockLieA = k.shockLieA, rc.shockLieB = k.shockLieB;
  ReactionAnims(f, rc);
  f.Anim(16, "guard cancel", {K(k.crouch, 3).Inv(), K(k.counter, 8).Hit(8, 2, 2, 4).Inv().Snd(3), K(k.stand, 10)});
  // Standing A: stretched to the frame count a voice cue needs.
  std::vector<Key> sa{K(k.stA1, 3).Cmd(), K(k.stA, 3).Hit(5, 1, 3).Cmd().Snd(3), K(k.stA1, 6).Cmd()};
  // With standAFrames set, every key is expanded and the recovery key takes the rest: 20 gives 3 +
  // 3 + 14, and anything below 12 still gives 3 + 3 + 6.
  if (opt.standAFrames > 0) {
    sa = {K(k.stA1, 3).Cmd().Exp(), K(k.stA, 3).Hit(5, 1, 3).Cmd().Snd(3).Exp(), K(k.stA1, std::max(6, opt.standAFrames - 6)).Cmd().Exp()};
  }
  f.Anim(17, "standing A", sa);
  f.Anim(18, "standing B", {K(k.stB1, 5).Cmd(), K(k.stB, 4).Hit(10, 1, 3, 3).Cmd().Snd(4), K(k.stB1, 12)});
  f.Anim(19, "crouching A", {K(k.crouch, 2).Cmd(), K(k.crA, 3).Hit(4, 1, 3).Cmd().Snd(3), K(k.crouch, 5).Cmd()});
  f.Anim(20, "crouching B", {K(k.crB1, 4).Cmd(), K(k.crB, 4).Hit(8, 1, 3, 3).Cmd().Snd(4), K(k.crB1, 11)});
  std::vector<Key> fa{K(k.fA1, 4).Move(3).Exp().Cmd(), K(k.fA, 4).Move(6).Exp().Hit(10, 1, 3, 3).Cmd().Snd(3), K(k.fA2, 11).Cmd()};
  // The first two keys last 8 ticks, so the last key gets forwardAFrames minus 8, at least 11: 30
  // gives 22, for 30 in all.
  if (opt.forwardAFrames > 0) fa.back() = K(k.fA2, std::max(11, opt.forwardAFrames - 8)).Cmd().Exp();
  f.Anim(21, "forward A", fa);
  f.Anim(22, "forward B", {K(k.fB1, 6).Move(4).Exp(), K(k.fB, 4).Move(3).Exp().Hit(11, 3, 3, 3).Snd(4), K(k.fB2, 13)});
  f.Anim(23, "jump A", {K(k.jumpPeak, 3).Exp(), K(k.jA, 10).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(24, "jump B", {K(k.jumpPeak, 4).Exp(), K(k.jB, 8).Hit(10, 1, 3).Exp().Snd(4)});
  f.Anim(25, "straight jump A", {K(k.jumpPeak, 3).Exp(), K(k.jA, 8).Hit(6, 1, 3).Exp().Snd(3)});
  f.Anim(26, "straight jump B", {K(k.jumpPeak, 4).Exp(), K(k.jB, 8).Hit(9, 1, 3).Exp().Snd(4)});
  f.Anim(44, "entrance", {K(k.stand, 10), K(k.victory, 50), K(k.stand, 6)});
  f.Anim(46, "roll forward", Cycle({k.roll0, k.roll1}, 3, 3, 30, true, false));
  f.Anim(47, "roll back", Cycle({k.roll1, k.roll0}, 3, 3, -30, true, false));
  // Invincibility is written into the frame records after f.Anim has built them, so both rolls are
  // untouchable on every frame.
  for (int anim : {46, 47})
    for (FrameRec& fr : f.body.anims[size_t(anim)].frames) fr.invincible = 1;
  f.Anim(50, "dash", {K(k.dash, 16).Cmd()});
  // Tag animations are built only for fighters with a partner.
  if (opt.partner) {
    f.Anim(53, "tag in", {K(k.tagDive, 30).Move(96, 132).Exp(), K(k.landing, 6)});
    f.Anim(54, "tag out", Cycle({k.dash, k.walk[1]}, 4, 5, -200, true, false));
  }
}

void WalkAnims(FighterSpec& f, const std::vector<int>& cells, int ticksForward, int forward, int ticksBack, int backward) {
  f.Anim(2, "walk forward", Cycle(cells, ticksForward, 1, forward, true, true), false);
  // The backward walk plays the same cells in reverse: cells a, b, c, d walk back as d, c, b, a.
  f.Anim(3, "walk backward", Cycle(std::vector<int>(cells.rbegin(), cells.rend()), ticksBack, 1, backward, true, true), false);
}

void JumpArcs(FighterSpec& f, const std::vector<Phase>& phases, ArcSpec arc, float forward, float backward) {
  // arc is a copy changed in place: the straight jump keeps the dxPerTick the caller passed, then
  // the forward and backward jumps overwrite it in turn; the command flag is forced on for all
  // three.
  arc.command = true;
  f.Anim(4, "straight jump", Ballistic(phases, arc));
  arc.dxPerTick = forward;
  f.Anim(5, "forward jump", Ballistic(phases, arc));
  arc.dxPerTick = backward;
  f.Anim(6, "backward jump", Ballistic(phases, arc));
}

void EffectPicture(FighterSpec& f, int cell, const Img& img, int ax, int ay, const PlayBox& attack, const PlayBox& body, bool keyed) {
  CellPicture pic;
  pic.variants = {keyed ? Keyed(img) : img};
  // The origin is the picture's centre less the anchor, halving by integer shift: a 64 x 32
  // picture anchored at (10, 20) gets origin (22, -4).
  pic.originX = float(img.w >> 1) - float(ax);
  pic.originY = float(img.h >> 1) - float(ay);
  f.effect.packer.Add(cell, pic, true);
  // The cell record is looked up by index only after the packer has taken the picture; both boxes
  // are converted from play coordinates.
  CellRec& c = f.effect.data.cells[size_t(cell)];
  c.attack = BoxFromPlay(attack);
  c.body = BoxFromPlay(body);
  c.name = "effect";
}

ReactionPoses ReactionsFrom(const Pose& st, const Pose& cr, float recoil) {
  ReactionPoses r;
  // recoil scales only the torso lean and hip shift of hit, hitHard and airBack; airSpin, airFall
  // and lying keep fixed torso angles.
  r.hit = st;
  r.hit.torso = -14 * recoil, r.hit.head = -14, r.hit.hipX = -2 * recoil, r.hit.face = 2, r.hit.armF = Ang(40, 70);
  r.hit.armB = Ang(-40, -20), r.hit.weapon = 70, r.hit.hairSwing = 25;
  // hitHard starts as a copy of hit, so the face it does not reset carries over; airSpin and
  // airFall likewise start from airBack and keep its head, face, hair and skirt.
  r.hitHard = r.hit;
  r.hitHard.torso = -24 * recoil, r.hitHard.head = -20, r.hitHard.hipX = -3 * recoil, r.hitHard.hipY = st.hipY + 0.8f;
  r.hitHard.armF = Ang(60, 100), r.hitHard.armB = Ang(-60, -40), r.hitHard.weapon = 100, r.hitHard.hairSwing = 35, r.hitHard.skirtFlare = 1;
  r.airBack = st;
  r.airBack.hipY = st.hipY - 5, r.airBack.torso = -40 * recoil, r.airBack.head = -20, r.airBack.face = 2;
  r.airBack.legF = Ang(60, 20), r.airBack.legB = Ang(30, 10), r.airBack.armF = Ang(150, 160), r.airBack.armB = Ang(-150, -170);
  r.airBack.weapon = 160, r.airBack.hairSwing = 40, r.airBack.skirtFlare = 2;
  r.airSpin = r.airBack;
  r.airSpin.torso = -85, r.airSpin.hipY = st.hipY - 3, r.airSpin.legF = Ang(110, 90), r.airSpin.legB = Ang(80, 70);
  r.airSpin.armF = Ang(-160, -140), r.airSpin.armB = Ang(-130, -120), r.airSpin.weapon = -120;
  r.airFall = r.airBack;
  r.airFall.torso = -60, r.airFall.legF = Ang(90, 60), r.airFall.legB = Ang(70, 50), r.airFall.armF = Ang(170, 150);
  r.airFall.armB = Ang(-120, -100);
  r.lying = st;
  r.lying.torso = -88, r.lying.hipY = -4, r.lying.hipX = 4, r.lying.head = -5, r.lying.face = 2;
  r.lying.legF = Ang(84, 96), r.lying.legB = Ang(80, 92), r.lying.footF = 80, r.lying.footB = 70;
  r.lying.armF = Ang(-120, -100), r.lying.armB = Ang(-150, -160), r.lying.weapon = -95, r.lying.hairSwing = -60, r.lying.noBody = true;
  // Getting up starts from the crouch, not the stance.
  r.getUp = cr;
  r.getUp.hipY = -8, r.getUp.torso = 40, r.getUp.head = -10, r.getUp.legF = At(7, 0), r.getUp.legB = At(-6, -1);
  r.getUp.armF = Reach(6, 9), r.getUp.armB = Reach(4, 10), r.getUp.weapon = 60, r.getUp.noBody = true;
  return r;
}

ReactionCells ReactionCellsOf(FighterSpec& f, const ReactionPoses& p) {
  // The own-move fields stay 0 here.
  ReactionCells c;
  c.hit = f.Cell("hit", p.hit);
  c.hitHard = f.Cell("hit hard", p.hitHard);
  c.airBack = f.Cell("knocked back in the air", p.airBack);
  c.airSpin = f.Cell("spinning in the air", p.airSpin);
  c.airFall = f.Cell("falling", p.airFall);
  c.lying = f.Cell("lying", p.lying);
  c.getUp = f.Cell("getting up", p.getUp);
  // The burnt and shocked looks reuse the airborne and lying poses with only the look changed.
  auto looked = [&](const char* name, Pose pose, Look look) {
    pose.look = look;
    return f.Cell(name, pose);
  };
  c.burnAir = looked("burning in the air", p.airBack, Look::Burn);
  c.burnLie = looked("burnt", p.lying, Look::Burn);
  c.shockA = looked("shocked A", p.airBack, Look::ShockA);
  c.shockB = looked("shocked B", p.airBack, Look::ShockB);
  c.shockLieA = looked("shocked down A", p.lying, Look::ShockA);
  c.shockLieB = looked("shocked down B", p.lying, Look::ShockB);
  return c;
}

void ReactionAnims(FighterSpec& f, const ReactionCells& c, float weight) {
  // lift scales launch speed by 1/sqrt(weight) and carry scales sideways motion by 1/weight, so
  // weight must be above zero. With weight 1.44, lift is about 0.83 and carry about 0.69.
  // "launched" then starts at about 2.67 upward and drifts about -0.83 per tick.
  const float lift = 1.0f / std::sqrt(weight), carry = 1.0f / weight;
  f.Anim(9, "hit", {K(c.hit, 3).Move(int(std::lround(-3 * carry))).Exp(), K(c.hitHard, 9).Move(int(std::lround(-5 * carry))).Exp(),
                    K(c.hit, 4), K(c.stand, 2)});
  // Landing lasts 5 x weight ticks rounded: 1.44 gives 7.
  f.Anim(10, "landing", {K(c.landing, int(std::lround(5 * weight)))});
  auto arc = [&](float v0, float dx) {
    ArcSpec a;
    a.v0 = v0 * lift, a.gravity = 0.32f, a.maxFall = 6, a.dxPerTick = dx * carry;
    return a;
  };
  f.Anim(11, "launched", Ballistic({{c.airBack, 10}, {c.airFall, 40}}, arc(3.2f, -1.2f)));
  f.Anim(12, "knocked out", Ballistic({{c.airBack, 6}, {c.airSpin, 10}, {c.airFall, 40}}, arc(4.5f, -1.5f)));
  f.Anim(13, "thrown back", Ballistic({{c.airBack, 8}, {c.airFall, 42}}, arc(3.6f, -1.3f)));
  f.Anim(15, "knocked down", Ballistic({{c.airBack, 5}, {c.airSpin, 12}, {c.airFall, 40}}, arc(4.2f, -1.8f)));
  f.Anim(38, "blown away", Ballistic({{c.airSpin, 8}, {c.airBack, 6}, {c.airSpin, 8}, {c.airFall, 40}}, arc(5.2f, -2.2f)));
  f.Anim(52, "forced down", Ballistic({{c.airBack, 4}, {c.airSpin, 14}, {c.airFall, 40}}, arc(4.8f, -2.0f)));
  f.Anim(39, "burning", Ballistic({{c.burnAir, 56}}, arc(3.8f, -1.2f)));
  std::vector<Phase> sh;
  // Fourteen 4-tick phases alternating shocked A and B make 56 ticks, as long as the single
  // burning phase.
  for (int i = 0; i < 14; ++i) sh.push_back({i % 2 ? c.shockB : c.shockA, 4});
  f.Anim(42, "electrified", Ballistic(sh, arc(3.8f, -1.2f)));
  // Getting up lasts 8 x weight ticks rounded: 1.44 gives 12, so heavier fighters rise later.
  const int rise = int(std::lround(8 * weight));
  f.Anim(14, "bounce", {K(c.lying, 12).Exp(), K(c.getUp, rise), K(c.crouch, 6)});
  f.Anim(37, "down", {K(c.lying, 26).Exp(), K(c.getUp, rise), K(c.crouch, 6)});
  f.Anim(40, "burnt down", {K(c.burnLie, 20).Exp(), K(c.lying, 10), K(c.getUp, rise), K(c.crouch, 6)});
  std::vector<Key> el;
  // Six alternating 3-tick shock keys (18 ticks) play before the fighter lies still and rises.
  for (int i = 0; i < 6; ++i) el.push_back(K(i % 2 ? c.shockLieB : c.shockLieA, 3).Exp());
  Append(el, {K(c.lying, 10), K(c.getUp, rise), K(c.crouch, 6)});
  f.Anim(43, "electrified down", el);
  f.Anim(45, "knocked out down", {K(c.lying, 8).Exp(), K(c.lying, 2000)});
  ArcSpec g;
  // The pushed air guard has its own gentle arc; only its drift is scaled by carry, not its launch
  // speed.
  g.v0 = 0.5f, g.gravity = 0.3f, g.maxFall = 6, g.dxPerTick = -1.0f * carry;
  f.Anim(49, "guard in the air, pushed", Ballistic({{c.guardAir, 10}, {c.jumpFall, 36}}, g));
}

std::vector<int> RollCells(FighterSpec& f, const Pose& crouch, float hipY) {
  std::vector<int> cells;
  for (int i = 0; i < 4; ++i) {
    // Turns are 60, 150, 240 and 330 degrees. The hip shifts by 20 x max(0, -cos), which is zero
    // at 60 and 330, about 17.3 at 150 and 10 at 240.
    float turn = 60.0f + i * 90.0f;
    Pose t = Tuck(crouch, turn, hipY - 20 * std::max(0.0f, -std::cos(Deg(turn))));
    t.head = 20, t.noBody = true;
    cells.push_back(f.Cell("roll " + std::to_string(i), t));
  }
  return cells;
}

void KitRolls(FighterSpec& f, Kit& k, const Pose& crouch, float hipY, const std::function<void(Pose&)>& adjust) {
  for (int i = 0; i < 2; ++i) {
    Pose t = Tuck(crouch, 90.0f + i * 180.0f, hipY);
    t.noBody = true;
    // adjust runs after noBody is set, so it can override any field, noBody included; the cells
    // are named "roll 0" and "roll 1", as RollCells names its first two.
    if (adjust) adjust(t);
    (i ? k.roll1 : k.roll0) = f.Cell("roll " + std::to_string(i), t);
  }
}

void GuardAnims(FighterSpec& f, int crouch, int guardStand, int guardCrouch, int guardAir, int push) {
  f.Anim(1, "crouch", {K(crouch, 1).Cmd(), K(crouch, 1).Cmd()}, false);
  // Each guard opens with a one-tick key, then 10 ticks that slide back by push.
  f.Anim(7, "guard", {K(guardStand, 1), K(guardStand, 10).Move(-push).Exp()}, false);
  f.Anim(8, "guard crouching", {K(guardCrouch, 1), K(guardCrouch, 10).Move(-push).Exp()}, false);
  f.Anim(48, "guard in the air", {K(guardAir, 12).Exp()});
}

std::vector<Key> RollKeys(const std::vector<int>& roll, int pictures, bool forward, int ticks, int dx, int crouch) {
  std::vector<int> order;
  // roll needs at least four cells. Forward steps through 0, 1, 2, 3 and repeats, while backward
  // goes 3, 2, 1, 0: six pictures backward play cells 3, 2, 1, 0, 3, 2.
  for (int i = 0; i < pictures; ++i) order.push_back(roll[size_t(forward ? i % 4 : 3 - i % 4)]);
  std::vector<Key> k = Cycle(order, ticks, 1, dx, true, false);
  for (Key& key : k) key.invincible = true;
  // The closing crouch lasts one tick longer than a roll picture and is not invincible.
  k.push_back(K(crouch, ticks + 1));
  return k;
}

void EffectKeys(FighterSpec& f, int anim, const std::string& name, const std::vector<Key>& keys) {
  // Replaces whatever was in that slot of the effect animations; the slot must already exist.
  f.effect.data.anims[size_t(anim)] = AnimRec{name, BuildFrames(keys, false)};
}

void EffectAnim(FighterSpec& f, int anim, const std::string& name, int first, int frames, int ticks, int dx, int dy, int damage,
                int ground, int air, int period, int push) {
  // A hitless one-tick key of the first cell leads, so the animation lasts ticks + 1 frames.
  std::vector<Key> k{K(first, 1)};
  // The cell advances every period ticks and wraps after frames. With frames 3 and period 3, ticks
  // 0-2 show first, 3-5 first+1, 6-8 first+2, and 9 first again; frames 0 is treated as 1.
  for (int t = 0; t < ticks; ++t)
    k.push_back(K(first + (t / period) % std::max(1, frames), 1).Move(dx, dy).Hit(damage, ground, air, push).Exp());
  EffectKeys(f, anim, name, k);
}

void EffectPicture(FighterSpec& f, int cell, const Img& img, int ax, int ay, const PlayBox& box, bool attack) {
  // A non-attacking picture gets an empty attack box but keeps box as its body box, and these
  // pictures are never keyed.
  EffectPicture(f, cell, img, ax, ay, attack ? box : PlayBox{}, box, false);
}

}  // namespace content
