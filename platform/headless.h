// The headless backend: a virtual millisecond clock, a scripted event queue, an in-memory display
// that keeps the last presented frame, and a record of every error box. Tests install it before
// they run any part of the game; the whole game then runs frame by frame with no display.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/network.h"

namespace plat::headless {

class HeadlessBackend : public Backend {
 public:
  // ---- what the test controls
  uint32_t now = 0;               // the virtual clock
  std::deque<Event> events;       // window-system events still to be delivered
  bool cursorOverClient = false;  // where the test puts the pointer
  uint32_t timeSeed = 1;          // the calendar time the game reads for its random seed
  struct VirtualPad {
    bool connected = false;
    PadReading reading;
  } pads[kPadCount];
  // Plugs a pad in at that number (centred, no button down, a new connection number) or pulls
  // it out.
  void ConnectPad(int pad);
  void DisconnectPad(int pad);
  uint32_t padConnections = 0;

  bool padEvents = false;     // EnablePadEvents was called (the test pushes the pad events itself)
  bool displayBlank = false;  // presenting waits for a display's blank
  void Advance(uint32_t ms) { now += ms; }
  void Push(const Event& e) { events.push_back(e); }
  void PushKeyDown(uint32_t key);
  void PushKeyUp(uint32_t key);
  void PushKeyPress(uint32_t key) { PushKeyDown(key); PushKeyUp(key); }

  // ---- what the test reads back
  struct Window {
    bool open = false;
    std::string titleUtf8;
    bool fullScreen = false;
    int width = 0, height = 0;
    bool borderless = false, topmost = false, resizable = false, vsync = false;
  } window;
  int windowsOpened = 0;
  std::vector<uint16_t> lastFrame;  // the last presented picture, width × height pixels
  int frameWidth = 0, frameHeight = 0;
  uint64_t presents = 0;
  bool cursorShown = true;
  bool cursorConfined = false;
  int raises = 0;
  std::vector<std::string> errorBoxes;  // "caption|text", UTF-8
  uint64_t sleptMs = 0;                 // total time passed in SleepMs
  uint64_t briefPauses = 0;             // calls of PauseBriefly

  // ---- sound (platform/audio.h): nothing is heard, everything is written down
  bool audioDevicePresent = true;       // false: the program finds no sound device
  struct AudioRecord {
    enum Kind { Play, Loop, Stop } kind;
    uint32_t timeMs;                    // virtual time of the call
    int channel;
    std::string label;                  // the sound's name (a file name, or "cdaudio")
  };
  std::vector<AudioRecord> audioLog;    // every start, looping start and stop of a playing sound

  // ---- network (platform/network.h): a virtual partner the test plays, unless realNetwork is
  // set, when the real transport is used (tests between two processes on this machine)
  bool realNetwork = false;
  struct VirtualNetwork {
    // what each operation answers
    bool openOk = true, hostOk = true, searchOk = true, connectOk = true, joinOk = true;
    std::vector<net::FoundSession> sessions;       // what a search finds (the first 15 are kept)
    std::deque<std::vector<uint8_t>> arriving;     // datagrams from the partner, of any size
    bool partnerArrives = false;                   // the host's partner joins (seen once)
    bool partnerLost = false;                      // the transport loses the partner (seen once)
    // what the game did
    std::vector<std::vector<uint8_t>> sent;        // every message sent
    std::string hostedName;
    bool hosting = false, joining = false;         // a session hosted / joined and not closed
    int opens = 0, hosts = 0, searches = 0, connects = 0, joins = 0, closes = 0;
  } network;

  // ---- Backend
  bool Headless() const override { return true; }
  uint32_t TimeMs() override { return now; }
  void SleepMs(uint32_t ms) override;
  void PauseBriefly() override;
  bool PollEvent(Event& event) override;
  void WaitEvent(uint32_t) override {}
  bool OpenWindow(const WindowSpec& desc) override;
  void CloseWindow() override { window.open = false; }
  bool WindowIsOpen() const override { return window.open; }
  bool WindowIsFullScreen() const override { return window.open && window.fullScreen; }
  int WindowScale() const override { return 1; }
  void PresentFrame(const uint16_t* pixels, int pitch, int width, int height) override;
  void ShowCursor(bool shown) override { cursorShown = shown; }
  bool CursorOverClient() override { return cursorOverClient; }
  void RaiseWindow() override { ++raises; }
  void ConfineCursor(bool confine) override { cursorConfined = confine; }
  void ErrorBox(const std::string& caption, const std::string& text) override;
  bool ReadPad(int pad, PadReading& out) override;
  void EnablePadEvents(bool on) override { padEvents = on; }
  std::string KeyLabel(uint32_t vk) override;
  bool PresentWaitsForBlank() override { return displayBlank; }
  uint32_t TimeSeed() override { return timeSeed; }
  bool EventWaiting() override { return !events.empty(); }
};

// Installs a fresh headless backend (clock at 0, no events) and returns it.
HeadlessBackend& Install();

}  // namespace plat::headless
