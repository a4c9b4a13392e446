// Drive letters for the launcher's CD-ROM search. There are no drive letters on this platform:
// the only CD drive is the virtual disc, a folder of audio tracks in the game directory, which
// answers on one letter.
#pragma once

namespace plat {

// The letter the virtual disc answers on.
constexpr char kVirtualDiscDrive = 'D';
// The folder of the game directory that holds the virtual disc's tracks.
constexpr char kVirtualDiscFolder[] = "cdaudio";

// True when the drive of that letter (either case) is a CD-ROM drive: the virtual disc's letter
// while its folder exists in the content root. Every other letter is no CD drive.
bool DriveIsCdRom(char letter);

}  // namespace plat
