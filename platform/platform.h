// The platform layer: the operating-system services the game and the launcher use, behind a small
// interface of our own. Two backends implement the window, event and clock services: the SDL2
// backend for real runs and the headless backend for tests (platform/headless.h). Everything that
// does not depend on a display (files, profile, paths, single instance, processes, random numbers)
// is plain code shared by both.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// ---- virtual-key codes ------------------------------------------------------------------------
// The key numbers the game and the launcher compare against. Letters are their upper-case ASCII
// codes and the main-row digits their ASCII digits; the keypad digits have their own codes. A key
// event carries two: the code of the key's position (the code a US keyboard gives the key in that
// place, whatever the layout: what the game reads) and the code of the symbol the key shows in the
// current layout (what the launcher's lettered menus read).
namespace vk {
constexpr uint32_t LButton = 0x01, RButton = 0x02, MButton = 0x04;
constexpr uint32_t Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Menu = 0x12;
constexpr uint32_t Pause = 0x13, Escape = 0x1B, Space = 0x20, PageUp = 0x21, PageDown = 0x22;
constexpr uint32_t End = 0x23, Home = 0x24, Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
constexpr uint32_t Insert = 0x2D, Delete = 0x2E;
constexpr uint32_t Digit0 = 0x30;  // '0'..'9' = 0x30..0x39
constexpr uint32_t LetterA = 0x41; // 'A'..'Z' = 0x41..0x5A
constexpr uint32_t Numpad0 = 0x60; // keypad 0..9 = 0x60..0x69
constexpr uint32_t Multiply = 0x6A, Add = 0x6B, Subtract = 0x6D, Decimal = 0x6E, Divide = 0x6F;
constexpr uint32_t F1 = 0x70, F2 = 0x71, F10 = 0x79, F12 = 0x7B;
}  // namespace vk

// ---- events -----------------------------------------------------------------------------------
enum class EventKind : uint8_t {
  KeyDown,       // key: virtual-key code of the position, symbol: of the symbol (auto-repeat included)
  KeyUp,         // key, symbol: as KeyDown
  SysKeyDown,    // Alt combinations and F10: delivered so that the game can swallow them
  MouseMove,     // x, y: position in logical window pixels
  MouseDown,     // button: vk::LButton, vk::RButton or vk::MButton; x, y as above
  MouseUp,       // as MouseDown
  Activate,      // the window gained the input focus
  Deactivate,    // the window lost the input focus
  Close,         // the window system (or the program) asks the window to close
  Destroyed,     // the window has been destroyed
  Quit,          // the end of the message loop; code: exit code
  CdNotify,      // a play of the virtual disc has finished; code: notification code
  Raise,         // another copy of the program asked this one to come to the front
  PadDown,       // only after EnablePadEvents: code: the pad (0 or 1); button: its button number
  PadUp,         // (1..kPadButtons, as in PadReading) or one of the kPadDir… directions
};

// A pad's stick or d-pad pushed in a direction (PadDown) and let go (PadUp), as a pad event's button.
constexpr uint32_t kPadDirUp = 0x101, kPadDirDown = 0x102, kPadDirLeft = 0x103, kPadDirRight = 0x104;

struct Event {
  EventKind kind = EventKind::Quit;
  uint32_t key = 0;
  uint32_t symbol = 0;
  int x = 0, y = 0;
  uint32_t button = 0;
  uint32_t code = 0;
};

// ---- backend selection -----------------------------------------------------------------------
// The SDL2 backend is used unless a test installed the headless one (plat::headless::Install).
bool IsHeadless();

// ---- clock ------------------------------------------------------------------------------------
// Milliseconds since the program started, unsigned 32-bit, wrapping; monotonic. Virtual in
// headless runs (it moves only when a test advances it or the program sleeps).
uint32_t TimeMs();
// Sleeps for the given time (headless: advances the virtual clock by it).
void SleepMs(uint32_t ms);
// One short pause in the last stretch of a deadline wait: yields the processor (headless:
// advances the virtual clock by 1 ms so that the wait ends).
void PauseBriefly();

