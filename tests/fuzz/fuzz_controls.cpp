// The players' keys file (controls.ini): any bytes give a map in which no key drives two actions
// and no side's pad button two of its actions, and whose text reads back as the same map.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/controls.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string ignored;
  plat::ControlMap m = plat::ParseControls(text, &ignored);
  for (int a = 0; a < plat::kKeyActions; ++a)
    if (plat::KeyConflict(m, a, m.key[a]) != -1) std::abort();
  for (int a = 0; a < plat::kPadActions; ++a)
    if (plat::PadConflict(m, a, m.pad[a]) != -1) std::abort();
  if (plat::ParseControls(plat::ControlsText(m)) != m) std::abort();
  return 0;
}
