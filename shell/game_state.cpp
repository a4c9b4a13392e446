/*
 * Makes the whole game state resettable, hashable, traceable and readable or writable by name, for
 * replays and recorded tests. ResetGameState puts each global and table back to its program-start
 * value. GameStateHash then feeds the same globals and tables, in a fixed order, through the local
 * Hasher, so one changed value anywhere changes the 64-bit result. GameStateValue and GameStateSet
 * resolve a text name in the same way: first exact global names, then a head before the first dot
 * ("side1", "actor7", …) with a field after it. Both reach the actors through ActorTable, where
 * slots 1 and 2 are the two fighters.
 */
#include "shell/game_state.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "battle/battle.h"
#include "battle/characters.h"
#include "cpu/cpu.h"
#include "engine/sound/music.h"
#include "engine/sound/voices.h"
#include "input/commands.h"
#include "input/input.h"
#include "net/net.h"
#include "platform/random.h"
#include "scenes/move_list.h"
#include "scenes/scenes.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/system.h"

namespace {

// 64-bit FNV-1a, fed byte by byte. Results depend on the order of the calls, so reordering the
// hash steps below changes every recorded hash.
class Hasher {
 public:
  // Each byte is XORed in first and then multiplied by the FNV prime; the product wraps modulo
  // 2^64 as unsigned arithmetic does.
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
      h_ ^= p[i];
      h_ *= 0x100000001b3ull;
    }
  }
  // Hashes the object's bytes as they lie in memory. For an array this covers every element, which
  // is how whole tables are passed in below.
  template <class T>
  void Value(const T& v) {
    Bytes(&v, sizeof v);
  }
  // A null pointer adds only the byte 0, while an empty string adds the byte 1, so null and ""
  // hash differently. The text is followed by the marker, so "ab" and "a" followed by a marker for
  // "b" cannot run together.
  void Text(const char* s) {
    if (s) Bytes(s, std::strlen(s));
    Value(static_cast<uint8_t>(s ? 1 : 0));
  }
  uint64_t Result() const { return h_; }

 private:
  // The FNV-1a 64-bit offset basis; every hash starts from it.
  uint64_t h_ = 0xcbf29ce484222325ull;
};

// Feeds one actor field by field. Pointer fields count only by what they point to (the name text,
// the sheet handle, the caption text), so hashes agree across runs whose addresses differ.
void HashActor(Hasher& h, const Actor& a) {
  h.Text(a.AssetName);
  h.Value(a.Asset);
  h.Value(a.Kind);
  h.Value(a.State);
  h.Value(a.Frame);
  h.Value(a.Anim);
  h.Value(a.Cell);
  h.Value(a.FrameTimer);
  h.Value(a.X);
  h.Value(a.Y);
  h.Value(a.Quad);
  h.Value(a.SourceRect);
  h.Value(a.SourceShiftX);
  h.Value(a.SourceShiftY);
  h.Value(a.Facing);
  h.Value(a.VulnerableTo);
  h.Value(a.JumpKind);
  h.Value(a.JumpFrame);
  h.Value(a.AirAttackDone);
  h.Value(a.GuardFlag);
  h.Value(a.PrevCell);
  h.Value(a.HitLanded);
  h.Value(a.GuardLanded);
  h.Value(a.Self);
  h.Value(a.MotionSetId);
  h.Value(a.SheetBase);
  h.Value(a.DrawLayer);
  h.Value(a.Age);
  h.Value(a.PowerMode);
  h.Value(a.AttackContact);
  h.Value(a.GuardContact);
  h.Value(a.DrawFlags);
  h.Value(a.StretchW);
  h.Value(a.StretchH);
  h.Value(a.OpacityR);
  h.Value(a.OpacityG);
  h.Value(a.OpacityB);
  h.Value(a.Owner);
  h.Value(a.VelX);
  h.Value(a.VelY);
  // The sheet an explicit-rectangle copy refers to counts by its handle, not by its address.
  h.Value(a.SheetRef ? *a.SheetRef : -1);
  h.Value(a.TextX);
  h.Value(a.TextY);
  h.Text(a.Text);
  h.Value(a.TextFont);
  h.Value(a.TextSize);
  h.Value(a.TextColour);
}

