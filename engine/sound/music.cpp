// Music pieces from WAV files with the CD as fallback, the CD track table and its commands, and
// the jingles of a match.
#include "engine/sound/music.h"

#include <cstdio>
#include <cstring>

#include "engine/sound/sound.h"
#include "platform/cdaudio.h"
#include "platform/files.h"
#include "shell/settings.h"
#include "shell/system.h"

const char BgmFiles[kBgmFileCount][kBgmPathSize] = {
    "bgm\\COLLET_1.wav",    "bgm\\COLLET_2.wav",    "bgm\\Faulona1.wav",     "bgm\\Faulona2.wav",
    "bgm\\GYRIL_1.wav",     "bgm\\GYRIL_2.wav",     "bgm\\DAST.wav",         "@",
    "bgm\\METCH_1.wav",     "bgm\\METCH_2.wav",     "bgm\\REIA1.wav",        "bgm\\REIA2.wav",
    "bgm\\JOE1.wav",        "bgm\\JOE2.wav",        "bgm\\ALDIS_1.wav",      "bgm\\ALDIS_2.wav",
    "bgm\\ICE1.wav",        "bgm\\ICE2.wav",        "bgm\\NOTHFEIR_1.wav",   "bgm\\NOTHFEIR_2.wav",
    "bgm\\SELECT_1.wav",    "bgm\\SELECT_2.wav",
    // The story piece names one file for both parts: it is loaded twice and starts again, as its
    // own loop, 1000 ms after the play.
    "bgm\\STORY_1.wav",     "bgm\\STORY_1.wav",     "bgm\\STAFFROLL_1.wav",  "bgm\\STAFFROLL_2.wav",
};

bool BgmFileExists[kBgmFileCount];

const BgmPiece BgmPieces[kBgmPieceCount] = {
    {0, 11, 20, 21, 13700},  {1, 12, 22, 23, 1000},   {2, 13, 24, 25, 1000},  {44, 1, 0, 1, 13700},
    {47, 2, 2, 3, 10570},    {50, 3, 4, 5, 1000},     {53, 4, 6, 7, 1000},    {56, 5, 8, 9, 8880},
    {59, 6, 10, 11, 10650},  {62, 7, 12, 13, 8530},   {65, 8, 14, 15, 1000},  {68, 9, 16, 17, 14780},
    {71, 10, 18, 19, 1000},
};

int32_t MusicState = 0;
int32_t BgmTrack = 0, BgmIntro = 0, BgmLoop = 0, BgmIntroTime = 0;
int32_t BgmIntroObject = -1, BgmLoopObject = -1;

CdTrackRecord CdTracks[kCdTrackRecords];
int32_t CdTrackCount = 0;
bool CdActive = false;
int32_t CdFirst = 0, CdLast = 0;
bool CdRepeat = false;

int32_t BattleJingle = -1, WinJingle = -1;

namespace {

constexpr size_t kReplySize = 32;

void Send(const char* command, char* reply = nullptr, size_t replySize = 0) {
  // The device's answers are not checked: without a disc every command fails and the game is
  // silent.
  plat::SendCdCommand(command, reply, replySize);
}

// A piece number not in the table leaves the previous choice in place.
void SelectPiece(int piece) {
  for (const BgmPiece& p : BgmPieces) {
    if (p.piece != piece) continue;
    BgmTrack = p.cdTrack;
    BgmIntro = p.intro;
    BgmLoop = p.loop;
    BgmIntroTime = p.introTime;
    return;
  }
}

bool LoopIsNone() { return BgmFiles[BgmLoop][0] == '@'; }
bool BothFilesExist() { return BgmFileExists[BgmIntro] && BgmFileExists[BgmLoop]; }

// Every intro but DAST's (entry 6, the piece without a loop file) hands over to a loop part.
bool HandsOver(int intro) { return intro >= 0 && intro <= 24 && intro % 2 == 0 && intro != 6; }

void ReleaseObject(int32_t& object) {
  elSound::Release(object);
  object = -1;
}

// "MM:SS:FF" with two digits each; false for any other reply.
bool ParsePosition(const char* reply, int32_t& m, int32_t& s, int32_t& f) {
  auto digit = [&](int i) { return reply[i] >= '0' && reply[i] <= '9'; };
  if (std::strlen(reply) < 8 || !digit(0) || !digit(1) || reply[2] != ':' || !digit(3) || !digit(4) ||
      reply[5] != ':' || !digit(6) || !digit(7))
    return false;
  m = (reply[0] - '0') * 10 + (reply[1] - '0');
  s = (reply[3] - '0') * 10 + (reply[4] - '0');
  f = (reply[6] - '0') * 10 + (reply[7] - '0');
  return true;
}

// A decimal count; false for a reply that is not one.
bool ParseCount(const char* reply, int32_t& count) {
  const char* p = reply;
  while (*p == ' ') ++p;
  if (*p < '0' || *p > '9') return false;
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) value = value < 1000 ? value * 10 + (*p - '0') : value;
  while (*p == ' ') ++p;
  if (*p != '\0') return false;
  count = static_cast<int32_t>(value);
  return true;
}

