#include "content/kit.h"

#include "content/fx.h"

namespace content {

namespace {

struct Registrar {
  FighterSpec& f;
  const std::map<std::string, int>& pins;
  int operator()(const std::string& role, const Pose& p) {
    auto it = pins.find(role);
    return f.Cell(role, p, it == pins.end() ? -1 : it->second);
  }
};

}  // namespace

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

Kit MakeKit(FighterSpec& f, const KitStyle& s, const std::map<std::string, int>& pins) {
  Kit k;
  Registrar reg{f, pins};
  const bool armed = s.armed && f.model.body.weapon != WeaponKind::None;
  Pose st;
  st.hipY = -21.5f, st.torso = s.lean, st.head = -s.lean * 0.6f;
  st.legF = At(7, 0), st.legB = At(-6.5f, 0), st.footB = -8;
  if (armed) {
    st.armF = Reach(8.5f, 8), st.armB = Reach(3, 8.5f), st.weapon = s.weaponRest;
  } else {
    st.armF = Reach(7, 1.5f), st.armB = Reach(5, 3), st.noWeapon = f.model.body.weapon == WeaponKind::None;
  }
  st.hairSwing = 4;
  k.stance = st;
  k.stand = reg("stand", st);
  Pose s2 = st;
  s2.hipY += 0.9f, s2.torso += 2, s2.hairSwing = 9, s2.weapon = st.weapon + 4;
  k.stand2 = reg("stand2", s2);
  for (int i = 0; i < 4; ++i) {
    float ph = i / 4.0f * 2 * kPi;
    Pose w = st;
    w.hipY = -21.5f + 0.7f * std::fabs(std::sin(ph));
    w.legF = At(6 + 4.5f * std::sin(ph), -2.5f * std::max(0.0f, std::cos(ph)));
    w.legB = At(-6 - 4.5f * std::sin(ph), -2.5f * std::max(0.0f, -std::cos(ph)));
    w.hairSwing = 6 + 5 * std::cos(ph);
    k.walk[i] = reg("walk" + std::to_string(i), w);
  }
  Pose cr = st;
  cr.hipY = -12.5f, cr.torso = s.lean + 14, cr.head = -14, cr.legF = At(9, 0), cr.legB = At(-7, 0), cr.footB = -25;
  if (armed) cr.armF = Reach(9, 4.5f), cr.weapon = s.weaponRest - 6;
  k.crouch = reg("crouch", cr);
  Pose js = cr;
  js.hipY = -16;
  k.jumpStart = reg("jumpStart", js);
  Pose jr = st;
  jr.hipY = -28, jr.torso = 2, jr.legF = Ang(55, -10), jr.legB = Ang(-15, -30), jr.footB = -50;
  jr.armF = Ang(140, 125), jr.armB = Ang(-40, -10), jr.weapon = 150, jr.hairSwing = -25;
  k.jumpRise = reg("jumpRise", jr);
  Pose jp = jr;
  jp.hipY = -30, jp.torso = 10, jp.legF = Ang(85, 5), jp.legB = Ang(45, -15), jp.armF = Ang(100, 120), jp.armB = Ang(-20, 20);
  jp.weapon = 110, jp.hairSwing = 10;
  k.jumpPeak = reg("jumpPeak", jp);
  Pose jf = jr;
  jf.hipY = -26, jf.torso = 6, jf.legF = Ang(25, 10), jf.legB = Ang(-10, 0), jf.armF = Ang(70, 95), jf.weapon = 95, jf.hairSwing = 35;
  k.jumpFall = reg("jumpFall", jf);
  Pose ld = cr;
  ld.hipY = -14;
  k.landing = reg("landing", ld);
  Pose gs = st;
  gs.torso = -2, gs.hipX = -1, gs.guard = 1;
  if (armed) gs.armF = Reach(7, -1), gs.armB = Reach(6, 3), gs.weapon = 170;
  else gs.armF = Reach(6, -3), gs.armB = Reach(5, -1);
  k.guardStand = reg("guardStand", gs);
  Pose gc = cr;
  gc.guard = 2, gc.armF = gs.armF, gc.armB = gs.armB, gc.weapon = 165;
  k.guardCrouch = reg("guardCrouch", gc);
  Pose ga = jp;
  ga.guard = 3, ga.armF = gs.armF, ga.armB = gs.armB, ga.weapon = 168, ga.torso = 0;
  k.guardAir = reg("guardAir", ga);
  Pose h1 = st;
  h1.torso = -14, h1.head = -14, h1.hipX = -2, h1.face = 2, h1.armF = Ang(40, 70), h1.armB = Ang(-40, -20), h1.weapon = 70;
  h1.hairSwing = 25;
  k.hit = reg("hit", h1);
  Pose h2 = h1;
  h2.torso = -24, h2.head = -20, h2.hipX = -3, h2.armF = Ang(60, 100), h2.armB = Ang(-60, -40);
  k.hitHard = reg("hitHard", h2);
  Pose ka = st;
  ka.hipY = -26, ka.torso = -40, ka.head = -20, ka.face = 2, ka.legF = Ang(60, 20), ka.legB = Ang(30, 10);
  ka.armF = Ang(150, 160), ka.armB = Ang(-150, -170), ka.weapon = 160, ka.hairSwing = 40;
  k.airBack = reg("airBack", ka);
  Pose ks = ka;
  ks.torso = -85, ks.hipY = -24, ks.legF = Ang(110, 90), ks.legB = Ang(80, 70), ks.armF = Ang(-160, -140), ks.armB = Ang(-130, -120);
  ks.weapon = -120;
  k.airSpin = reg("airSpin", ks);
  Pose lie = st;
  lie.torso = -88, lie.hipY = -4, lie.hipX = 4, lie.face = 2, lie.legF = Ang(84, 96), lie.legB = Ang(80, 92);
  lie.footF = 80, lie.footB = 70, lie.armF = Ang(-120, -100), lie.armB = Ang(-150, -160), lie.weapon = -95, lie.hairSwing = -60;
  lie.noBody = true;
  k.lying = reg("lying", lie);
  Pose gu = cr;
  gu.hipY = -8, gu.torso = 40, gu.legF = At(7, 0), gu.legB = At(-6, -1), gu.armF = Reach(6, 9), gu.armB = Reach(4, 10);
  gu.weapon = 60, gu.noBody = true;
  k.getUp = reg("getUp", gu);
  Pose b1 = ka;
  b1.look = Look::Burn;
  k.burnAir = reg("burnAir", b1);
  Pose b2 = lie;
  b2.look = Look::Burn;
  k.burnLie = reg("burnLie", b2);
  Pose e1 = ka;
  e1.look = Look::ShockA;
  k.shockA = reg("shockA", e1);
  e1.look = Look::ShockB;
  k.shockB = reg("shockB", e1);
  Pose e2 = lie;
  e2.look = Look::ShockA;
  k.shockLieA = reg("shockLieA", e2);
  e2.look = Look::ShockB;
  k.shockLieB = reg("shockLieB", e2);

  // Normal attacks.
  Pose sa1 = st, sa = st, sb1 = st, sb = st, ca = cr, cb1 = cr, cb = cr, fa1 = st, fa = st, fa2 = st, fb1 = cr, fb = st, fb2 = st,
       ja = jp, jb = jp;
  if (armed) {
    sa1.armF = Reach(4, 7), sa1.weapon = 100;
    sa.armF = Reach(14, 1), sa.weapon = 92, sa.torso = s.lean + 6, sa.legF = At(9, 0), sa.hit = Part::Weapon, sa.face = 1;
    sb1.armF = Ang(-120, -160), sb1.weapon = -150, sb1.torso = -4;
    sb.torso = s.lean + 10, sb.legF = At(10, 0), sb.armF = Ang(95, 95), sb.weapon = 88, sb.hit = Part::Weapon, sb.face = 1;
    ca.armF = Reach(13, 5), ca.weapon = 88, ca.hit = Part::Weapon, ca.face = 1;
    cb1.armF = Ang(-70, -100), cb1.weapon = -80;
    cb.hipY = -10, cb.torso = 34, cb.legF = At(12, 0), cb.armF = Ang(70, 80), cb.weapon = 84, cb.hit = Part::Weapon, cb.face = 1;
    fa1.armF = Reach(1, 6), fa1.weapon = 95;
    fa.hipX = 4, fa.torso = 22, fa.legF = At(14, 0), fa.armF = Reach(16, 3), fa.weapon = 90, fa.hit = Part::Weapon, fa.face = 1;
    fa2 = fa, fa2.hit = Part::None, fa2.armF = Reach(12, 6), fa2.weapon = 100, fa2.face = 0;
    fb1.armF = Ang(-20, -50), fb1.weapon = -70;
    fb.hipY = -24, fb.torso = 0, fb.armF = Ang(160, 170), fb.weapon = 150, fb.hit = Part::Weapon, fb.face = 1;
    fb2 = fb, fb2.hit = Part::None, fb2.armF = Ang(120, 100), fb2.weapon = 100, fb2.face = 0;
    ja.armF = Reach(14, 6), ja.weapon = 70, ja.hit = Part::Weapon;
    jb.torso = 22, jb.armF = Ang(70, 55), jb.weapon = 48, jb.hit = Part::Weapon, jb.face = 1;
  } else {
    sa1.armF = Reach(4, 2);
    sa.armF = Reach(15, -1), sa.torso = s.lean + 6, sa.hit = Part::HandF, sa.face = 1;
    sb1.legF = Ang(60, 10), sb1.hipY = -22;
    sb.torso = -12, sb.legF = Ang(100, 100), sb.footF = 999, sb.legB = At(-4, 0), sb.hit = Part::FootF, sb.face = 1, sb.hipY = -23;
    ca.armF = Reach(14, 6), ca.hit = Part::HandF, ca.face = 1;
    cb1.legF = At(10, -2);
    cb.hipY = -9, cb.torso = 10, cb.legF = Ang(88, 95), cb.footF = 999, cb.hit = Part::FootF, cb.face = 1;
    fa1.armF = Reach(2, 3), fa1.torso = s.lean - 4;
    fa.hipX = 4, fa.torso = 24, fa.legF = At(14, 0), fa.armF = Reach(16, 0), fa.hit = Part::HandF, fa.face = 1;
    fa2 = fa, fa2.hit = Part::None, fa2.armF = Reach(10, 3), fa2.face = 0;
    fb1.legF = At(9, -3);
    fb.torso = -20, fb.legF = Ang(130, 120), fb.footF = 999, fb.hit = Part::FootF, fb.face = 1, fb.hipY = -23, fb.legB = At(-3, 0);
    fb2 = fb, fb2.hit = Part::None, fb2.legF = Ang(60, 30), fb2.face = 0;
    ja.legF = Ang(75, 60), ja.footF = 999, ja.hit = Part::FootF, ja.torso = -10;
    jb.armF = Reach(13, 10), jb.torso = 20, jb.hit = Part::HandF, jb.face = 1;
  }
  if (s.heavy) sb.hitReach = 2, fb.hitReach = 2;
  k.stA1 = reg("stA1", sa1);
  k.stA = reg("stA", sa);
  k.stB1 = reg("stB1", sb1);
  k.stB = reg("stB", sb);
  k.crA = reg("crA", ca);
  k.crB1 = reg("crB1", cb1);
  k.crB = reg("crB", cb);
  k.fA1 = reg("fA1", fa1);
  k.fA = reg("fA", fa);
  k.fA2 = reg("fA2", fa2);
  k.fB1 = reg("fB1", fb1);
  k.fB = reg("fB", fb);
  k.fB2 = reg("fB2", fb2);
  k.jA = reg("jA", ja);
  k.jB = reg("jB", jb);
  Pose win = st;
  win.torso = -2, win.head = -12, win.armF = Ang(165, 175), win.weapon = 178, win.armB = Ang(-20, 30), win.hairSwing = 14;
  k.victory = reg("victory", win);
  Pose d1 = st;
  d1.hipY = -19.5f, d1.torso = 30, d1.head = -20, d1.legF = At(12, -2), d1.legB = At(-10, -2), d1.armF = Ang(70, 80);
  d1.armB = Ang(-70, -60), d1.weapon = 80, d1.hairSwing = 45;
  k.dash = reg("dash", d1);
  for (int i = 0; i < 2; ++i) {
    Pose t = Tuck(cr, 90.0f + i * 180.0f, -9);
    t.noBody = true;
    (i == 0 ? k.roll0 : k.roll1) = reg("roll" + std::to_string(i), t);
  }
  // The guard cancel's cut has a picture of its own: cells of the normal attacks may be chain
  // cells, which no other animation should show.
  Pose counter = sb;
  counter.hitReach += 2;
  k.counter = reg("counter", counter);
  Pose tg = jp;
  tg.torso = 20, tg.legF = Ang(40, 30), tg.footF = 999, tg.legB = Ang(100, 10), tg.hairSwing = -40;
  k.tagDive = reg("tagDive", tg);

  // Generic special poses, to be copied and pinned by each fighter.
  k.castWind = st;
  k.castWind.torso = -6, k.castWind.hipX = -2, k.castWind.armF = Ang(-100, -130), k.castWind.armB = Reach(7, 3), k.castWind.weapon = -130;
  k.cast = st;
  k.cast.torso = 20, k.cast.hipX = 2, k.cast.legF = At(11, 0), k.cast.legB = At(-8, 0), k.cast.armF = Ang(95, 90), k.cast.weapon = 90;
  k.cast.armB = armed ? Ang(-50, -30) : Ang(90, 85), k.cast.face = 1, k.cast.hairSwing = 20;
  k.riseLow = cr;
  k.riseLow.hipY = -11, k.riseLow.torso = 28, k.riseLow.armF = Ang(20, 40), k.riseLow.weapon = 35;
  k.riseHigh = st;
  k.riseHigh.hipY = -25, k.riseHigh.torso = -4, k.riseHigh.legF = Ang(70, 10), k.riseHigh.legB = Ang(-5, 0), k.riseHigh.footB = 999;
  k.riseHigh.armF = Ang(170, 175), k.riseHigh.weapon = 178, k.riseHigh.armB = Ang(-40, -20), k.riseHigh.face = 1;
  k.riseHigh.hit = armed ? Part::Weapon : Part::HandF, k.riseHigh.hairSwing = -35;
  k.rush = cr;
  k.rush.hipY = -14, k.rush.hipX = 2, k.rush.torso = 40, k.rush.head = -26, k.rush.legF = At(13, 0), k.rush.legB = At(-10, 0);
  k.rush.armF = Reach(15, 2), k.rush.weapon = 88, k.rush.armB = Ang(-80, -70), k.rush.hit = armed ? Part::Weapon : Part::HandF;
  k.rush.face = 1, k.rush.hairSwing = 50;
  k.dive = jp;
  k.dive.torso = 50, k.dive.head = -40, k.dive.armF = Ang(60, 50), k.dive.weapon = 45, k.dive.legF = Ang(-10, -40);
  k.dive.legB = Ang(-30, -60), k.dive.footF = k.dive.footB = 999, k.dive.hit = armed ? Part::Weapon : Part::HandF, k.dive.face = 1;
  if (!armed) k.dive = jp, k.dive.torso = 30, k.dive.legF = Ang(40, 40), k.dive.footF = 999, k.dive.hit = Part::FootF, k.dive.face = 1;
  k.superPose = st;
  k.superPose.torso = 0, k.superPose.head = -10, k.superPose.armF = Ang(175, 178), k.superPose.weapon = 180;
  k.superPose.armB = Ang(-20, 10), k.superPose.hairSwing = -20;
  k.flurry1 = sa, k.flurry1.hitReach = 2;
  k.flurry2 = sb, k.flurry2.hitReach = 2;
  k.grab = st;
  k.grab.torso = 18, k.grab.armF = Reach(12, 2), k.grab.armB = Reach(11, 3), k.grab.hit = Part::HandF, k.grab.face = 1;
  k.grab.noWeapon = true;
  k.float_ = jp;
  k.float_.legF = Ang(20, 0), k.float_.legB = Ang(-5, -10), k.float_.armF = Ang(110, 120), k.float_.armB = Ang(-110, -120);
  k.spin = st;
  k.spin.torso = 0, k.spin.armF = Ang(90, 90), k.spin.armB = Ang(-90, -90), k.spin.weapon = 90, k.spin.hit = Part::Body;
  k.spin.face = 1, k.spin.hairSwing = 60;
  return k;
}

void ReactionLooks(FighterSpec& f, Kit& k, const Pose& air, const Pose& lying, const Pose& shocked) {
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
  f.Anim(1, "crouch", {K(k.crouch, 1).Cmd(), K(k.crouch, 1).Cmd()}, false);
  f.Anim(2, "walk forward", Cycle({k.walk[0], k.walk[1], k.walk[2], k.walk[3]}, 7, 1, 16, true, true), false);
  f.Anim(3, "walk backward", Cycle({k.walk[3], k.walk[2], k.walk[1], k.walk[0]}, 7, 1, -14, true, true), false);
  JumpAnims(f, {{k.jumpStart, 3}, {k.jumpRise, 11}, {k.jumpPeak, 12}, {k.jumpFall, 16}},
            {{k.jumpStart, 3}, {k.jumpRise, 9}, {k.jumpPeak, 14}, {k.jumpFall, 16}},
            {{k.jumpStart, 3}, {k.jumpRise, 9}, {k.jumpPeak, 14}, {k.jumpFall, 16}});
  f.Anim(7, "guard", {K(k.guardStand, 1), K(k.guardStand, 10).Move(-9).Exp()}, false);
  f.Anim(8, "guard crouching", {K(k.guardCrouch, 1), K(k.guardCrouch, 10).Move(-9).Exp()}, false);
  f.Anim(9, "hit", {K(k.hit, 3).Move(-3).Exp(), K(k.hitHard, 9).Move(-5).Exp(), K(k.hit, 4), K(k.stand, 2)});
  f.Anim(10, "landing", {K(k.landing, 5)});
  ArcSpec a;
  a.v0 = 3.2f, a.gravity = 0.32f, a.maxFall = 6, a.dxPerTick = -1.2f;
  f.Anim(11, "launched", Ballistic({{k.airBack, 10}, {k.airSpin, 40}}, a));
  a.v0 = 4.5f, a.dxPerTick = -1.5f;
  f.Anim(12, "knocked out", Ballistic({{k.airBack, 6}, {k.airSpin, 50}}, a));
  a.v0 = 3.6f, a.dxPerTick = -1.3f;
  f.Anim(13, "thrown back", Ballistic({{k.airBack, 8}, {k.airSpin, 42}}, a));
  a.v0 = 4.2f, a.dxPerTick = -1.8f;
  f.Anim(15, "knocked down", Ballistic({{k.airBack, 5}, {k.airSpin, 52}}, a));
  a.v0 = 5.2f, a.dxPerTick = -2.2f;
  f.Anim(38, "blown away", Ballistic({{k.airSpin, 8}, {k.airBack, 6}, {k.airSpin, 48}}, a));
  a.v0 = 4.8f, a.dxPerTick = -2.0f;
  f.Anim(52, "forced down", Ballistic({{k.airBack, 4}, {k.airSpin, 54}}, a));
  a.v0 = 3.8f, a.dxPerTick = -1.2f;
  f.Anim(39, "burning", Ballistic({{k.burnAir, 56}}, a));
  std::vector<Phase> sh;
  for (int i = 0; i < 14; ++i) sh.push_back({i % 2 ? k.shockB : k.shockA, 4});
  f.Anim(42, "electrified", Ballistic(sh, a));
  f.Anim(14, "bounce", {K(k.lying, 12).Exp(), K(k.getUp, 8), K(k.crouch, 6)});
  f.Anim(37, "down", {K(k.lying, 26).Exp(), K(k.getUp, 8), K(k.crouch, 6)});
  f.Anim(40, "burnt down", {K(k.burnLie, 20).Exp(), K(k.lying, 10), K(k.getUp, 8), K(k.crouch, 6)});
  std::vector<Key> el;
  for (int i = 0; i < 6; ++i) el.push_back(K(i % 2 ? k.shockLieB : k.shockLieA, 3).Exp());
  Append(el, {K(k.lying, 10), K(k.getUp, 8), K(k.crouch, 6)});
  f.Anim(43, "electrified down", el);
  f.Anim(45, "knocked out down", {K(k.lying, 8).Exp(), K(k.lying, 2000)});
  f.Anim(16, "guard cancel", {K(k.crouch, 3).Inv(), K(k.counter, 8).Hit(8, 2, 2, 4).Inv().Snd(3), K(k.stand, 10)});
  // Standing A: stretched to the frame count a voice cue needs.
  std::vector<Key> sa{K(k.stA1, 3).Cmd(), K(k.stA, 3).Hit(5, 1, 3).Cmd().Snd(3), K(k.stA1, 6).Cmd()};
  if (opt.standAFrames > 0) {
    sa = {K(k.stA1, 3).Cmd().Exp(), K(k.stA, 3).Hit(5, 1, 3).Cmd().Snd(3).Exp(), K(k.stA1, std::max(6, opt.standAFrames - 6)).Cmd().Exp()};
  }
  f.Anim(17, "standing A", sa);
  f.Anim(18, "standing B", {K(k.stB1, 5).Cmd(), K(k.stB, 4).Hit(10, 1, 3, 3).Cmd().Snd(4), K(k.stB1, 12)});
  f.Anim(19, "crouching A", {K(k.crouch, 2).Cmd(), K(k.crA, 3).Hit(4, 1, 3).Cmd().Snd(3), K(k.crouch, 5).Cmd()});
  f.Anim(20, "crouching B", {K(k.crB1, 4).Cmd(), K(k.crB, 4).Hit(8, 1, 3, 3).Cmd().Snd(4), K(k.crB1, 11)});
  std::vector<Key> fa{K(k.fA1, 4).Move(3).Exp().Cmd(), K(k.fA, 4).Move(6).Exp().Hit(10, 1, 3, 3).Cmd().Snd(3), K(k.fA2, 11).Cmd()};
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
  for (int anim : {46, 47})
    for (FrameRec& fr : f.body.anims[size_t(anim)].frames) fr.invincible = 1;
  f.Anim(48, "guard in the air", {K(k.guardAir, 12).Exp()});
  ArcSpec g;
  g.v0 = 0.5f, g.gravity = 0.3f, g.maxFall = 6, g.dxPerTick = -1.0f;
  f.Anim(49, "guard in the air, pushed", Ballistic({{k.guardAir, 10}, {k.jumpFall, 36}}, g));
  f.Anim(50, "dash", {K(k.dash, 16).Cmd()});
  if (opt.partner) {
    f.Anim(53, "tag in", {K(k.tagDive, 30).Move(96, 132).Exp(), K(k.landing, 6)});
    f.Anim(54, "tag out", Cycle({k.dash, k.walk[1]}, 4, 5, -200, true, false));
  }
}

std::vector<Key> ThrowKeys(int wind, int release, int recover, int releaseTicks) {
  return {K(wind, 8), K(release, releaseTicks).Snd(8), K(recover, 14).Move(2).Exp()};
}

std::vector<Key> RisingKeys(int low, int up, int fall, int damage, int height) {
  return {K(low, 3).Inv(), K(up, 6).Move(3, -height).Exp().Hit(damage, 2, 2, 3).Inv().Snd(4), K(fall, 30).Move(0, height + 24).Exp()};
}

std::vector<Key> RushKeys(int wind, const std::vector<int>& strike, int recover, int distance, int damage) {
  std::vector<Key> k{K(wind, 5)};
  int n = int(strike.size());
  for (int i = 0; i < n; ++i)
    k.push_back(K(strike[size_t(i)], 4).Move(distance / n).Exp().Hit(i + 1 == n ? damage : damage / 2, i + 1 == n ? 2 : 1, 3).Snd(i ? 0 : 10));
  k.push_back(K(recover, 12));
  return k;
}

std::vector<Key> DiveKeys(int wind, int dive, int damage, int forward) {
  return {K(wind, 4).Move(0, -3).Exp(), K(dive, 34).Move(forward, 136).Exp().Hit(damage, 2, 2).Snd(10)};
}

void WalkAnims(FighterSpec& f, const std::vector<int>& cells, int ticksForward, int forward, int ticksBack, int backward) {
  f.Anim(2, "walk forward", Cycle(cells, ticksForward, 1, forward, true, true), false);
  f.Anim(3, "walk backward", Cycle(std::vector<int>(cells.rbegin(), cells.rend()), ticksBack, 1, backward, true, true), false);
}

void JumpArcs(FighterSpec& f, const std::vector<Phase>& phases, ArcSpec arc, float forward, float backward) {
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
  pic.originX = float(img.w >> 1) - float(ax);
  pic.originY = float(img.h >> 1) - float(ay);
  f.effect.packer.Add(cell, pic, true);
  CellRec& c = f.effect.data.cells[size_t(cell)];
  c.attack = BoxFromPlay(attack);
  c.body = BoxFromPlay(body);
  c.name = "effect";
}

void EffectCells(FighterSpec& f, int first, int frames, const EffectLook& look, int size, int ax, int ay, bool attack) {
  for (int i = 0; i < frames; ++i) {
    float t = frames > 1 ? float(i) / frames : 0;
    Img img;
    switch (look.kind) {
      case 1: img = Crescent(size * 3 / 4, size, look.core, look.edge, t); break;
      case 2: img = Spark(size, 6, 0.3f, look.core, look.edge, t * 1.2f, uint32_t(first * 7 + i)); break;
      case 3: img = Flame(size * 2 / 3, size, t, uint32_t(first + i)); break;
      case 4: img = Shard(size, size / 2, look.core, look.edge); break;
      case 5: img = Bolt(size, size / 2, uint32_t(first * 13 + i), look.core, look.edge); break;
      case 6: img = Ring(size, size * (0.2f + 0.25f * t), size * 0.12f, look.core, look.edge); break;
      case 7: {
        img = Img(size / 2, size * 2, Col(0, 0, 0, 1));
        FillShaded(img, One(RectC(2, 0, size / 2 - 4, size * 2)), [&](float x, float y) {
          float k = 1 - std::fabs(x - size / 4.0f) / (size / 4.0f);
          return Mix(Scale(look.edge, 0.7f), Mix(look.core, Hex(0xFFFFFF), 0.4f), k * (0.6f + 0.4f * std::sin(y * 0.3f + t * 6)));
        });
        break;
      }
      case 8: {
        img = Img(size, size);
        Contour rock = SmoothClosed({{size * 0.2f, size * 0.3f}, {size * 0.6f, size * 0.05f}, {size * 0.95f, size * 0.4f},
                                     {size * 0.8f, size * 0.9f}, {size * 0.3f, size * 0.95f}, {size * 0.05f, size * 0.6f}}, 2);
        FillShaded(img, One(rock), [&](float x, float y) { return Mix(look.core, look.edge, Clamp01((x + y) / (size * 2.0f))); });
        HardenAlpha(img, 0.5f);
        break;
      }
      default: img = Orb(size, look.core, look.edge, t); break;
    }
    CellPicture pic;
    pic.variants = {look.kind == 8 ? img : Keyed(img)};
    pic.originX = float(img.w >> 1) - ax;
    pic.originY = float(img.h >> 1) - ay;
    f.effect.packer.Add(first + i, pic, true);
    CellRec& c = f.effect.data.cells[size_t(first + i)];
    int hw = std::max(2, img.w / 2 - 2), hh = std::max(2, img.h / 2 - 2);
    PlayBox box = PlayBox::Of(ax - hw, ay - hh, ax + hw, ay + hh);
    if (attack) c.attack = BoxFromPlay(box);
    c.body = BoxFromPlay(box);
    c.name = "effect";
  }
}

void EffectAnim(FighterSpec& f, int anim, const std::string& name, int first, int frames, int ticks, int dx, int dy, int damage,
                int ground, int air) {
  std::vector<Key> k{K(first, 1)};
  for (int t = 0; t < ticks; ++t) k.push_back(K(first + (t / 3) % std::max(1, frames), 1).Move(dx, dy).Hit(damage, ground, air, 2).Exp());
  f.effect.data.anims[size_t(anim)] = AnimRec{name, BuildFrames(k, false)};
}

ReactionPoses ReactionsFrom(const Pose& st, const Pose& cr, float recoil) {
  ReactionPoses r;
  r.hit = st;
  r.hit.torso = -14 * recoil, r.hit.head = -14, r.hit.hipX = -2 * recoil, r.hit.face = 2, r.hit.armF = Ang(40, 70);
  r.hit.armB = Ang(-40, -20), r.hit.weapon = 70, r.hit.hairSwing = 25;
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
  r.getUp = cr;
  r.getUp.hipY = -8, r.getUp.torso = 40, r.getUp.head = -10, r.getUp.legF = At(7, 0), r.getUp.legB = At(-6, -1);
  r.getUp.armF = Reach(6, 9), r.getUp.armB = Reach(4, 10), r.getUp.weapon = 60, r.getUp.noBody = true;
  return r;
}

ReactionCells ReactionCellsOf(FighterSpec& f, const ReactionPoses& p) {
  ReactionCells c;
  c.hit = f.Cell("hit", p.hit);
  c.hitHard = f.Cell("hit hard", p.hitHard);
  c.airBack = f.Cell("knocked back in the air", p.airBack);
  c.airSpin = f.Cell("spinning in the air", p.airSpin);
  c.airFall = f.Cell("falling", p.airFall);
  c.lying = f.Cell("lying", p.lying);
  c.getUp = f.Cell("getting up", p.getUp);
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
  const float lift = 1.0f / std::sqrt(weight), carry = 1.0f / weight;
  f.Anim(9, "hit", {K(c.hit, 3).Move(int(std::lround(-3 * carry))).Exp(), K(c.hitHard, 9).Move(int(std::lround(-5 * carry))).Exp(),
                    K(c.hit, 4), K(c.stand, 2)});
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
  for (int i = 0; i < 14; ++i) sh.push_back({i % 2 ? c.shockB : c.shockA, 4});
  f.Anim(42, "electrified", Ballistic(sh, arc(3.8f, -1.2f)));
  const int rise = int(std::lround(8 * weight));
  f.Anim(14, "bounce", {K(c.lying, 12).Exp(), K(c.getUp, rise), K(c.crouch, 6)});
  f.Anim(37, "down", {K(c.lying, 26).Exp(), K(c.getUp, rise), K(c.crouch, 6)});
  f.Anim(40, "burnt down", {K(c.burnLie, 20).Exp(), K(c.lying, 10), K(c.getUp, rise), K(c.crouch, 6)});
  std::vector<Key> el;
  for (int i = 0; i < 6; ++i) el.push_back(K(i % 2 ? c.shockLieB : c.shockLieA, 3).Exp());
  Append(el, {K(c.lying, 10), K(c.getUp, rise), K(c.crouch, 6)});
  f.Anim(43, "electrified down", el);
  f.Anim(45, "knocked out down", {K(c.lying, 8).Exp(), K(c.lying, 2000)});
  ArcSpec g;
  g.v0 = 0.5f, g.gravity = 0.3f, g.maxFall = 6, g.dxPerTick = -1.0f * carry;
  f.Anim(49, "guard in the air, pushed", Ballistic({{c.guardAir, 10}, {c.jumpFall, 36}}, g));
}

std::vector<int> RollCells(FighterSpec& f, const Pose& crouch, float hipY) {
  std::vector<int> cells;
  for (int i = 0; i < 4; ++i) {
    float turn = 60.0f + i * 90.0f;
    Pose t = Tuck(crouch, turn, hipY - 20 * std::max(0.0f, -std::cos(Deg(turn))));
    t.head = 20, t.noBody = true;
    cells.push_back(f.Cell("roll " + std::to_string(i), t));
  }
  return cells;
}

std::vector<Key> RollKeys(const std::vector<int>& roll, int pictures, bool forward, int ticks, int dx, int crouch) {
  std::vector<int> order;
  for (int i = 0; i < pictures; ++i) order.push_back(roll[size_t(forward ? i % 4 : 3 - i % 4)]);
  std::vector<Key> k = Cycle(order, ticks, 1, dx, true, false);
  for (Key& key : k) key.invincible = true;
  k.push_back(K(crouch, ticks + 1));
  return k;
}

void EffectPicture(FighterSpec& f, int cell, const Img& img, int ax, int ay, const PlayBox& box, bool attack) {
  CellPicture pic;
  pic.variants = {img};
  pic.originX = float(img.w >> 1) - float(ax);
  pic.originY = float(img.h >> 1) - float(ay);
  f.effect.packer.Add(cell, pic, true);
  CellRec& c = f.effect.data.cells[size_t(cell)];
  c.attack = attack ? BoxFromPlay(box) : StoredBox{};
  c.body = BoxFromPlay(box);
  c.name = "effect";
}

}  // namespace content
