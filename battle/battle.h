// The battle: the per-side fighter values, the per-frame battle step, the fighters' action states,
// contacts, damage and guard, and the effects the battle creates.
#pragma once

#include <cstdint>

// ---- FighterStats: per-side values, side 1 first -------------------------------------------------
extern int32_t ComboCount[2];
extern int32_t ComboTimer[2];
extern int32_t ComboShown[2];
extern int32_t ComboDisplayAge[2];  // frames since the combo display was last rebuilt
extern int32_t Health[2];           // 124 = full; the round is lost at 0
extern int32_t Power[2];
extern int32_t ContactCount[2];
extern int32_t Momentum[2];
extern int32_t LastY[2];

constexpr int32_t kFullHealth = 124;

// The side (0 for side 1, 1 for side 2) an actor of this kind belongs to: kinds 1, 3, 5, 7 are
// side 1's, every other kind side 2's.
inline int SideOfKind(uint32_t kind) { return (kind == 1 || kind == 3 || kind == 5 || kind == 7) ? 0 : 1; }
// The reserved (tag) slot of a fighter's side: 3 for side 1's kinds, 4 for side 2's.
inline uint32_t ReservedSlotOfKind(uint32_t kind) { return SideOfKind(kind) == 0 ? 3u : 4u; }

// The voice kind, said by the fighter in the slot from its side's voices (the side by its kind).
bool FighterVoice(uint32_t slot, int kind);

// ---- the battle step (battle_step.cpp) -----------------------------------------------------------------
// One frame of every actor and of the fighters' rules.
void BattleStep();
// The end-of-round test of the fight: a side at exactly 0 Health falls, or the clock ran out.
void CheckKnockOut();
// Every attacker candidate against every actor, layer by layer.
void ResolveContacts();
// The fighter being hit is drawn behind the other.
void RaiseLayerOfAttacker();
// A fighter in a hit reaction shakes while the hit-stop runs (not during a super's cut-in).
void HitShake(uint32_t slot);
// Landing dust when a fighter's Y comes back to 0.
void CheckLanding(uint32_t slot);
// The side's Momentum moves its fighter and wears off on the ground.
void ApplyMomentum(uint32_t slot);
// An attacker whose victim is pinned at the stage's edge is pushed back instead.
void EdgePushBack();
// Overlapping push boxes push the fighters apart.
void SeparateFighters();
// Alternates between −1 and +1 for every shaking fighter.
extern int8_t ShakeSign;

// ---- fighter control (fighter_control.cpp) -----------------------------------------------------------------
// The control step of a fighter in slot 1 or 2 (and of a main character tagging in from its
// reserved slot): HitReaction, SpecialMoveStep, GroundMove, DashStep, HighJump, GroundAttack,
// PowerModeStart, JumpStep, GuardStep, GuardCancel, PartnerSwitch, in that order.
void FighterControl(uint32_t slot, int32_t direction, int32_t buttonA, int32_t buttonB, int32_t buttonC);
// The ground movement step: crouch, walk forward or back, stand (the story's walk-in uses it too).
void GroundMove(uint32_t slot, int32_t direction, int32_t buttonA, int32_t buttonB);
// The hit-reaction step alone (partners run it every frame with no input).
void HitReaction(uint32_t slot, int32_t direction, int32_t buttonA, int32_t buttonB, int32_t buttonC);
// True when the opponent's fighter (or the fighter tagging in for it) attacks, or one of its
// projectiles is out.
bool FighterThreatened(uint32_t slot);
// Whether the move the opponent in this slot is making can be guarded in the air.
bool AirGuardable(uint32_t opponentSlot);

// ---- contacts, damage and guard (hits.cpp) -------------------------------------------------------------------
// The three words of a contact test: the matched vulnerability bit (0: none), victim, attacker.
void TestAttackContact(uint32_t attacker, uint32_t victim, uint32_t result[3]);
void TestGuardContact(uint32_t attacker, uint32_t victim, uint32_t result[3]);
// One attacker against one victim: guard, hit, damage, reaction, follow-ups and chains.
void Collide(uint32_t attacker, uint32_t victim);
void ComboUpdate(uint32_t victim);
void FirstHit(uint32_t attacker, uint32_t victim);
// A banner for side slot 1 or 2 with the given cell of the common sheet.
void Announce(uint32_t sideSlot, int32_t bannerCell);
void ComboAnnouncements();
void FlameParticles(uint32_t victim, int count);
void SparkParticle(uint32_t victim);
// -- hits.cpp: the character follow-ups of a blocked or landed attack, and the normal-attack chains
void GuardedFollowUp(uint32_t attacker, uint32_t victim);
void HitFollowUp(uint32_t attacker, uint32_t victim);
void ChainCancel(uint32_t attacker);
// --
// The first hit of the round has been made (its bonus is given once).
extern uint8_t FirstHitDone;
extern uint8_t ComboAnnounced[2];
// The contact tests of the edge push-back, kept apart from the actors' own.
extern uint32_t EdgeContact[2][3];

// ---- battle effects (effects.cpp) ---------------------------------------------------------------------------------
// A new common effect (asset COMMON, kind 10, sheet 11, set 6) in a free slot with the state,
// animation, position, layer and draw flags; VulnerableTo 0. 0 when the table is full.
uint32_t SpawnCommonEffect(uint32_t state, int32_t anim, int32_t x, int32_t y, uint32_t layer, uint32_t drawFlags);
// Plays common effect sound 1..11.
void PlayEffectSound(int number);
constexpr int kFallSound = 9;     // a knocked-down fighter lands
constexpr int kPowerUpSound = 11; // power mode starts
// Dust puffs at the feet of the actor in the slot.
void SpawnDust(uint32_t slot, int count, int spread);
// The super-move start of a fighter on its super's first frame, and the cut-in placement.
void SuperStart(uint32_t slot);
// The afterimages of a super move, and the ghosts of power mode (end of the battle step).
void SuperTrail();
void PowerGhosts();
// The combo counter of both sides (and the combo announcements).
void ComboDisplay();
// True while a super move's portrait cut-in is up (an actor in use in state 0x1000).
bool CutInRunning();
// The stage's camera values and its decorations.
void SetUpStage(int32_t stageAsset);

// ---- behaviour routines that RunActorBehaviour chooses by the actor's kind and asset ------------------------
void CharacterRoutine(uint32_t slot);  // a character's fighter routine (fighters and partners)
void PartnerHook(uint32_t slot);       // a character's extra step for its partner fighter
void PartnerExit(uint32_t slot);       // a partner fighter leaving the stage
void CharacterEffect(uint32_t slot);   // a character's effects and projectiles
void StageDecoration(uint32_t slot);   // a stage's animated decorations
void CommonEffect(uint32_t slot);      // sparks, dust, particles, banners and the display
// The voice cues of the actor in the slot, before its behaviour.
void VoiceCues(uint32_t slot);

// Every battle value back to program start.
void ResetBattleState();
