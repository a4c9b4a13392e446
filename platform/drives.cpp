/*
 * Reports a CD-ROM only for the virtual disc's letter, in either case, and only while its folder
 * resolves to a directory.
 */
#include "platform/drives.h"

#include <sys/stat.h>

#include "platform/files.h"

namespace plat {

bool DriveIsCdRom(char letter) {
  if (letter != kVirtualDiscDrive && letter != kVirtualDiscDrive - 'A' + 'a') return false;
  struct stat st;
  return stat(ResolvePath(kVirtualDiscFolder).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace plat