// Covers only the direction and the three buttons of one input record.
void HashInput(Hasher& h, const PlayerInput& in) {
  h.Value(in.Direction);
  h.Value(in.ButtonA);
  h.Value(in.ButtonB);
  h.Value(in.ButtonC);
}

// Label for the trace: "-" for a free slot whatever name it still holds, "?" for a used slot with
// no asset name.
const char* AssetLabel(const Actor& a) {
  if (a.Kind == KindFree) return "-";
  return a.AssetName ? a.AssetName : "?";
}

// Readable actor fields by name. The table copies all 27 values into int64 on each call and then
// scans them in order. An unknown name returns false and leaves v as it was.
bool ActorField(const Actor& a, const std::string& f, int64_t& v) {
  struct Field {
    const char* name;
    int64_t value;
  };
  const Field fields[] = {
      {"X", a.X},
      {"Y", a.Y},
      {"State", a.State},
      {"Anim", a.Anim},
      {"Frame", a.Frame},
      {"Cell", a.Cell},
      {"FrameTimer", a.FrameTimer},
      {"Facing", a.Facing},
      {"Kind", a.Kind},
      {"Asset", a.Asset},
      {"GuardFlag", a.GuardFlag},
      {"AirAttackDone", a.AirAttackDone},
      {"JumpKind", a.JumpKind},
      {"JumpFrame", a.JumpFrame},
      {"PowerMode", a.PowerMode},
      {"DrawLayer", a.DrawLayer},
      {"DrawFlags", a.DrawFlags},
      {"VulnerableTo", a.VulnerableTo},
      {"Age", a.Age},
      {"Owner", a.Owner},
      {"VelX", a.VelX},
      {"VelY", a.VelY},
      {"HitLanded", a.HitLanded},
      {"GuardLanded", a.GuardLanded},
      {"MotionSetId", a.MotionSetId},
      {"TextX", a.TextX},
      {"TextY", a.TextY},
  };
  for (const Field& field : fields) {
    if (f == field.name) {
      v = field.value;
      return true;
    }
  }
  return false;
}

// Reads one of the four input fields. Any other name returns false and leaves v untouched.
bool InputField(const PlayerInput& in, const std::string& f, int64_t& v) {
  if (f == "Direction") v = in.Direction;
  else if (f == "ButtonA") v = in.ButtonA;
  else if (f == "ButtonB") v = in.ButtonB;
  else if (f == "ButtonC") v = in.ButtonC;
  else return false;
  return true;
}

// side is 0 or 1. The voice tables are indexed by actor slot, hence side + 1. "Stock" is derived
// from Power through PowerStock rather than stored. A name that is not a side value falls through
// to the fighter's actor.
bool SideField(int side, const std::string& f, int64_t& v) {
  if (f == "Health") v = Health[side];
  else if (f == "Power") v = Power[side];
  else if (f == "Stock") v = PowerStock(Power[side]);
  else if (f == "ComboCount") v = ComboCount[side];
  else if (f == "ComboTimer") v = ComboTimer[side];
  else if (f == "ComboShown") v = ComboShown[side];
  else if (f == "ContactCount") v = ContactCount[side];
  else if (f == "Momentum") v = Momentum[side];
  else if (f == "Voice") v = ActorLastVoice[side + 1];
  else if (f == "VoicePlayed") v = ActorVoicePlayed[side + 1];
  else if (f == "DamageTrail") v = DamageTrail[side];
  else if (f == "ComboDisplayAge") v = ComboDisplayAge[side];
  else return ActorField(ActorTable[side + 1], f, v);
  return true;
}

