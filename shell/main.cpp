// The game program. It takes no options: everything it needs comes from the settings file that
// tarnelcfg writes. With TARNEL_RECORD set, the platform writes the session down as it is played.
#include "platform/session.h"
#include "shell/shell.h"

int main() {
  plat::session::StartRecordingFromEnvironment();
  int code = GameMain();
  plat::session::StopRecording();
  return code;
}
