// Display setup, the per-frame clear and present, the recovery path for lost surfaces, shutdown,
// the pixel-format analysis and the blend tables.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/draw/draw.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "shell/messages.h"
#include "shell/system.h"

namespace elDraw {

SpriteObject Objects[kObjectCount];
uint32_t CurrentKeyColour = 0;
int CaptureSprite = 0;

bool DisplayUp = false;
bool HardwareDevice = false;
Surface BackBuffer;
int ScreenWidth = 320, ScreenHeight = 240;
Rect ClipRect = {0, 0, 320, 240};
Rect PresentSourceRect = {0, 0, 320, 240};
int DisplayDepth = 16;
bool CanStretch = true;
bool VSyncWait = true;
bool DisplayBlank = false;
PixelFormat Format;
int WindowClientWidth = 320, WindowClientHeight = 240;

uint8_t DecodeTable[65536][3];
uint16_t AddTable[3][32][32][32];
uint16_t SubtractTable[3][32][32];
bool BlendTablesBuilt = false;

namespace {

// This platform keeps every picture as 16-bit 5-6-5 pixels, whatever the desktop's depth.
constexpr uint32_t kRed565 = 0xF800, kGreen565 = 0x07E0, kBlue565 = 0x001F;

int TrailingZeros(uint32_t m) {
  int n = 0;
  while (n < 32 && !(m & (1u << n))) ++n;
  return n;
}

// A colour field the pixel loops can work on: one run of 5 or 6 bits.
bool UsableField(uint32_t mask) {
  if (mask == 0) return false;
  uint32_t run = mask >> TrailingZeros(mask);
  return run == 0x1F || run == 0x3F;
}

void SetupInternalObject(int obj, const char* name, int w, int h) {
  SpriteObject& o = Objects[obj];
  o.surface.Create(w, h);
  std::snprintf(o.name, sizeof o.name, "%s", name);
  o.fromPack = 0;
  o.placement = 2;
  o.keyColour = 0;
  o.keyValue = 0;
  o.width = static_cast<uint16_t>(w);
  o.height = static_cast<uint16_t>(h);
}

}  // namespace

// The vertical blank of a virtual 60 Hz display, so that the pacing of the game never depends on
// the monitor. The wait never fails.
void WaitForVirtualBlank() {
  uint32_t now = plat::TimeMs();
  uint64_t next = static_cast<uint64_t>(now) * 60u / 1000u + 1u;
  uint64_t at = (next * 1000u + 59u) / 60u;
  if (at > now) plat::SleepMs(static_cast<uint32_t>(at - now));
}

void Surface::Create(int w, int h) {
  width = w;
  height = h;
  pitch = w;
  pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
}

void Surface::Release() {
  width = height = pitch = 0;
  std::vector<uint16_t>().swap(pixels);
}

bool AnalysePixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask) {
  if (!UsableField(redMask) || !UsableField(greenMask) || !UsableField(blueMask) || (redMask & greenMask) ||
      (redMask & blueMask) || (greenMask & blueMask) || ((redMask | greenMask | blueMask) > 0xFFFF))
    return false;
  PixelFormat& f = Format;
  f.RedMask = redMask;
  f.GreenMask = greenMask;
  f.BlueMask = blueMask;
  f.RedShift = TrailingZeros(redMask);
  f.GreenShift = TrailingZeros(greenMask);
  f.BlueShift = TrailingZeros(blueMask);
  f.RedMax = static_cast<int>(redMask >> f.RedShift);
  f.GreenMax = static_cast<int>(greenMask >> f.GreenShift);
  f.BlueMax = static_cast<int>(blueMask >> f.BlueShift);
  f.RedShift5 = f.RedShift + (f.RedMax == 63 ? 1 : 0);
  f.GreenShift5 = f.GreenShift + (f.GreenMax == 63 ? 1 : 0);
  f.BlueShift5 = f.BlueShift + (f.BlueMax == 63 ? 1 : 0);
  return true;
}

void BuildBlendTables() {
  const PixelFormat& f = Format;
  const uint32_t all = f.RedMask | f.GreenMask | f.BlueMask;
  for (uint32_t p = 0; p < 65536; ++p) {
    if (p & ~all) {
      // A value no field combination produces (the top bit in 5-5-5).
      DecodeTable[p][0] = DecodeTable[p][1] = DecodeTable[p][2] = 0;
      continue;
    }
    int r = static_cast<int>((p >> f.RedShift) & static_cast<uint32_t>(f.RedMax));
    int g = static_cast<int>((p >> f.GreenShift) & static_cast<uint32_t>(f.GreenMax));
    int b = static_cast<int>((p >> f.BlueShift) & static_cast<uint32_t>(f.BlueMax));
    DecodeTable[p][0] = static_cast<uint8_t>(f.RedMax == 63 ? r >> 1 : r);
    DecodeTable[p][1] = static_cast<uint8_t>(f.GreenMax == 63 ? g >> 1 : g);
    DecodeTable[p][2] = static_cast<uint8_t>(f.BlueMax == 63 ? b >> 1 : b);
  }
  const int shift5[3] = {f.RedShift5, f.GreenShift5, f.BlueShift5};
  for (int c = 0; c < 3; ++c) {
    for (int v = 0; v < 32; ++v) {
      for (int k = 0; k < 32; ++k) {
        int base = v - k < 0 ? 0 : v - k;
        for (int w = 0; w < 32; ++w) {
          int sum = base + w > 31 ? 31 : base + w;
          AddTable[c][v][k][w] = static_cast<uint16_t>(sum << shift5[c]);
        }
      }
      for (int w = 0; w < 32; ++w) {
        int diff = v - w < 0 ? 0 : v - w;
        SubtractTable[c][v][w] = static_cast<uint16_t>(diff << shift5[c]);
      }
    }
  }
  BlendTablesBuilt = true;
}