// A value a recorded test may set: a signed or an unsigned field.
struct Ref {
  // Exactly one of the two pointers is set for a settable field, and neither is set for an unknown
  // one; the signedness picks the clamping in GameStateSet.
  int32_t* s = nullptr;
  uint32_t* u = nullptr;
  bool Valid() const { return s || u; }
};

// Only these ten actor fields can be written. Any other name, including the empty field of a name
// with no dot, yields an invalid Ref.
Ref ActorRef(Actor& a, const std::string& f) {
  Ref r;
  if (f == "X") r.s = &a.X;
  else if (f == "Y") r.s = &a.Y;
  else if (f == "State") r.u = &a.State;
  else if (f == "Frame") r.s = &a.Frame;
  else if (f == "FrameTimer") r.s = &a.FrameTimer;
  else if (f == "Facing") r.u = &a.Facing;
  else if (f == "GuardFlag") r.u = &a.GuardFlag;
  else if (f == "AirAttackDone") r.u = &a.AirAttackDone;
  else if (f == "PowerMode") r.u = &a.PowerMode;
  else if (f == "Age") r.s = &a.Age;
  return r;
}

// Side values are tried first, then the fighter's actor slot side + 1; "side2.Health" reaches
// Health[1].
Ref SideRef(int side, const std::string& f) {
  Ref r;
  if (f == "Health") r.s = &Health[side];
  else if (f == "Power") r.s = &Power[side];
  else if (f == "ContactCount") r.s = &ContactCount[side];
  else if (f == "Momentum") r.s = &Momentum[side];
  else if (f == "ComboCount") r.s = &ComboCount[side];
  else return ActorRef(ActorTable[side + 1], f);
  return r;
}

// Splits at the first dot. "side2.X" gives head "side2" and side index '2' - '1' = 1.
// "actor12.Age" gives slot 12, which must lie below kActorCount. A name with no dot keeps the
// whole name as its head, so only the four bare globals below can match it.
Ref SettableRef(const std::string& name) {
  size_t dot = name.find('.');
  std::string head = name.substr(0, dot), field = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (head == "side1" || head == "side2") return SideRef(head[4] - '1', field);
  if (head.compare(0, 5, "actor") == 0 && head.size() > 5) {
    int64_t slot;
    if (!ParseStateNumber(head.substr(5), slot) || slot < 0 || slot >= kActorCount) return Ref{};
    return ActorRef(ActorTable[slot], field);
  }
  Ref r;
  if (name == "RoundTimer") r.s = &RoundTimer;
  else if (name == "CameraX") r.s = &CameraX;
  else if (name == "CameraY") r.s = &CameraY;
  else if (name == "CpuMode") r.s = &CpuMode;
  return r;
}

// count(F=V,F=V…): the actors whose fields all have those values.
bool CountActors(const std::string& spec, int64_t& v) {
  struct Test {
    std::string field;
    int64_t value;
  };
  std::vector<Test> tests;
  size_t start = 0;
  while (start <= spec.size()) {
    size_t comma = spec.find(',', start);
    if (comma == std::string::npos) comma = spec.size();
    std::string term = spec.substr(start, comma - start);
    size_t eq = term.find('=');
    Test t;
    if (eq == std::string::npos || !ParseStateNumber(term.substr(eq + 1), t.value)) return false;
    t.field = term.substr(0, eq);
    int64_t probe;
    if (!ActorField(ActorTable[0], t.field, probe)) return false;
    tests.push_back(t);
    start = comma + 1;
  }
  // Every slot of ActorTable is tested, free ones included; a slot counts only when all of its
  // terms match.
  v = 0;
  for (const Actor& a : ActorTable) {
    bool all = true;
    for (const Test& t : tests) {
      int64_t f = 0;
      ActorField(a, t.field, f);
      if (f != t.value) all = false;
    }
    if (all) ++v;
  }
  return true;
}

}  // namespace

