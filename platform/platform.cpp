// Dispatch to the current backend, plus the parts every backend shares: the queue of messages the
// program posts to itself, the key-state table, and the raise requests of a second copy.
#include "platform/platform.h"

#include <cstdio>
#include <deque>
#include <memory>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/cdaudio.h"
#include "platform/instance.h"
#include "platform/session.h"
#include "platform/sjis.h"

namespace plat {

std::unique_ptr<Backend> MakeSdlBackend();

namespace {

// Never destroyed at exit: a program that ends because the display went away must not call into
// the window system from a static destructor.
Backend* g_backend = nullptr;
std::deque<Event> g_posted;
// An event from outside that a wait for events has already taken from the window system.
bool g_pendingExternal = false;
Event g_pending;
bool g_keys[256];

void Track(const Event& e) {
  switch (e.kind) {
    case EventKind::KeyDown:
    case EventKind::SysKeyDown:
      if (e.key < 256) g_keys[e.key] = true;
      break;
    case EventKind::KeyUp:
      if (e.key < 256) g_keys[e.key] = false;
      break;
    case EventKind::MouseDown:
      if (e.button < 256) g_keys[e.button] = true;
      break;
    case EventKind::MouseUp:
      if (e.button < 256) g_keys[e.button] = false;
      break;
    case EventKind::Deactivate:
      // Releases that happen while another window has the focus are never seen; forget every key
      // so that none stays stuck down.
      for (bool& k : g_keys) k = false;
      break;
    default:
      break;
  }
}

}  // namespace

Backend& CurrentBackend() {
  if (!g_backend) g_backend = MakeSdlBackend().release();
  return *g_backend;
}

void InstallBackend(Backend* backend) {
  CloseAudio();  // the device belongs to the backend it was opened with
  delete g_backend;
  g_backend = backend;
  ResetEventState();
}

void ResetEventState() {
  g_posted.clear();
  g_pendingExternal = false;
  for (bool& k : g_keys) k = false;
}

bool IsHeadless() { return CurrentBackend().Headless(); }
uint32_t TimeMs() { return session::ReadClock(); }
void SleepMs(uint32_t ms) { CurrentBackend().SleepMs(ms); }
void PauseBriefly() { CurrentBackend().PauseBriefly(); }

bool LiveExternalEvent(Event& event) {
  if (g_pendingExternal) {
    g_pendingExternal = false;
    event = g_pending;
    return true;
  }
  if (TakeRaiseRequest()) {
    event = Event{};
    event.kind = EventKind::Raise;
    return true;
  }
  // The end of a play of the virtual disc.
  if (TakeCdNotification(event)) return true;
  return CurrentBackend().PollEvent(event);
}

bool PollEvent(Event& event) {
  if (!g_posted.empty()) {
    // The program's own messages are the same in every run of a session: not read from outside.
    event = g_posted.front();
    g_posted.pop_front();
  } else if (!session::ReadExternalEvent(event)) {
    return false;
  }
  Track(event);
  return true;
}

void WaitEvent() {
  // Wakes now and then to look at the raise requests of a second copy, which arrive on a socket
  // rather than through the window system, and at the end of a play of the virtual disc. The
  // event that ends the wait is taken by the next PollEvent.
  if (session::Replaying() || CurrentBackend().Headless()) return;
  session::FlushRecording();
  while (g_posted.empty() && !g_pendingExternal && !RaiseRequestPending()) {
    Backend& b = CurrentBackend();
    b.WaitEvent(100);
    if (b.EventWaiting()) return;
    Event probe;
    if (TakeCdNotification(probe)) {
      g_pending = probe;
      g_pendingExternal = true;
    }
  }
}

void PostEvent(const Event& event) { g_posted.push_back(event); }

bool IsKeyDown(uint32_t vk) { return vk < 256 && g_keys[vk]; }

bool OpenWindow(const WindowSpec& desc) { return CurrentBackend().OpenWindow(desc); }
void CloseWindow() { CurrentBackend().CloseWindow(); }
bool WindowIsOpen() { return CurrentBackend().WindowIsOpen(); }
bool WindowIsFullScreen() { return CurrentBackend().WindowIsFullScreen(); }
int WindowScale() { return CurrentBackend().WindowScale(); }
void PresentFrame(const uint16_t* pixels, int pitchInPixels, int width, int height) {
  CurrentBackend().PresentFrame(pixels, pitchInPixels, width, height);
}
void ShowCursor(bool shown) { CurrentBackend().ShowCursor(shown); }
bool CursorOverClient() { return session::ReadCursorOverClient(); }
bool ReadPad(int pad, PadReading& out) { return session::ReadPadState(pad, out); }
void EnablePadEvents(bool on) { CurrentBackend().EnablePadEvents(on); }
std::string KeyLabel(uint32_t vk) { return CurrentBackend().KeyLabel(vk); }
bool PresentWaitsForDisplayBlank() { return session::ReadDisplayBlank(); }
void RaiseWindow() { CurrentBackend().RaiseWindow(); }
void ConfineCursor(bool confine) { CurrentBackend().ConfineCursor(confine); }

void ErrorBox(const char* captionSjis, const char* textSjis) {
  std::string caption = SjisToUtf8(captionSjis);
  std::string text = SjisToUtf8(textSjis);
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  std::fflush(stderr);
  CurrentBackend().ErrorBox(caption, text);
}

void Beep() {}

}  // namespace plat
