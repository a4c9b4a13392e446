// Settings-file text: any bytes must be read and updated without a fault, and a key just written
// must read back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string value;
  plat::ProfileFindValue(text, "Tarnel3", "Password", value);
  std::string updated = plat::ProfileSetValues(text, "Tarnel3", {{"GameSpeed", "61"}, {"Exist", "Exist"}});
  if (!plat::ProfileFindValue(updated, "Tarnel3", "GameSpeed", value) || value != "61") std::abort();
  plat::DecimalValue(text.c_str());
  return 0;
}