// Base 0 lets strtoll choose the base: "0x1F" is read as 31, and a leading 0 means octal, so "010"
// is 8. Leading spaces are skipped by strtoll, but any character left after the number makes the
// parse fail.
bool ParseStateNumber(const std::string& s, int64_t& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  long long n = std::strtoll(s.c_str(), &end, 0);
  if (*end) return false;
  v = n;
  return true;
}

// The order follows the subsystems: shell, settings, waits, timing, random seed, input, actors,
// battle, CPU, network, music, screen, title and flow. Each subsystem's own reset runs before the
// values that are set directly below it.
void ResetGameState() {
  ResetShellState();
  GameSettings = GameSettingsRecord{};
  elSystem::ResetWaits();
  FramePeriod = 17;
  // A fixed seed, so every run after a reset draws the same random sequence.
  plat::SeedRandom(1);
  ResetInputState();
  ResetCommandHistories();
  // At program start every field of every actor is zero, including the ones a reset keeps (the
  // previous cell, the contact bits).
  for (Actor& a : ActorTable) a = Actor{};
  // ClearActors runs on slots that have just been zeroed, so any field it leaves alone starts at
  // zero.
  ClearActors();
  FreezeMask = 0;
  FreezeTimer = 0;
  HideMask = 0;
  HideTimer = 0;
  ResetBattleState();
  for (int32_t& v : ActorLastVoice) v = 0;
  for (int32_t& v : ActorVoicePlayed) v = 0;
  ResetNothfeirBursts();
  Side1Character = Side2Character = AssetCollet;
  Side1Partner = Side2Partner = AssetCollet;
  MatchStage = kAssetFirstStage;
  LadderStage = 0;
  ResetCpuState();
  ResetNetState();
  SelectPhase = 0;
  Side1Confirmed = Side2Confirmed = 0;
  // Music: nothing loaded, nothing playing (the objects themselves go with the sound engine).
  MusicState = 0;
  BgmTrack = BgmIntro = BgmLoop = BgmIntroTime = 0;
  BgmIntroObject = BgmLoopObject = -1;
  BattleJingle = WinJingle = -1;
  CdActive = false;
  CdFirst = CdLast = 0;
  CdRepeat = false;
  // The battle screen and the rounds.
  CameraX = CameraY = 0;
  ParallaxShiftX = ParallaxShiftY = CameraShiftY = 0;
  // The view rectangle starts as the full screen, from (0, 0) to kScreenWidth by kScreenHeight.
  ViewZoom[0] = ViewZoom[1] = 0;
  ViewZoom[2] = kScreenWidth;
  ViewZoom[3] = kScreenHeight;
  DamageTrail[0] = DamageTrail[1] = kFullHealth;
  RoundTimer = 99;
  MapPictureShown = StoryPictureShown = 0;
  MapPicture = StoryPicture = 0;
  StoryPictureFade = 0;
  WipeCellW = WipeCellH = 20;
  WipeProgress = 0.0f;
  ZoomOrigin[0] = 200;
  ZoomOrigin[1] = 100;
  RoundNumber = Side1Wins = Side2Wins = 0;
  ScreenEffects = 1;
  StoryMode = 0;
  for (int side = 0; side < 2; ++side) CameraPreviousX[side] = CameraPreviousY[side] = 0;
  for (double& z : MapZoom) z = 0.0;
  for (uint32_t& p : MapPlates) p = 0;
  for (uint32_t& b : RoundBanners) b = 0;
  RoundBannerTarget[0] = RoundBannerTarget[1] = 0;
  // ---- the title and the selection ----
  TitleCursor = TitleOpponent = 1;
  SpiralRadius = 10.0;
  TitleCounter = IdleFrames = 0;
  BlinkPhase = FlickerFrame = 0;
  FlickerOn = 0;
  FlickerPeriod = 0;
  FlickerPeriodChosen = 0;
  for (int k = 0; k < kTitleParticles; ++k) SpinX[k] = SpinY[k] = 0.0;
  SavedSide1Character = SavedSide2Character = AssetCollet;
  ModeSlide = 0.0;
  SelectPlayMode = 1;
  // Nothing is loaded at program start: the selection's portraits count in the hash by the
  // handles they show, which a run must find as the program's start leaves them.
  for (int32_t& sheet : SheetTable) sheet = 0;
  for (int32_t& portrait : PortraitTable) portrait = 0;
  SheetsLoaded = PortraitsLoaded = 0;
  // ---- end of the title and the selection ----
  // ---- the knock-out, the match result, the pause and the continue screen ----
  ResetGameFlow();
  // ---- end of the knock-out, the match result, the pause and the continue screen ----
}

