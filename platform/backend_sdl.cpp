// The real backend: an SDL2 window and event queue, an SDL renderer that scales the logical picture
// to the window by a whole factor (or, without a graphics card, the same scaling straight into the
// window's pixels), the monotonic clock and nanosleep.
#include <SDL.h>
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/keys_sdl.h"
#include "platform/pads_sdl.h"
#include "platform/sjis.h"

namespace plat {

namespace {

uint64_t MonotonicNs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}

// Taken when the program is loaded, so that the millisecond clock counts from program start: an
// idle deadline far in the future then stays in the future for days of play.
const uint64_t g_startNs = MonotonicNs();

void SleepNs(uint64_t ns) {
  timespec ts;
  ts.tv_sec = static_cast<time_t>(ns / 1000000000u);
  ts.tv_nsec = static_cast<long>(ns % 1000000000u);
  while (clock_nanosleep(CLOCK_MONOTONIC, 0, &ts, &ts) != 0) {
  }
}

uint32_t MapButton(uint8_t b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return vk::LButton;
    case SDL_BUTTON_RIGHT: return vk::RButton;
    case SDL_BUTTON_MIDDLE: return vk::MButton;
    default: return 0;
  }
}

// True when the renderer draws with the processor: SDL's own software renderer, or an OpenGL
// renderer on a software rasteriser (a machine without a graphics card, a virtual display). There
// the scaled copy through the renderer costs far more than writing the window's pixels directly.
bool RendererDrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char*(SDLCALL*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  const char* n = reinterpret_cast<const char*>(name);
  return std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe") || std::strstr(n, "Software Rasterizer") ||
         std::strstr(n, "swrast");
}

class SdlBackend : public Backend {
 public:
  ~SdlBackend() override {
    CloseWindow();
    pads_.Stop();
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Headless() const override { return false; }

  uint32_t TimeMs() override { return static_cast<uint32_t>((MonotonicNs() - g_startNs) / 1000000u); }

  void SleepMs(uint32_t ms) override {
    if (ms) SleepNs(static_cast<uint64_t>(ms) * 1000000u);
  }

  // A fifth of a millisecond: short enough to end a deadline wait on time, long enough that the
  // wait does not keep a core busy.
  void PauseBriefly() override { SleepNs(200000u); }

  bool PollEvent(Event& out) override {
    if (!videoUp_) return false;
    if (pendingActivate_) {
      // Delivered before anything else the new window reports.
      pendingActivate_ = false;
      out = Event{};
      out.kind = EventKind::Activate;
      return true;
    }
    if (padEvents_ && pads_.TakePending(out)) return true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (Translate(e, out)) return true;
    }
    return false;
  }

