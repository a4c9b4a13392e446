// Recordings and recorded tests as a person might hand-edit them: any bytes must be read without a
// fault, and a recording that reads must stand a replay that asks for its readings in any order.
#include <cstdint>
#include <string>

#include "platform/cdaudio.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/session.h"
#include "tools/replay/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  replay::Script script;
  std::string error;
  if (!replay::ParseScript(text, script, error) || script.kind != replay::Script::Kind::Recorded) return 0;
  static bool installed = false;
  if (!installed) {
    plat::headless::Install();
    installed = true;
  }
  plat::session::StartReplay(&script.recording);
  // The game's readings in an order taken from the input's own bytes.
  for (size_t i = 0; i < size && i < 4096 && !plat::session::ReplayEnded(); ++i) {
    plat::Event e;
    plat::PadReading p;
    char reply[16];
    switch (data[i] % 8) {
      case 0: plat::session::BeginPass(); break;
      case 1: plat::TimeMs(); break;
      case 2: plat::PollEvent(e); break;
      case 3: plat::ReadPad(data[i] / 8 % 3, p); break;
      case 4: plat::CursorOverClient(); break;
      case 5: plat::TimeSeed(); break;
      case 6: plat::SendCdCommand("status cdaudio mode", reply, sizeof reply); break;
      default: plat::session::ReplayDrift(); break;
    }
  }
  plat::session::StopReplay();
  return 0;
}