bool Screen(int width, int height, int placement) {
  (void)placement;  // every surface lives in main memory on this platform
  // Until every step has succeeded nothing may draw: a failed setup leaves the display down.
  DisplayUp = false;
  if (width == -1) {
    width = WindowClientWidth;
    height = WindowClientHeight;
  }
  // 1. Screen size and clipping.
  ScreenWidth = width;
  ScreenHeight = height;
  ClipRect = {0, 0, width, height};
  // 2-5. Device, cooperative level, mode and primary surface: the platform's window stands for
  // all of them. The software device counts as the hardware device.
  HardwareDevice = true;
  if (!plat::WindowIsOpen()) return ReportError(txt::kCtxScreen, txt::kMsgNoDirectDraw);
  DisplayBlank = plat::PresentWaitsForDisplayBlank();
  DisplayDepth = 16;
  // 6. Back buffer.
  if (width <= 0 || height <= 0 || width > plat::kMaxPictureSide || height > plat::kMaxPictureSide)
    return ReportError(txt::kCtxScreen, txt::kMsgNoBackBuffer);
  BackBuffer.Create(width, height);
  // 7. The clipper of the windowed form: presentation always stays inside our own window.
  // 8. The four internal objects, with black as their key.
  SetupInternalObject(0, txt::kInternalObject0, width, height);
  SetupInternalObject(1, txt::kInternalObject1, width, height);
  SetupInternalObject(2, txt::kInternalObject2, width, height);
  SetupInternalObject(3, txt::kInternalObject3, width, height);
  // 9. Stretching is done in software with full checks.
  CanStretch = true;
  // 10. Pixel format.
  if (!AnalysePixelFormat(kRed565, kGreen565, kBlue565)) return ReportError(txt::kCtxScreen, txt::kMsgNoPixelFormat);
  // 11. The display is 16 bits per pixel in every form here, so the tables are always built.
  BuildBlendTables();
  // 12. Objects 4..1023 free.
  for (int i = kFirstLoadable; i < kObjectCount; ++i) {
    Objects[i].surface.Release();
    Objects[i].name[0] = '\0';
    Objects[i].width = Objects[i].height = 0;
  }
  // 13. What Present copies.
  PresentSourceRect = {0, 0, width, height};
  DisplayUp = true;
  // 14. The other engine classes are started by the shell right after this call, whether or not
  // the display came up, in the same order (sound, music, CD, waits and input, text, pads,
  // network).
  return true;
}

void ClearBackBuffer() {
  if (!DisplayUp) return;
  std::fill(BackBuffer.pixels.begin(), BackBuffer.pixels.end(), 0);
}

void Present() {
  if (!DisplayUp) return;
  if (BackBuffer.lost) {
    RestoreSurfaces();
    return;
  }
  // The wait for the blank: the display's own where the platform's present waits for it (at the
  // same 60 Hz), the virtual one otherwise.
  if (VSyncWait && !DisplayBlank) WaitForVirtualBlank();
  const Rect& r = PresentSourceRect;
  plat::PresentFrame(BackBuffer.Row(r.top) + r.left, BackBuffer.pitch, r.right - r.left, r.bottom - r.top);
}

void RestoreSurfaces() {
  // Surfaces are plain memory on this platform and are never lost; the path stays so that a
  // surface marked lost is rebuilt the way the pictures were made: blank objects cleared,
  // pictures reloaded from their files with their recorded placement.
  if (!DisplayUp) return;
  BackBuffer.lost = false;
  for (int i = 0; i < kObjectCount; ++i) {
    SpriteObject& o = Objects[i];
    if (!o.surface.lost) continue;
    o.surface.lost = false;
    if (i < kFirstLoadable || std::strcmp(o.name, "*") == 0) {
      std::fill(o.surface.pixels.begin(), o.surface.pixels.end(), 0);
    } else {
      char name[kNameSize];
      std::memcpy(name, o.name, sizeof name);
      SwapObject(name, i, o.placement);
    }
  }
}

void FlipToGDISurface() {}

void Shutdown() {
  // Also after a setup that failed half-way: whatever was made is released.
  for (SpriteObject& o : Objects) {
    o.surface.Release();
    o.name[0] = '\0';
    o.width = o.height = 0;
  }
  BackBuffer.Release();
  DisplayUp = false;
}

}  // namespace elDraw
