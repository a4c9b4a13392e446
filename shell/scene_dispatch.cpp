// The scene dispatcher: the work common to every game frame, then the current scene with the
// shared steps it needs; and the loading scene that starts and restarts the game.
#include <cstdio>

#include "actors/actor_table.h"
#include "actors/assets.h"
#include "actors/motion_data.h"
#include "battle/battle.h"
#include "engine/draw/draw.h"
#include "engine/sound/music.h"
#include "engine/sound/voices.h"
#include "input/input.h"
#include "net/net.h"
#include "platform/random.h"
#include "scenes/move_list.h"
#include "scenes/scenes.h"
#include "shell/dispatch.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/system.h"

int32_t SceneId = SceneLoading;
int32_t SceneStep = 0;
int32_t SceneFrame = 0;
int32_t SavedScene = 0;
int32_t PlayMode = 1;
int32_t StoryChapter = 0;

namespace {

bool IsFixedStepScene(int32_t scene) { return scene == SceneStory || scene == SceneFight || scene == SceneKnockOut; }

// What the screen was left showing, whichever scene the game came back from: a finished wipe
// would draw the title black, a map or story picture would lie under it (and stay loaded), a
// hide mask would hide it, a moved or zoomed camera would misplace it, and the knock-out's slow
// motion would go on slowing every fight after.
void ResetPresentation() {
  WipeProgress = 0.0f;
  WipeCellW = WipeCellH = 20;
  ViewZoom[0] = ViewZoom[1] = 0;
  ViewZoom[2] = kScreenWidth;
  ViewZoom[3] = kScreenHeight;
  if (MapPicture != 0) elDraw::ReleaseObject(MapPicture);
  MapPicture = 0;
  MapPictureShown = 0;
  if (StoryPicture != 0) elDraw::ReleaseObject(StoryPicture);
  StoryPicture = 0;
  StoryPictureShown = 0;
  StoryPictureFade = 0;
  HideMask = FreezeMask = 0;
  HideTimer = FreezeTimer = 0;
  CameraX = CameraY = 0;
  FramePeriod = ComputeFramePeriod(GameSettings.GameSpeed);
}

void LoadingScene() {
  // 1. A new random sequence for every start and return to the title.
  plat::SeedRandom(plat::TimeSeed());
  // 2. The vertical-blank wait follows the setting.
  if (GameSettings.VerticalSyncWait != 0) elDraw::VSyncWait = false;
  // 3.–7. A clear actor table, the roster with the unlock keys as they are now, and the pictures
  // and motion data of the title and menus.
  ClearActors();
  // The pictures a scene still held go before the common ones are loaded again.
  ResetPresentation();
  ScanAvailableAssets();
  LoadBattleSheets(AssetCollet, AssetCollet, AssetCollet, AssetCollet, kAssetFirstStage);
  LoadPortraits();
  LoadMotionSets(AssetCollet, AssetCollet, AssetCollet, AssetCollet, kAssetFirstStage);
  // 8.–10. The CD's tracks, the music files there are, and COLLET's voices in every column.
  ProbeCdTracks();
  CheckBgmFiles();
  LoadVoices(0, 0, 0, 0);
  // 11. The game-flow values back to their start.
  ResetGameFlow();
  LadderStage = 0;
  PlayMode = 1;
  ReleaseBgm();  // MusicState 0, with nothing of an earlier piece left loaded
  // 12. On to the title.
  SceneId = SceneTitle;
  SceneStep = 0;
  SceneFrame = 0;
}

}  // namespace

bool HandshakeValid() { return GameSettings.Password == LaunchToken; }

void UnloadMatchResources() {
  // Releases the scene-level pictures and sounds so that the loading scene can load everything
  // again: the sheets and portraits first, then the sounds.
  FreeBattleSheets();
  FreePortraits();
  ReleaseCommonEffects();
  ReleaseVoices();
  ReleaseJingles();
  ReleaseBgm();
}