// ---- events and key state -----------------------------------------------------------------------
// Takes the next message: first those posted by the program, then the window system's. The
// key-state table is updated as the key events are handed out (and cleared on Deactivate).
bool PollEvent(Event& event);
// Blocks until a message is waiting.
void WaitEvent();
// Queues a message for PollEvent.
void PostEvent(const Event& event);
// The key's state as known from the events handed out so far (vk::LButton etc. for the mouse).
bool IsKeyDown(uint32_t vk);

// ---- game pads -----------------------------------------------------------------------------------
// Two pads, numbered 0 and 1 in the order they were connected (pads present at start-up in the
// order of their device paths); a pad connected later takes the lowest free number. Axes are on
// the 0..65535 scale with the centre near 32767 and a small dead zone around it; the d-pad reads
// as the stick pushed fully. Buttons are a bit mask, bit 0 = button 1: on a common pad button 1 is
// the right face button, 2 the bottom one, 3 the left one, 4 the top one, 5 and 6 the shoulders.
constexpr int kPadCount = 2;
struct PadReading {
  uint32_t x = 32767, y = 32767;
  uint32_t buttons = 0;
  uint32_t connection = 0;  // a new number each time a pad arrives at this pad number
};
// False when no pad is connected at that number (the reading is then left as it was).
bool ReadPad(int pad, PadReading& out);
// From now on the pads' buttons and directions also arrive as PadDown and PadUp events (for a
// program that is worked with a pad through its events, as the launcher is; the game reads its
// pads with ReadPad instead). Off at start.
void EnablePadEvents(bool on);
// What the key at a code's position shows in the current layout, as UTF-8 ("Z" on a US keyboard,
// "Y" on a German one); the code's name in controls.ini when nothing better is known.
std::string KeyLabel(uint32_t vk);

// ---- window -----------------------------------------------------------------------------------
struct WindowSpec {
  const char* titleSjis = "";  // caption as Shift-JIS bytes
  bool fullScreen = false;     // desktop full screen, the picture at the largest whole scale
  int width = 320;             // logical client size; the windowed form is shown at an integer
  int height = 240;            // scale picked for the desktop
  bool borderless = false;
  bool topmost = false;
  // The player may resize the window (the picture keeps a whole scale, centred on black, and the
  // window never gets smaller than the logical size) and switch between the window and full
  // screen with Alt+Enter.
  bool resizable = false;
  // Present with the display's own vertical blank where the renderer offers it.
  bool vsync = false;
};

bool OpenWindow(const WindowSpec& desc);
void CloseWindow();
bool WindowIsOpen();
bool WindowIsFullScreen();
// The integer factor the windowed form is shown at (1 when there is no display).
int WindowScale();
// Hands a 16-bit 5-6-5 picture of the logical size to the window.
void PresentFrame(const uint16_t* pixels, int pitchInPixels, int width, int height);
// True when PresentFrame waits for the display's own vertical blank at about 60 Hz (a renderer
// with vertical sync on such a display), so that a caller need not wait for a blank of its own.
// A reading from outside: recorded ('v1'; a recording without it had no such display).
bool PresentWaitsForDisplayBlank();
void ShowCursor(bool shown);
// True when the mouse pointer lies over the window's client area.
bool CursorOverClient();
// Brings the window to the front and gives it the focus.
void RaiseWindow();
// Confines the pointer to the window (full screen) or releases it.
void ConfineCursor(bool confine);

// ---- message box --------------------------------------------------------------------------------
// A blocking box with the caption and the text (both Shift-JIS) and an exclamation icon, owned by
// the window; the text also goes to standard error as one line. Recorded in headless runs.
void ErrorBox(const char* captionSjis, const char* textSjis);
// The default beep. Nothing on this platform; kept so that the callers read like their rules.
void Beep();

}  // namespace plat
