// The real backend: an SDL2 window and event queue, an SDL renderer that scales the logical picture
// to the window, the monotonic clock and nanosleep.
#include <SDL.h>
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "platform/backend.h"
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

uint32_t MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<uint32_t>('A' + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<uint32_t>('0' + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return vk::F1 + static_cast<uint32_t>(k - SDLK_F1);
  switch (k) {
    case SDLK_KP_0: return vk::Numpad0;
    case SDLK_KP_1: return vk::Numpad0 + 1;
    case SDLK_KP_2: return vk::Numpad0 + 2;
    case SDLK_KP_3: return vk::Numpad0 + 3;
    case SDLK_KP_4: return vk::Numpad0 + 4;
    case SDLK_KP_5: return vk::Numpad0 + 5;
    case SDLK_KP_6: return vk::Numpad0 + 6;
    case SDLK_KP_7: return vk::Numpad0 + 7;
    case SDLK_KP_8: return vk::Numpad0 + 8;
    case SDLK_KP_9: return vk::Numpad0 + 9;
    case SDLK_KP_MULTIPLY: return vk::Multiply;
    case SDLK_KP_PLUS: return vk::Add;
    case SDLK_KP_MINUS: return vk::Subtract;
    case SDLK_KP_PERIOD: return vk::Decimal;
    case SDLK_KP_DIVIDE: return vk::Divide;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return vk::Return;
    case SDLK_ESCAPE: return vk::Escape;
    case SDLK_SPACE: return vk::Space;
    case SDLK_BACKSPACE: return vk::Back;
    case SDLK_TAB: return vk::Tab;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return vk::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return vk::Control;
    case SDLK_LALT:
    case SDLK_RALT: return vk::Menu;
    case SDLK_PAUSE: return vk::Pause;
    case SDLK_LEFT: return vk::Left;
    case SDLK_UP: return vk::Up;
    case SDLK_RIGHT: return vk::Right;
    case SDLK_DOWN: return vk::Down;
    case SDLK_INSERT: return vk::Insert;
    case SDLK_DELETE: return vk::Delete;
    case SDLK_HOME: return vk::Home;
    case SDLK_END: return vk::End;
    case SDLK_PAGEUP: return vk::PageUp;
    case SDLK_PAGEDOWN: return vk::PageDown;
    // The punctuation keys get the codes a Windows keyboard gives them, so that "any other key"
    // in the launcher's menus really is any key.
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    default: return 0;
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
    logicalW_ = desc.width;
    logicalH_ = desc.height;
    scale_ = PickScale(desc.width, desc.height);
    Uint32 flags = SDL_WINDOW_HIDDEN;
    int w = desc.width * scale_, h = desc.height * scale_;
    if (desc.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (desc.borderless) flags |= SDL_WINDOW_BORDERLESS;
    if (desc.topmost && !desc.fullScreen) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    std::string title = SjisToUtf8(desc.titleSjis);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      CloseWindow();
      return false;
    }
    SDL_RenderSetLogicalSize(renderer_, desc.width, desc.height);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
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
    shown_ = false;
    pendingActivate_ = false;
  }

  bool WindowIsOpen() const override { return window_ != nullptr; }
  bool WindowIsFullScreen() const override { return window_ && fullScreen_; }
  int WindowScale() const override { return window_ ? scale_ : 1; }

  void PresentFrame(const uint16_t* pixels, int pitch, int width, int height) override {
    if (!renderer_ || width <= 0 || height <= 0) return;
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

  bool Translate(const SDL_Event& e, Event& out) {
    out = Event{};
    if (pads_.HandleEvent(e)) return false;  // a pad arrived or left: not a message of the game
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
            if (renderer_ && texture_ && shown_) {
              SDL_RenderClear(renderer_);
              SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
              SDL_RenderPresent(renderer_);
            }
            return false;
          default: return false;
        }
      case SDL_KEYDOWN: {
        uint32_t key = MapKey(e.key.keysym.sym);
        if (!key) return false;
        bool system = (e.key.keysym.mod & KMOD_ALT) != 0 || key == vk::Menu || key == vk::F10;
        out.kind = system ? EventKind::SysKeyDown : EventKind::KeyDown;
        out.key = key;
        return true;
      }
      case SDL_KEYUP: {
        uint32_t key = MapKey(e.key.keysym.sym);
        if (!key) return false;
        out.kind = EventKind::KeyUp;
        out.key = key;
        return true;
      }
      case SDL_MOUSEMOTION:
        out.kind = EventKind::MouseMove;
        out.x = e.motion.x;
        out.y = e.motion.y;
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        out.kind = e.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp;
        out.button = MapButton(e.button.button);
        out.x = e.button.x;
        out.y = e.button.y;
        return out.button != 0;
      default:
        return false;
    }
  }

  bool videoUp_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  int logicalW_ = 0, logicalH_ = 0;
  int scale_ = 1;
  bool fullScreen_ = false;
  bool shown_ = false;
  bool pendingActivate_ = false;
  SdlPads pads_;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace plat