// Every value fed here can make two runs' hashes differ, and nothing else can. The order of the
// steps is part of the result, so inserting a value anywhere changes all hashes recorded before
// it.
uint64_t GameStateHash() {
  Hasher h;
  // The shell and the scene state.
  h.Value(SceneId);
  h.Value(SceneStep);
  h.Value(SceneFrame);
  h.Value(SavedScene);
  h.Value(PlayMode);
  h.Value(AppMode);
  h.Value(AppActive);
  h.Value(FullScreen);
  h.Value(QuitState);
  h.Value(FrameClock);
  h.Value(FrameDelta);
  h.Value(BlinkOn);
  h.Value(CursorShown);
  h.Value(MousePos.x);
  h.Value(MousePos.y);
  h.Value(LastKey);
  h.Value(InputBlocked);
  h.Value(FramePeriod);
  // Wait slots are numbered from 1 to kWaitSlots inclusive.
  for (int slot = 1; slot <= elSystem::kWaitSlots; ++slot) h.Value(elSystem::WaitDeadline(slot));
  h.Value(plat::RandomState());
  // Input and commands.
  for (int side = 0; side < 2; ++side) {
    HashInput(h, DeviceInput[side]);
    HashInput(h, SideInput[side]);
    h.Value(PadRest[side].X);
    h.Value(PadRest[side].Y);
  }
  h.Value(CommandHistory);
  // Actors and the battle.
  for (const Actor& a : ActorTable) HashActor(h, a);
  h.Value(FreezeMask);
  h.Value(FreezeTimer);
  h.Value(HideMask);
  h.Value(HideTimer);
  h.Value(ActorLastVoice);
  h.Value(ActorVoicePlayed);
  h.Value(NothfeirBurstCounters);
  h.Value(ComboCount);
  h.Value(ComboTimer);
  h.Value(ComboShown);
  h.Value(ComboDisplayAge);
  h.Value(Health);
  h.Value(Power);
  h.Value(ContactCount);
  h.Value(Momentum);
  h.Value(LastY);
  h.Value(ShakeSign);
  h.Value(FirstHitDone);
  h.Value(ComboAnnounced);
  h.Value(EdgeContact);
  // The match set-up and the flow between scenes.
  h.Value(Side1Character);
  h.Value(Side2Character);
  h.Value(Side1Partner);
  h.Value(Side2Partner);
  h.Value(MatchStage);
  h.Value(LadderStage);
  h.Value(AssetAvailable);
  h.Value(SelectPhase);
  h.Value(Side1Confirmed);
  h.Value(Side2Confirmed);
  h.Value(CpuMode);
  h.Value(CpuGuardCounter);
  h.Value(CpuFightStarts);
  // Network play: the session, the connection dialog and the match protocol.
  for (const NetProvider& p : ServiceProviderList) h.Value(p);
  for (const NetSession& s : SessionList) h.Value(s);
  h.Value(ServiceProviderCount);
  h.Value(SessionCount);
  h.Value(NetEntered);
  h.Value(LocalPlayerId);
  h.Value(PartnerAbsent);
  h.Value(NetRole);
  h.Value(NetBits);
  h.Value(NetSendSequence);
  h.Value(NetLastSequence);
  h.Value(ConnectPage);
  h.Value(ProviderCursor);
  h.Value(MenuCursor);
  h.Value(GameCursor);
  h.Value(ProviderPending);
  h.Value(MenuPending);
  h.Value(GamePending);
  h.Value(WaitPending);
  h.Value(ConnectDeadline);
  h.Value(MouseOverRow);
  // The three key sets are copied into an initializer list, and their five fields are hashed one
  // by one in a fixed order.
  for (const ConnectKeys& k : {ProviderKeys, MenuKeys, GameKeys}) {
    h.Value(k.enter);
    h.Value(k.escape);
    h.Value(k.up);
    h.Value(k.down);
    h.Value(k.mouse);
  }
  h.Value(WaitEscapeKey);
  h.Value(NetStep);
  h.Value(NetWaitFrames);
  h.Value(NetRoundAnswered);
  h.Value(NetSendBuffer);
  h.Value(NetReceiveBuffer);
  h.Value(HandshakeTimer);
  h.Value(NetRate);
  h.Value(NetMaxRate);
  h.Value(NetStatsDeadline);
  // The battle screen and the rounds.
  h.Value(CameraX);
  h.Value(CameraY);
  h.Value(ParallaxShiftX);
  h.Value(ParallaxShiftY);
  h.Value(CameraShiftY);
  h.Value(ViewZoom);
  h.Value(DamageTrail);
  h.Value(RoundTimer);
  h.Value(MapPictureShown);
  h.Value(StoryPictureShown);
  h.Value(StoryPictureFade);
  h.Value(WipeCellW);
  h.Value(WipeCellH);
  h.Value(WipeProgress);
  h.Value(ZoomOrigin);
  h.Value(RoundNumber);
  h.Value(Side1Wins);
  h.Value(Side2Wins);
  h.Value(ScreenEffects);
  h.Value(StoryMode);
  h.Value(CameraPreviousX);
  h.Value(CameraPreviousY);
  h.Value(MapZoom);
  h.Value(MapPlates);
  h.Value(RoundBanners);
  h.Value(RoundBannerTarget);
  // ---- the title and the selection ----
  h.Value(TitleCursor);
  h.Value(TitleOpponent);
  h.Value(SpiralRadius);
  h.Value(TitleCounter);
  h.Value(IdleFrames);
  h.Value(BlinkPhase);
  h.Value(FlickerFrame);
  h.Value(FlickerOn);
  h.Value(FlickerPeriod);
  h.Value(FlickerPeriodChosen);
  h.Value(SpinX);
  h.Value(SpinY);
  h.Value(SavedSide1Character);
  h.Value(SavedSide2Character);
  h.Value(ModeSlide);
  h.Value(SelectPlayMode);
  // ---- end of the title and the selection ----
  // ---- the knock-out, the match result, the pause and the continue screen ----
  h.Value(StoryChapter);
  h.Value(StoryLabels);
  h.Value(StoryShadows);
  h.Value(StoryBars);
  h.Value(StoryFadeCarry);
  h.Value(CreditLabel);
  h.Value(KnockOutBanner);
  h.Value(RoundWinnerPortrait);
  h.Value(WinnerBanner);
  h.Value(KnockOutHealth);
  h.Value(ResultPortrait);
  h.Value(QuotePanel);
  h.Value(QuoteActor);
  h.Value(WinQuote);
  h.Value(MatchWinner);
  h.Value(PausePanel);
  h.Value(ContinuePanel);
  h.Value(PauseTarget);
  h.Value(ContinueTarget);
  h.Value(PauseChoice);
  h.Value(ContinueChoice);
  h.Value(MoveListStep);
  h.Value(MoveListSide);
  h.Value(MoveListPage);
  // Each paused input is hashed through HashInput, so it counts by its four fields only.
  for (const PlayerInput& in : PausedInput) HashInput(h, in);
  // ---- end of the knock-out, the match result, the pause and the continue screen ----
  // Music: which piece is where in its play.
  h.Value(MusicState);
  h.Value(BgmTrack);
  h.Value(BgmIntro);
  h.Value(BgmLoop);
  h.Value(CdActive);
  return h.Result();
}

