// The sound object table: loading converts a file once into the device's format and gives it its
// channels, so that a play during a fight is only a rewind and start of an existing channel.
#include "engine/sound/sound.h"

#include <cstring>
#include <memory>
#include <string>

#include "engine/sound/music.h"
#include "engine/sound/voices.h"
#include "platform/audio.h"
#include "shell/messages.h"
#include "shell/system.h"

namespace elSound {

bool SoundAvailable = false;
SoundObject Objects[kObjectCount];

namespace {

void MarkFree(SoundObject& o) {
  o.used = false;
  o.mixCount = 1;
  o.nextBuffer = 0;
  o.looping = false;
  o.name[0] = '\0';
  for (int b = 0; b < kMaxMix; ++b) {
    o.buffers[b] = -1;
    o.baseFrequency[b] = 0;
    o.volume[b] = 0;
    o.pan[b] = 0;
  }
}

SoundObject* Used(int object) {
  if (!SoundAvailable || object < 0 || object >= kObjectCount || !Objects[object].used) return nullptr;
  return &Objects[object];
}

int Fail(const char* message) {
  ReportError(txt::kCtxSoundLoadObject, message);
  return -1;
}

void Start(int object, int buffer, bool loop) {
  SoundObject* o = Used(object);
  if (!o) return;
  int b = buffer;
  if (buffer == -1) {
    b = o->nextBuffer;
    o->nextBuffer = o->nextBuffer + 1 >= o->mixCount ? 0 : o->nextBuffer + 1;
  }
  if (b < 0 || b >= o->mixCount) return;
  plat::PlayChannel(o->buffers[b], loop);
  o->looping = loop;
}

// The tables that hold object numbers let go of them first, so that none keeps a number that a
// later start could hand to another sound; then every object and the device go.
void ReleaseEverything() {
  ReleaseVoices();
  ReleaseCommonEffects();
  ReleaseJingles();
  ReleaseBgm();
  for (int i = 0; i < kObjectCount; ++i) Release(i);
  plat::CloseAudio();
  SoundAvailable = false;
}

}  // namespace

bool Init() {
  // A fresh device: nothing of an earlier start survives.
  ReleaseEverything();
  SoundAvailable = plat::OpenAudio();
  for (SoundObject& o : Objects) MarkFree(o);
  return SoundAvailable;
}

int LoadObject(const char* name, int mixCount) {
  if (!SoundAvailable) return -1;
  int64_t n = mixCount < 0 ? -static_cast<int64_t>(mixCount) : mixCount;
  if (n >= 11) return Fail(txt::kMsgTooManyMixes);
  int object = 0;
  while (object < kObjectCount && Objects[object].used) ++object;
  if (object == kObjectCount) return Fail(txt::kMsgTooManyObjects);
  // The name is checked before anything is loaded, so that a refused name holds no object.
  if (!name) name = "";
  if (std::strlen(name) >= static_cast<size_t>(kNameSize)) return Fail(txt::kMsgNameTooLong);

  plat::WaveData wave;
  if (!plat::ReadWaveFile(std::string(GetProgramDirectory()) + name, wave)) return Fail(txt::kMsgWaveNotFound);
  auto clip = std::make_shared<plat::AudioClip>();
  if (!plat::ConvertWave(wave, plat::AudioRate(), *clip)) return Fail(txt::kMsgNoSoundBuffer);
  std::shared_ptr<const plat::AudioClip> shared = std::move(clip);

  // The music pieces and jingles live in bgm\ and take the music's volume; everything else (the
  // effects and the voices) takes the effects' volume.
  bool music = (name[0] | 0x20) == 'b' && (name[1] | 0x20) == 'g' && (name[2] | 0x20) == 'm' &&
               (name[3] == '\\' || name[3] == '/');
  plat::AudioGroup group = music ? plat::AudioGroup::Music : plat::AudioGroup::Effects;
  SoundObject& o = Objects[object];
  for (int b = 0; b < n; ++b) {
    o.buffers[b] = plat::OpenChannel(shared, name, group);
    if (o.buffers[b] < 0) {
      for (int k = 0; k < b; ++k) plat::CloseChannel(o.buffers[k]);
      MarkFree(o);
      return Fail(txt::kMsgNoSoundBuffer);
    }
    o.baseFrequency[b] = wave.format.samplesPerSec;
    o.volume[b] = 0;
    o.pan[b] = 0;
  }
  o.mixCount = static_cast<int32_t>(n);
  o.nextBuffer = 0;
  o.used = true;
  o.looping = false;
  std::memcpy(o.name, name, std::strlen(name) + 1);
  return object;
}

void Release(int object) {
  SoundObject* o = Used(object);
  if (!o) return;
  for (int b = 0; b < o->mixCount; ++b) plat::CloseChannel(o->buffers[b]);
  MarkFree(*o);
}

void Play(int object, int buffer) { Start(object, buffer, false); }

void PlayLoop(int object, int buffer) { Start(object, buffer, true); }

void Stop(int object, int buffer) {
  SoundObject* o = Used(object);
  if (!o) return;
  if (buffer == -1) {
    for (int b = 0; b < o->mixCount; ++b) plat::StopChannel(o->buffers[b]);
  } else if (buffer >= 0 && buffer < o->mixCount) {
    plat::StopChannel(o->buffers[buffer]);
  }
}

void Shutdown() {
  ReleaseEverything();
  CdStop();
}

}  // namespace elSound