void ResetGameFlow() {
  IdleFrames = 0;
  StoryMode = 0;
  StoryChapter = 0;
  ResetStoryState();
  RoundNumber = 0;
  Side1Wins = Side2Wins = 0;
  KnockOutBanner = RoundWinnerPortrait = WinnerBanner = 0;
  KnockOutHealth[0] = KnockOutHealth[1] = kFullHealth;
  ResultPortrait = QuotePanel = QuoteActor = 0;
  WinQuote = 62;
  MatchWinner = 1;
  for (int i = 0; i < 3; ++i) PausePanel[i] = ContinuePanel[i] = 0;
  for (int i = 0; i < 2; ++i) {
    PauseTarget[i] = ContinueTarget[i] = 0;
    PausedInput[i] = PlayerInput{};
  }
  PauseChoice = 1;
  ContinueChoice = 1;
  CloseMoveList();
}

void RunScene() {
  // 1. The WAV music's loop part follows its intro.
  BgmHandOver();
  // 2. Fixed-step pacing of the story, the fight and the knock-out.
  if (IsFixedStepScene(SceneId)) elSystem::WaitFrameStep();
  // 3. Both sides' devices.
  ReadPlayerInput(1, DeviceInput[0]);
  ReadPlayerInput(2, DeviceInput[1]);
  // 3a. A pad's pause and back buttons, as the pause and back keys.
  ReadPadMenuButtons();
  if (QuitState == 2) return;  // the back button ended the game on the title
  // 4. Any player's button A ends the demonstration fight and goes back to the title.
  if (PlayMode == 5 && SceneId == SceneFight &&
      (DeviceInput[0].ButtonA == ButtonDown || DeviceInput[1].ButtonA == ButtonDown)) {
    UnloadMatchResources();
    SceneId = SceneLoading;
    SceneStep = 0;
  }
  // 5. The scene.
  switch (SceneId) {
    case SceneLoading:
      if (!HandshakeValid()) {
        std::fprintf(stderr,
                     "Tarnel3: the settings file was not written by tarnelcfg; start the game from tarnelcfg, "
                     "which writes it.\n");
        elSystem::Quit();
        return;
      }
      LoadingScene();
      break;
    case SceneTitle:
      UpdateSideInputs();
      TitleScene();
      DrawScene();
      break;
    case SceneStory:
      HandshakeTimer = 0.0f;
      UpdateSideInputs();
      StoryScene();
      DrawScene();
      break;
    case SceneCharacterSelect:
      UpdateSideInputs();
      BattleStep();
      CharacterSelectScene();
      DrawScene();
      break;
    case SceneMatchStart:
      if (PlayMode == 3) AppMode = 2;
      SceneId = SceneMatchHandshake;
      NetStep = 1;
      break;
    case SceneMatchHandshake:
      NetMatchStep();
      break;
    case SceneMatchLoading:
      MatchLoadingScene();
      break;
    case SceneRoundInit:
      RoundInitScene();
      break;
    case SceneMap:
      BattleStep();
      MapScene();
      DrawScene();
      break;
    case SceneRoundCall:
      BattleStep();
      RoundCallScene();
      DrawScene();
      break;
    case SceneFight:
      if (NetMatchStep() == 1) RoundTimerTick();
      DrawScene();
      break;
    case SceneKnockOut:
      KnockOutScene();
      if (SceneId != SceneLoading) {
        BattleStep();
        ScrollCamera();
        DrawScene();
      }
      break;
    case SceneMatchResult:
      UpdateSideInputs();
      MatchResultScene();
      if (SceneId != SceneLoading) DrawScene();
      break;
    case ScenePause:
      UpdateSideInputs();
      PauseScene();
      if (SceneId != SceneLoading) DrawScene();
      break;
    case SceneContinue:
      UpdateSideInputs();
      ContinueScene();
      if (SceneId != SceneLoading) DrawScene();
      break;
    default:
      // No scene writes any other number; the frame stays empty until one does.
      break;
  }
}
