// build/tools/fight A B STAGE [PARTNER_A PARTNER_B]: opens the game's window straight into a
// fight between two fighters on a stage (for example `fight COLLET DHAST FIELD_3`), two players on
// one machine under the settings file's control mode, without going through the menus. Rounds and
// the match result run as in the game, then the next match starts; Escape ends the tool.
// TARNEL_RECORD records the session as the game does.
#include <cstdio>
#include <string>
#include <vector>

#include "actors/assets.h"
#include "platform/files.h"
#include "platform/session.h"
#include "scenes/scenes.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "tools/replay/direct_fight.h"
#include "tools/replay/replay.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: fight FIGHTER FIGHTER STAGE [PARTNER PARTNER]\n"
               "  fighters: COLLET NOTHFEIR JOE GYRIL METCHEN ALDIS REIA FAULONA ICE DHAST Oldcollet\n"
               "  stages: FIELD_1 … FIELD_11\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) return Usage();
  // The fight is read like the header of a recorded test, so the names are the same.
  std::string header = std::string("fight ") + argv[1] + " " + argv[2] + " " + argv[3] + "\n";
  if (argc == 6) header += std::string("partners ") + argv[4] + " " + argv[5] + "\n";
  replay::Script script;
  std::string error;
  if (!replay::ParseScript(header, script, error)) {
    std::fprintf(stderr, "fight: %s\n", error.c_str());
    return Usage();
  }
  plat::SetContentRoot(plat::ProgramDirectory() + "../game/");
  // A recording of the session carries the fight, so that a replay starts it at the same passes.
  std::vector<std::string> recordHeader = {"fight " + std::string(argv[1]) + " " + argv[2] + " " + argv[3]};
  if (argc == 6) recordHeader.push_back(std::string("partners ") + argv[4] + " " + argv[5]);
  plat::session::StartRecordingFromEnvironment(recordHeader);
  if (!StartUp()) return 0;
  // The tool is started by hand, not by the launcher: it vouches for the settings itself.
  GameSettings.Password = LaunchToken;
  replay::DirectFight fight(script);
  while (MainLoopPass()) fight.AfterPass();
  plat::session::StopRecording();
  return 0;
}
