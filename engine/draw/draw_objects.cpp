// The sprite object store: 1024 numbered records, pictures loaded from .bmp files into the lowest
// free number, blank objects, release and reload.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/draw/draw.h"
#include "platform/canvas.h"
#include "shell/messages.h"
#include "shell/system.h"

namespace elDraw {

namespace {

int LowestFree() {
  for (int i = kFirstLoadable; i < kObjectCount; ++i)
    if (Objects[i].name[0] == '\0') return i;
  return 0;
}

void ClearRecord(SpriteObject& o) {
  o.surface.Release();
  o.name[0] = '\0';
  o.keyColour = 0;
  o.keyValue = 0;
  o.width = o.height = 0;
}

// A 5-6-5 pixel in the back buffer's format.
uint16_t From565(uint16_t p) {
  if (Format.RedMask == 0xF800 && Format.GreenMask == 0x07E0 && Format.BlueMask == 0x001F) return p;
  uint32_t r = (p >> 11) << 3, g = ((p >> 5) & 63) << 2, b = (p & 31) << 3;
  return PixelFromColour(r | g << 8 | b << 16);
}

// The colour key as the surface's own pixel value: the key colour written as a pixel, or the
// picture's top-left pixel when the key colour is 0xFFFFFFFF.
void ApplyKey(SpriteObject& o) {
  o.keyColour = CurrentKeyColour;
  if (CurrentKeyColour == 0xFFFFFFFFu)
    o.keyValue = o.surface.Valid() ? o.surface.pixels[0] : 0;
  else
    o.keyValue = PixelFromColour(CurrentKeyColour);
}

// Loads the picture of the record's name (relative to the program's directory) into the record.
bool LoadInto(SpriteObject& o) {
  std::string path = std::string(GetProgramDirectory()) + o.name;
  plat::Picture picture;
  if (!plat::LoadBitmapFile(path, picture)) return false;
  o.surface.Create(picture.width, picture.height);
  for (size_t i = 0; i < picture.pixels.size(); ++i) o.surface.pixels[i] = From565(picture.pixels[i]);
  o.width = static_cast<uint16_t>(picture.width);
  o.height = static_cast<uint16_t>(picture.height);
  ApplyKey(o);
  return true;
}

bool NameTooLong(const char* name) { return std::strlen(name) >= kNameSize - 1; }

}  // namespace

uint16_t PixelFromColour(uint32_t colour) {
  // A colour written into a 16-bit surface keeps the top bits of each 8-bit component.
  const PixelFormat& f = Format;
  auto field = [](uint32_t v8, int max) {
    int bits = 0;
    while ((1 << bits) - 1 < max) ++bits;
    return bits >= 8 ? v8 : v8 >> (8 - bits);
  };
  uint32_t r = field(colour & 0xFF, f.RedMax), g = field((colour >> 8) & 0xFF, f.GreenMax),
           b = field((colour >> 16) & 0xFF, f.BlueMax);
  return static_cast<uint16_t>(r << f.RedShift | g << f.GreenShift | b << f.BlueShift);
}

void SetKeyColour(uint32_t colour) { CurrentKeyColour = colour; }

int LoadObject(const char* name, int placement) {
  (void)placement;
  // Without a display there is nothing to load into; the failed setup has shown its box already.
  if (!DisplayUp) return 0;
  if (!name || NameTooLong(name)) return ReportError(txt::kCtxLoadObject, txt::kMsgNameTooLong);
  int obj = LowestFree();
  if (obj == 0) return ReportError(txt::kCtxLoadObject, txt::kMsgTooManyObjects);
  SpriteObject& o = Objects[obj];
  std::snprintf(o.name, sizeof o.name, "%s", name);
  o.fromPack = 0;
  o.placement = 2;
  if (LoadInto(o)) return obj;
  // The record is given back, so that a missing file does not use up a number at every load.
  ClearRecord(o);
  return ReportError(txt::kCtxLoadObject, txt::kMsgBmpUnreadable);
}

int CreateObject(int width, int height, int placement) {
  if (!DisplayUp) return 0;
  int obj = LowestFree();
  if (obj == 0) return ReportError(txt::kCtxCreateObject, txt::kMsgTooManyObjects);
  SpriteObject& o = Objects[obj];
  if (width <= 0 || height <= 0 || width > plat::kMaxPictureSide || height > plat::kMaxPictureSide)
    return ReportError(txt::kCtxCreateObject, txt::kMsgSpriteCreateFailed);
  std::snprintf(o.name, sizeof o.name, "*");
  o.fromPack = 0;
  o.placement = placement;
  o.surface.Create(width, height);
  o.width = static_cast<uint16_t>(width);
  o.height = static_cast<uint16_t>(height);
  ApplyKey(o);
  return obj;
}

void ReleaseObject(int obj) {
  // The internal objects 0..3 are never released here: a failed load hands out 0, and freeing
  // that would destroy the buffer sprite that the stretch path draws through.
  if (obj < kFirstLoadable || obj >= kObjectCount) return;
  ClearRecord(Objects[obj]);
}

bool SwapObject(const char* name, int obj, int placement) {
  (void)placement;
  if (!DisplayUp) return false;
  if (!name || NameTooLong(name)) return ReportError(txt::kCtxSwapObject, txt::kMsgNameTooLong);
  if (obj < kFirstLoadable || obj >= kObjectCount) return ReportError(txt::kCtxSwapObject, txt::kMsgBmpUnreadable);
  SpriteObject& o = Objects[obj];
  o.surface.Release();
  std::snprintf(o.name, sizeof o.name, "%s", name);
  o.fromPack = 0;
  o.placement = 2;
  if (LoadInto(o)) return true;
  // The caller owns this number, so the record stays taken (with no picture).
  o.width = o.height = 0;
  return ReportError(txt::kCtxSwapObject, txt::kMsgBmpUnreadable);
}

}  // namespace elDraw
