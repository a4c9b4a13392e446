// The match protocol: set-up exchange and per-frame input exchange. Local play passes straight
// through.
#include "battle/battle.h"
#include "input/input.h"
#include "net/net.h"
#include "scenes/scenes.h"
#include "shell/shell.h"

int32_t NetRole = 0;
int32_t MatchHandshakeState = 0;
float HandshakeTimer = 0.0f;

int MatchHandshake() {
  // The exchange between two machines is added with network play; every match is local until
  // then.
  if (SceneId == SceneMatchHandshake) SceneId = SceneMatchLoading;
  UpdateSideInputs();
  BattleStep();
  ScrollCamera();
  return 1;
}