// Builds the trace into 512 bytes. snprintf returns the length it wanted, so once the text is
// truncated n reaches the buffer size and the loop stops, which keeps buf + n inside the buffer.
// The fighters are actor slots 1 and 2, beside Health and Power of sides 0 and 1.
std::string GameStateTrace() {
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, "scene %d step %d", SceneId, SceneStep);
  for (int side = 0; side < 2 && n > 0 && n < static_cast<int>(sizeof buf); ++side) {
    const Actor& a = ActorTable[side + 1];
    n += std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n),
                       " | %s X %d Y %d State 0x%04X Anim %d Cell %d Health %d Power %d", AssetLabel(a), a.X, a.Y,
                       a.State, a.Anim, a.Cell, Health[side], Power[side]);
  }
  return buf;
}

bool GameStateSettable(const std::string& name) { return SettableRef(name).Valid(); }

// The value is first clamped to [INT32_MIN, UINT32_MAX] and then to the target's type. For
// example, 5000000000 stores INT32_MAX into a signed field and UINT32_MAX into an unsigned one. A
// negative value for an unsigned field keeps its 32-bit two's-complement pattern, so -1 becomes
// 0xFFFFFFFF. An unsettable name writes nothing and returns false.
bool GameStateSet(const std::string& name, int64_t value) {
  Ref r = SettableRef(name);
  int64_t v = value < INT32_MIN ? INT32_MIN : value > UINT32_MAX ? UINT32_MAX : value;
  if (r.s) *r.s = static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : v);
  else if (r.u) *r.u = static_cast<uint32_t>(v < 0 ? static_cast<uint32_t>(static_cast<int32_t>(v)) : v);
  return r.Valid();
}

