// Scene unit: loading the match's sheets, motion data, voices, jingles and common sounds.
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "engine/sound/music.h"
#include "engine/sound/sound.h"
#include "engine/sound/voices.h"
#include "scenes/scenes.h"
#include "shell/shell.h"

void MatchLoadingScene() {
  FreeBattleSheets();
  FreePortraits();
  ReleaseVoices();
  LoadBattleSheets(Side1Character, Side2Character, Side1Partner, Side2Partner, MatchStage);
  LoadMotionSets(Side1Character, Side2Character, Side1Partner, Side2Partner, MatchStage);
  LoadVoices(Side1Character, Side2Character, Side1Partner, Side2Partner);
  // The jingles of the previous match go first, so that a long session does not use up the
  // sound objects.
  ReleaseJingles();
  BattleJingle = elSound::LoadObject("bgm\\B_BATTLE.wav", 1);
  WinJingle = elSound::LoadObject("bgm\\WIN.wav", 1);
  LoadCommonEffects();
  SceneFrame = 0;
  SceneStep = 0;
  SceneId = SceneRoundInit;
}