  void WaitEvent(uint32_t timeoutMs) override {
    if (!videoUp_) {
      SleepMs(timeoutMs);
      return;
    }
    if (pendingActivate_) return;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs));
  }

  bool OpenWindow(const WindowSpec& desc) override {
    if (!StartVideo()) return false;
    CloseWindow();
    fullScreen_ = desc.fullScreen;
    resizable_ = desc.resizable;
    logicalW_ = desc.width;
    logicalH_ = desc.height;
    scale_ = PickScale(desc.width, desc.height);
    Uint32 flags = SDL_WINDOW_HIDDEN;
    int w = desc.width * scale_, h = desc.height * scale_;
    windowedW_ = w;
    windowedH_ = h;
    if (desc.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (desc.fullScreen) {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
      // Made at the desktop's size from the start: without a window manager to enlarge it, a
      // full-screen window would otherwise keep its first size while it is drawn at the desktop's.
      SDL_DisplayMode mode;
      if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        w = mode.w;
        h = mode.h;
      }
    }
    if (desc.borderless) flags |= SDL_WINDOW_BORDERLESS;
    if (desc.topmost && !desc.fullScreen) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    std::string title = SjisToUtf8(desc.titleSjis);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) return false;
    // Never smaller than the picture at its own size.
    SDL_SetWindowMinimumSize(window_, desc.width, desc.height);
    renderer_ = SDL_CreateRenderer(window_, -1, desc.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer_ || RendererDrawsInSoftware(renderer_)) {
      // Without a graphics card the picture goes straight into the window's own pixels.
      if (renderer_) SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
      // The window system's own pixels (shared memory with the display server), not a texture
      // of the software renderer again.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      direct_ = SDL_GetWindowSurface(window_) != nullptr;
      if (!direct_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_ && !direct_) {
      CloseWindow();
      return false;
    }
    displayBlank_ = false;
    if (renderer_) {
      // The picture at the largest whole scale that fits, centred on black; the renderer also
      // turns pointer positions into the picture's.
      SDL_RenderSetLogicalSize(renderer_, desc.width, desc.height);
      SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      displayBlank_ = desc.vsync && PresentsWithVSync();
    }
    // The window is mapped with its first picture, so that a program that ends before it has
    // drawn anything never shows an empty window. It counts as the active one from the start; the
    // window system may say otherwise later through its focus events (without a window manager
    // no focus event ever comes).
    shown_ = false;
    pendingActivate_ = true;
    return true;
  }

  void CloseWindow() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    direct_ = false;
    directW_ = directH_ = 0;
    shown_ = false;
    pendingActivate_ = false;
    displayBlank_ = false;
    lastFrame_.clear();
  }

  bool WindowIsOpen() const override { return window_ != nullptr; }
  bool WindowIsFullScreen() const override { return window_ && fullScreen_; }
  int WindowScale() const override { return window_ ? scale_ : 1; }

  void PresentFrame(const uint16_t* pixels, int pitch, int width, int height) override {
    if (width <= 0 || height <= 0) return;
    if (direct_) {
      // Kept, so that a resized or uncovered window is drawn again at once.
      lastFrame_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
      for (int y = 0; y < height; ++y)
        std::memcpy(&lastFrame_[static_cast<size_t>(y) * width], pixels + static_cast<size_t>(y) * pitch,
                    static_cast<size_t>(width) * 2);
      lastW_ = width;
      lastH_ = height;
      PresentDirect(lastFrame_.data(), width, width, height);
      return;
    }
    if (!renderer_) return;
    if (!texture_ || textureW_ != width || textureH_ != height) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
      if (!texture_) return;
      textureW_ = width;
      textureH_ = height;
    }
    SDL_UpdateTexture(texture_, nullptr, pixels, pitch * 2);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    if (displayBlank_) KeepToTheBlank();
    if (!shown_) {
      shown_ = true;
      SDL_ShowWindow(window_);
      SDL_RaiseWindow(window_);
      SDL_RenderClear(renderer_);
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
      SDL_RenderPresent(renderer_);
    }
  }

  void ShowCursor(bool shown) override {
    if (videoUp_) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  }

  bool CursorOverClient() override { return window_ && SDL_GetMouseFocus() == window_; }

  void RaiseWindow() override {
    if (!window_ || !shown_) return;
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
  }

  // Confining the pointer would trap it for the whole desktop session if the game hung; the
  // full-screen window covers the screen anyway, so this platform leaves the pointer free.
  void ConfineCursor(bool) override {}

  void ErrorBox(const std::string& caption, const std::string& text) override {
    if (!videoUp_) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption.c_str(), text.c_str(), window_);
  }

  bool ReadPad(int pad, PadReading& out) override { return pads_.Read(pad, out); }
  void EnablePadEvents(bool on) override { padEvents_ = on; }
  std::string KeyLabel(uint32_t vk) override { return KeyLabelSdl(vk); }
  bool PresentWaitsForBlank() override { return displayBlank_; }

  uint32_t TimeSeed() override { return static_cast<uint32_t>(std::time(nullptr)); }

  bool EventWaiting() override {
    if (!videoUp_) return false;
    if (pendingActivate_) return true;
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
  }

 private:
  bool StartVideo() {
    if (videoUp_) return true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    SDL_StopTextInput();  // no input-method editor: keys arrive as keys
    videoUp_ = true;
    // Pads are optional: without the controller subsystem every pad reads as absent.
    pads_.Start();
    return true;
  }

  // The largest whole factor at which the 320 × 240 game picture takes at most three quarters
  // of the desktop, the same for every window of the programs, reduced if this window would not
  // fit the desktop at it.
  int PickScale(int w, int h) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return 1;
    int s = std::min(mode.w * 3 / 4 / 320, mode.h * 3 / 4 / 240);
    if (s < 1) s = 1;
    while (s > 1 && (w * s > mode.w || h * s > mode.h)) --s;
    return s;
  }

  // True when the renderer presents with vertical sync on a display of about 60 Hz: the blank
  // then paces the presents as the virtual 60 Hz blank would. Other rates keep the virtual blank.
  bool PresentsWithVSync() {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_PRESENTVSYNC)) return false;
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return false;
    if (mode.refresh_rate < 59 || mode.refresh_rate > 61) {
      // A present that waits for another rate's blank would change the pace: no waiting then.
      SDL_RenderSetVSync(renderer_, 0);
      return false;
    }
    return true;
  }

  // A present with vertical sync that returns at once (a hidden or minimised window on some
  // systems) would let the game run as fast as it can: hold it to the blank's period instead.
  void KeepToTheBlank() {
    uint64_t now = MonotonicNs();
    constexpr uint64_t kPeriod = 16666667u, kTooSoon = 12000000u;
    if (lastPresentNs_ && now - lastPresentNs_ < kTooSoon) {
      SleepNs(kPeriod - (now - lastPresentNs_));
      now = MonotonicNs();
    }
    lastPresentNs_ = now;
  }

  // Alt+Enter: the window becomes full screen (the desktop's size, the picture at the largest
  // whole scale) or goes back to the size it had.
  void ToggleFullScreen() {
    if (!window_) return;
    if (!fullScreen_) {
      SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
      SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
      // The window is first put over the display itself (without a window manager nobody else
      // would enlarge it), then made full screen for the window manager there may be.
      int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
      SDL_Rect bounds;
      if (SDL_GetDisplayBounds(display, &bounds) == 0) {
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
      }
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
      fullScreen_ = true;
    } else {
      SDL_SetWindowFullscreen(window_, 0);
      SDL_SetWindowSize(window_, windowedW_, windowedH_);
      SDL_SetWindowPosition(window_, windowedX_, windowedY_);
      fullScreen_ = false;
    }
    Redraw();
  }

  // The last picture again (the window was resized or uncovered).
  void Redraw() {
    if (!shown_) return;
    if (direct_ && !lastFrame_.empty()) PresentDirect(lastFrame_.data(), lastW_, lastW_, lastH_);
    if (renderer_ && texture_) {
      SDL_RenderClear(renderer_);
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
      SDL_RenderPresent(renderer_);
    }
  }

  bool Translate(const SDL_Event& e, Event& out) {
    out = Event{};
    if (pads_.HandleEvent(e)) return false;  // a pad arrived or left: not a message of the game
    if (padEvents_ && pads_.TranslateInput(e, out)) return true;
    switch (e.type) {
      case SDL_QUIT:
        out.kind = EventKind::Close;
        return true;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: out.kind = EventKind::Close; return true;
          case SDL_WINDOWEVENT_FOCUS_GAINED: out.kind = EventKind::Activate; return true;
          case SDL_WINDOWEVENT_FOCUS_LOST: out.kind = EventKind::Deactivate; return true;
          case SDL_WINDOWEVENT_EXPOSED:
            // Uncovered parts of the window are drawn again from the last picture at once, so a
            // program that presents only when something changes never shows a stale window.
            if (direct_ && shown_) SDL_UpdateWindowSurface(window_);
            if (renderer_ && texture_ && shown_) Redraw();
            return false;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // A window manager keeps the window at least the picture's size; without one, the
            // window is put back to it.
            if (!fullScreen_ && (e.window.data1 < logicalW_ || e.window.data2 < logicalH_)) {
              SDL_SetWindowSize(window_, std::max(e.window.data1, logicalW_), std::max(e.window.data2, logicalH_));
              return false;
            }
            Redraw();
            return false;
          default: return false;
        }
      case SDL_KEYDOWN:
        // Alt+Enter switches between the window and full screen; the game never sees it (it
        // would be side 1's A otherwise).
        if (resizable_ && e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)) {
          if (!e.key.repeat) ToggleFullScreen();
          return false;
        }
        return TranslateKeyEvent(e.key, out);
      case SDL_KEYUP:
        return TranslateKeyEvent(e.key, out);
      case SDL_MOUSEMOTION:
        out.kind = EventKind::MouseMove;
        out.x = e.motion.x;
        out.y = e.motion.y;
        ToLogical(out);
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        out.kind = e.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp;
        out.button = MapButton(e.button.button);
        out.x = e.button.x;
        out.y = e.button.y;
        ToLogical(out);
        return out.button != 0;
      default:
        return false;
    }
  }

  // The direct path: the logical picture enlarged by a whole factor into the window's pixels,
  // centred, through a table from 5-6-5 to the window's pixel format.
  void PresentDirect(const uint16_t* pixels, int pitch, int width, int height) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    int s = std::max(1, std::min(surface->w / width, surface->h / height));
    int offX = std::max(0, (surface->w - width * s) / 2), offY = std::max(0, (surface->h - height * s) / 2);
    bool fresh = surface->w != directW_ || surface->h != directH_ || surface->format->format != directFormat_;
    if (fresh) {
      directW_ = surface->w;
      directH_ = surface->h;
      directFormat_ = surface->format->format;
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
      if (surface->format->BytesPerPixel == 4) {
        table_.resize(65536);
        for (uint32_t p = 0; p < 65536; ++p) {
          Uint8 r = static_cast<Uint8>(((p >> 11) & 31) * 255 / 31), g = static_cast<Uint8>(((p >> 5) & 63) * 255 / 63),
                b = static_cast<Uint8>((p & 31) * 255 / 31);
          table_[p] = SDL_MapRGB(surface->format, r, g, b);
        }
      }
    }
    directScale_ = s;
    directX_ = offX;
    directY_ = offY;
    if (surface->format->BytesPerPixel == 4 && width * s <= surface->w && height * s <= surface->h) {
      if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
      auto* base = static_cast<uint8_t*>(surface->pixels);
      for (int y = 0; y < height; ++y) {
        const uint16_t* src = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        auto* row = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(offY + y * s) * surface->pitch) + offX;
        for (int x = 0; x < width; ++x) {
          uint32_t v = table_[src[x]];
          for (int k = 0; k < s; ++k) row[x * s + k] = v;
        }
        for (int k = 1; k < s; ++k)
          std::memcpy(reinterpret_cast<uint8_t*>(row) + static_cast<size_t>(k) * surface->pitch, row,
                      static_cast<size_t>(width * s) * 4);
      }
      if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    } else {
      // Any other window format: SDL converts and scales.
      SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint16_t*>(pixels), width, height, 16, pitch * 2,
                                                             SDL_PIXELFORMAT_RGB565);
      if (!from) return;
      SDL_Rect to{offX, offY, width * s, height * s};
      SDL_BlitScaled(from, nullptr, surface, &to);
      SDL_FreeSurface(from);
    }
    SDL_Rect area{offX, offY, std::min(width * s, surface->w), std::min(height * s, surface->h)};
    if (fresh)
      SDL_UpdateWindowSurface(window_);
    else
      SDL_UpdateWindowSurfaceRects(window_, &area, 1);
    if (!shown_) {
      shown_ = true;
      SDL_ShowWindow(window_);
      SDL_RaiseWindow(window_);
      SDL_UpdateWindowSurface(window_);
    }
  }

  // Pointer positions in the window's pixels to the logical picture's (the renderer does this
  // itself on its path); the black border round the picture lies outside it.
  void ToLogical(Event& e) const {
    if (!direct_ || directScale_ < 1) return;
    auto down = [](int v, int s) { return v >= 0 ? v / s : -((-v + s - 1) / s); };
    e.x = down(e.x - directX_, directScale_);
    e.y = down(e.y - directY_, directScale_);
  }

  bool videoUp_ = false;
  bool direct_ = false;
  int directW_ = 0, directH_ = 0, directScale_ = 1, directX_ = 0, directY_ = 0;
  Uint32 directFormat_ = 0;
  std::vector<uint32_t> table_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  int logicalW_ = 0, logicalH_ = 0;
  int scale_ = 1;
  bool fullScreen_ = false;
  bool resizable_ = false;
  int windowedW_ = 0, windowedH_ = 0;
  int windowedX_ = SDL_WINDOWPOS_CENTERED, windowedY_ = SDL_WINDOWPOS_CENTERED;
  bool shown_ = false;
  bool pendingActivate_ = false;
  bool padEvents_ = false;
  bool displayBlank_ = false;
  uint64_t lastPresentNs_ = 0;
  // The direct path's last picture, for drawing the window again.
  std::vector<uint16_t> lastFrame_;
  int lastW_ = 0, lastH_ = 0;
  SdlPads pads_;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace plat
