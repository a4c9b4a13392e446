/*
 * Implements the headless backend as plain record keeping. Input calls append to the events deque,
 * and PollEvent drains it in order. Time calls move the virtual clock forward. Display, error-box
 * and pad calls store what they are given for the test to read back. OpenWindow also queues an
 * Activate event, so the next poll after opening sees it.
 */
#include "platform/headless.h"

#include "platform/controls.h"
#include "platform/sjis.h"

namespace plat::headless {

void HeadlessBackend::PushKeyDown(uint32_t key) {
  Event e;
  e.kind = EventKind::KeyDown;
  // Both codes get the same value, since there is no keyboard layout to tell a key's position from
  // its symbol.
  e.key = e.symbol = key;
  events.push_back(e);
}

void HeadlessBackend::PushKeyUp(uint32_t key) {
  Event e;
  e.kind = EventKind::KeyUp;
  e.key = e.symbol = key;
  events.push_back(e);
}

void HeadlessBackend::SleepMs(uint32_t ms) {
  // Returns at once; only the virtual clock and the total of slept time move.
  now += ms;
  sleptMs += ms;
}

void HeadlessBackend::PauseBriefly() {
  ++briefPauses;
  // Even a brief pause moves the clock by 1 ms, so a loop that waits on the clock still advances.
  now += 1;
}

bool HeadlessBackend::PollEvent(Event& event) {
  if (events.empty()) return false;
  event = events.front();
  events.pop_front();
  return true;
}

bool HeadlessBackend::OpenWindow(const WindowSpec& desc) {
  window.open = true;
  window.titleUtf8 = desc.titleSjis ? SjisToUtf8(desc.titleSjis) : std::string();
  window.fullScreen = desc.fullScreen;
  window.width = desc.width;
  window.height = desc.height;
  window.borderless = desc.borderless;
  window.topmost = desc.topmost;
  window.resizable = desc.resizable;
  window.vsync = desc.vsync;
  ++windowsOpened;
  // A new window is the active one, as with the real backend.
  Event activate;
  activate.kind = EventKind::Activate;
  events.push_back(activate);
  return true;
}

void HeadlessBackend::PresentFrame(const uint16_t* pixels, int pitch, int width, int height) {
  ++presents;
  frameWidth = width;
  frameHeight = height;
  // Copying row by row drops the padding between width and pitch, so lastFrame is packed: pixel
  // (x, y) sits at y * width + x.
  lastFrame.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      lastFrame[static_cast<size_t>(y) * width + x] = pixels[static_cast<size_t>(y) * pitch + x];
}

void HeadlessBackend::ErrorBox(const std::string& caption, const std::string& text) {
  errorBoxes.push_back(caption + "|" + text);
}

void HeadlessBackend::ConnectPad(int pad) {
  if (pad < 0 || pad >= kPadCount) return;
  pads[pad].connected = true;
  // Each connection clears the reading and gets the next connection number, starting at 1.
  pads[pad].reading = PadReading{};
  pads[pad].reading.connection = ++padConnections;
}

void HeadlessBackend::DisconnectPad(int pad) {
  if (pad >= 0 && pad < kPadCount) pads[pad].connected = false;
}

bool HeadlessBackend::ReadPad(int pad, PadReading& out) {
  if (pad < 0 || pad >= kPadCount || !pads[pad].connected) return false;
  out = pads[pad].reading;
  return true;
}

std::string HeadlessBackend::KeyLabel(uint32_t vk) {
  const char* name = KeyName(vk);
  return name ? name : std::string();
}

HeadlessBackend& Install() {
  // The backend is allocated here and handed to InstallBackend; this function never deletes it.
  auto* backend = new HeadlessBackend();
  InstallBackend(backend);
  return *backend;
}

}  // namespace plat::headless