// The table copies every listed global on each call. Exact names are matched before any prefix.
// WipeProgress is truncated toward zero, so 0.75 reads as 0.
bool GameStateValue(const std::string& name, int64_t& v) {
  struct Global {
    const char* name;
    int64_t value;
  };
  const Global globals[] = {
      {"SceneId", SceneId},       {"SceneStep", SceneStep},   {"SceneFrame", SceneFrame},
      {"SavedScene", SavedScene}, {"PlayMode", PlayMode},     {"AppMode", AppMode},
      {"QuitState", QuitState},   {"FreezeMask", FreezeMask}, {"FreezeTimer", FreezeTimer},
      {"HideMask", HideMask},     {"HideTimer", HideTimer},   {"Random", plat::RandomState()},
      {"LastKey", LastKey},       {"InputBlocked", InputBlocked},
      {"CameraX", CameraX},       {"CameraY", CameraY},       {"RoundTimer", RoundTimer},
      {"RoundNumber", RoundNumber}, {"Side1Wins", Side1Wins}, {"Side2Wins", Side2Wins},
      {"FirstHitDone", FirstHitDone}, {"WipeProgress", static_cast<int64_t>(WipeProgress)},
      {"CpuMode", CpuMode},       {"CpuGuardCounter", CpuGuardCounter},
      // ---- the title and the selection ----
      {"Side1Character", Side1Character}, {"Side2Character", Side2Character},
      {"Side1Partner", Side1Partner},     {"Side2Partner", Side2Partner},
      {"MatchStage", MatchStage},         {"ScreenEffects", ScreenEffects},
      {"StoryMode", StoryMode},           {"SelectPhase", SelectPhase},
      {"Side1Confirmed", Side1Confirmed}, {"Side2Confirmed", Side2Confirmed},
      {"TitleCursor", TitleCursor},       {"TitleOpponent", TitleOpponent},
      {"IdleFrames", IdleFrames},         {"TitleCounter", TitleCounter},
      {"FlickerFrame", FlickerFrame},     {"BlinkPhase", BlinkPhase},
      // ---- end of the title and the selection ----
      // ---- the knock-out, the match result, the pause and the continue screen ----
      {"FramePeriod", FramePeriod},   {"StoryChapter", StoryChapter}, {"MatchWinner", MatchWinner},
      {"WinQuote", WinQuote},         {"PauseChoice", PauseChoice},   {"ContinueChoice", ContinueChoice},
      {"MoveListStep", MoveListStep}, {"MoveListSide", MoveListSide}, {"MoveListPage", MoveListPage},
      {"KnockOutBanner", KnockOutBanner}, {"RoundWinnerPortrait", RoundWinnerPortrait},
      {"WinnerBanner", WinnerBanner}, {"ResultPortrait", ResultPortrait}, {"QuoteActor", QuoteActor},
      // ---- end of the knock-out, the match result, the pause and the continue screen ----
      {"StoryPictureShown", StoryPictureShown}, {"StoryPictureFade", StoryPictureFade},
      {"MusicState", MusicState},
      {"NetEntered", NetEntered},     {"PartnerAbsent", PartnerAbsent}, {"NetRole", NetRole},
      {"NetStep", NetStep},           {"NetWaitFrames", NetWaitFrames}, {"ConnectPage", ConnectPage},
      {"SessionCount", SessionCount}, {"KnockOutHealth1", KnockOutHealth[0]},
      {"KnockOutHealth2", KnockOutHealth[1]},
  };
  for (const Global& g : globals) {
    if (name == g.name) {
      v = g.value;
      return true;
    }
  }
  // Prefix names use the same split at the first dot as SettableRef, with side and input indices 0
  // and 1 taken from the digit.
  size_t dot = name.find('.');
  std::string head = name.substr(0, dot), field = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (head == "side1" || head == "side2") return SideField(head[4] - '1', field, v);
  if (head == "input1" || head == "input2") return InputField(SideInput[head[5] - '1'], field, v);
  if (head == "device1" || head == "device2") return InputField(DeviceInput[head[6] - '1'], field, v);
  // Only the exact names are accepted. The digit itself is the index, so CommandHistory[1] and [2]
  // are read, unlike the 0-based side tables.
  if ((name == "history1" || name == "history2")) {
    const char* h = CommandHistory[name[7] - '0'];
    v = 0;
    // Fewer than ten characters reads as 0. Otherwise the ten characters ending at kHistoryNewest
    // are read as decimal digits, oldest first: a history ending "6666622222" gives 6666622222,
    // which fits in int64.
    if (strnlen(h, kHistorySize - 1) < 10) return true;
    for (int i = kHistoryNewest - 9; i <= kHistoryNewest; ++i) v = v * 10 + (h[i] - '0');
    return true;
  }
  if (head.compare(0, 5, "actor") == 0 && head.size() > 5) {
    int64_t slot;
    if (!ParseStateNumber(head.substr(5), slot) || slot < 0 || slot >= kActorCount) return false;
    return ActorField(ActorTable[slot], field, v);
  }
  // availableN: whether asset N can be chosen (the roster and the unlock keys as last read).
  if (name.compare(0, 9, "available") == 0 && name.size() > 9) {
    int64_t asset;
    // N must lie below kAvailabilityCount; "available" followed by a non-number fails.
    if (!ParseStateNumber(name.substr(9), asset) || asset < 0 || asset >= kAvailabilityCount) return false;
    v = AssetAvailable[asset];
    return true;
  }
  // "count(Kind=1)" passes "Kind=1", dropping the six characters of "count(" and the closing
  // parenthesis.
  if (name.compare(0, 6, "count(") == 0 && name.back() == ')') return CountActors(name.substr(6, name.size() - 7), v);
  return false;
}