// Plays tracks first..last: to the start of the track after last, or to the end of the disc.
void CdPlayRange(int first, int last) {
  if (CdActive) CdStop();
  Send("open cdaudio");
  if (first >= 1 && first < kCdTrackRecords && last >= first && last < kCdTrackRecords) {
    const CdTrackRecord& from = CdTracks[first];
    char command[96];
    if (last < CdTrackCount) {
      const CdTrackRecord& to = CdTracks[last + 1];
      std::snprintf(command, sizeof command, "play cdaudio from %02d:%02d:%02d to %02d:%02d:%02d notify",
                    from.startMin, from.startSec, from.startFrame, to.startMin, to.startSec, to.startFrame);
    } else {
      std::snprintf(command, sizeof command, "play cdaudio from %02d:%02d:%02d notify", from.startMin,
                    from.startSec, from.startFrame);
    }
    Send(command);
  }
  CdFirst = first;
  CdLast = last;
  CdActive = true;
  CdRepeat = true;
}

}  // namespace

void InitMusic() {
  CdActive = false;
  std::memset(CdTracks, 0, sizeof CdTracks);
  CdTrackCount = 0;
  MusicState = 0;
  // No file counts as there until the loading scene has looked.
  std::memset(BgmFileExists, 0, sizeof BgmFileExists);
  BgmIntroObject = BgmLoopObject = -1;
  BattleJingle = WinJingle = -1;
}

void PlayBgm(int piece, int action) {
  if (GameSettings.MusicOnOff != 0) return;
  switch (action) {
    case 0:
      ReleaseBgm();
      SelectPiece(piece);
      if (BothFilesExist()) {
        BgmIntroObject = elSound::LoadObject(BgmFiles[BgmIntro], 1);
        if (!LoopIsNone()) BgmLoopObject = elSound::LoadObject(BgmFiles[BgmLoop], 1);
      }
      MusicState = 1;
      break;
    case 1:
      SelectPiece(piece);
      // A piece with a missing file plays its CD track instead.
      if ((MusicState == 1 || MusicState == 3) && !BothFilesExist()) {
        CdPlayTrack(BgmTrack);
        MusicState = 2;
      }
      if ((MusicState == 1 || MusicState == 3) && BothFilesExist()) {
        if (LoopIsNone())
          elSound::PlayLoop(BgmIntroObject, -1);
        else
          elSound::Play(BgmIntroObject, -1);
        MusicState = 2;
        elSystem::InitWait(elSystem::kMusicSlot);
        elSystem::SetWait(elSystem::kMusicSlot, static_cast<uint32_t>(BgmIntroTime));
      }
      break;
    case 2:
      SelectPiece(piece);
      if (MusicState == 2 && !BothFilesExist()) {
        CdStop();
        MusicState = 3;
      }
      if (MusicState == 2 && BothFilesExist()) {
        elSound::Stop(BgmIntroObject, -1);
        if (!LoopIsNone()) elSound::Stop(BgmLoopObject, -1);
        MusicState = 3;
      }
      break;
    default:
      break;
  }
}

void BgmHandOver() {
  // The loop part starts at the intro time after the play, whatever the intro file's length.
  if (MusicState == 2 && BothFilesExist() && elSystem::IsWaitOver(elSystem::kMusicSlot) && HandsOver(BgmIntro)) {
    elSound::Stop(BgmIntroObject, -1);
    elSound::PlayLoop(BgmLoopObject, -1);
    elSystem::InitWait(elSystem::kMusicSlot);
  }
}

void ReleaseBgm() {
  // Whatever is loaded goes, also a piece loaded and never played, so that a load followed by a
  // return to the title does not keep its two sounds for good.
  ReleaseObject(BgmIntroObject);
  ReleaseObject(BgmLoopObject);
  MusicState = 0;
}

void CheckBgmFiles() {
  for (int i = 0; i < kBgmFileCount; ++i) BgmFileExists[i] = BgmFiles[i][0] == '@' || plat::FileExists(BgmFiles[i]);
}

void ProbeCdTracks() {
  char reply[kReplySize];
  Send("open cdaudio");
  Send("status cdaudio number of tracks", reply, sizeof reply);
  int32_t count = 0;
  // A count that does not parse means no tracks; one beyond the table is cut to it.
  if (!ParseCount(reply, count)) count = 0;
  if (count > kCdTrackRecords - 1) count = kCdTrackRecords - 1;
  Send("status cdaudio length", reply, sizeof reply);
  CdTrackRecord& disc = CdTracks[0];
  ParsePosition(reply, disc.lengthMin, disc.lengthSec, disc.lengthFrame);
  for (int t = 1; t <= count; ++t) {
    char command[48];
    CdTrackRecord& r = CdTracks[t];
    std::snprintf(command, sizeof command, "status cdaudio position track %d", t);
    Send(command, reply, sizeof reply);
    ParsePosition(reply, r.startMin, r.startSec, r.startFrame);
    std::snprintf(command, sizeof command, "status cdaudio length track %d", t);
    Send(command, reply, sizeof reply);
    ParsePosition(reply, r.lengthMin, r.lengthSec, r.lengthFrame);
  }
  Send("close cdaudio");
  CdTrackCount = count;
}

void CdPlayTrack(int track) { CdPlayRange(track, track); }

void CdReplay() { CdPlayRange(CdFirst, CdLast); }

void CdStop() {
  if (!CdActive) return;
  Send("stop cdaudio");
  Send("close cdaudio");
  CdActive = false;
}

void CdNotify() {
  if (CdRepeat)
    CdReplay();
  else
    CdStop();
}

void LoadJingles() {
  ReleaseJingles();
  BattleJingle = elSound::LoadObject("bgm\\B_BATTLE.wav", 1);
  WinJingle = elSound::LoadObject("bgm\\WIN.wav", 1);
}

void ReleaseJingles() {
  ReleaseObject(BattleJingle);
  ReleaseObject(WinJingle);
}
