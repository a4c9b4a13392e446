// The interface the two window/event/clock backends implement. Internal to the platform layer.
#pragma once

#include "platform/platform.h"

namespace plat {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool Headless() const = 0;
  virtual uint32_t TimeMs() = 0;
  virtual void SleepMs(uint32_t ms) = 0;
  virtual void PauseBriefly() = 0;
  virtual bool PollEvent(Event& event) = 0;
  // Waits up to the given time for a window-system event (it is not taken).
  virtual void WaitEvent(uint32_t timeoutMs) = 0;
  virtual bool OpenWindow(const WindowSpec& desc) = 0;
  virtual void CloseWindow() = 0;
  virtual bool WindowIsOpen() const = 0;
  virtual bool WindowIsFullScreen() const = 0;
  virtual int WindowScale() const = 0;
  virtual void PresentFrame(const uint16_t* pixels, int pitch, int width, int height) = 0;
  virtual void ShowCursor(bool shown) = 0;
  virtual bool CursorOverClient() = 0;
  virtual void RaiseWindow() = 0;
  virtual void ConfineCursor(bool confine) = 0;
  virtual void ErrorBox(const std::string& captionUtf8, const std::string& textUtf8) = 0;
  virtual bool ReadPad(int pad, PadReading& out) = 0;
  virtual void EnablePadEvents(bool on) = 0;
  virtual std::string KeyLabel(uint32_t vk) = 0;
  // True when presenting waits for the display's own blank at about 60 Hz.
  virtual bool PresentWaitsForBlank() = 0;
  // The calendar time in seconds, truncated to 32 bits (the random generator's seed).
  virtual uint32_t TimeSeed() = 0;
  // True when a window-system event is waiting (it is not taken).
  virtual bool EventWaiting() = 0;
};

// The backend in use; created on first use (SDL2) unless a test installed the headless one.
Backend& CurrentBackend();
void InstallBackend(Backend* backend);  // takes ownership; nullptr returns to the default
// The next event from outside the program — one a wait for events has already seen, a raise
// request of a second copy, the end of a CD play, or the window system's — without the seam.
bool LiveExternalEvent(Event& event);
// Clears the posted-message queue and the key table (used when a backend is installed).
void ResetEventState();

}  // namespace plat
