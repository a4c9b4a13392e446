// The settings launcher. For now it opens its window and closes it on any key or on the window's
// close.
#include "platform/platform.h"

int main() {
  plat::WindowSpec spec;
  spec.titleSjis = "Tarnel III - Detail setup -";
  spec.width = 299;
  spec.height = 296;
  spec.borderless = true;
  if (!plat::OpenWindow(spec)) return 1;
  static uint16_t picture[299 * 296];
  for (uint16_t& p : picture) p = 0x0010;  // navy
  plat::PresentFrame(picture, 299, 299, 296);
  for (;;) {
    plat::Event e;
    while (plat::PollEvent(e)) {
      if (e.kind == plat::EventKind::Close || e.kind == plat::EventKind::KeyUp) {
        plat::CloseWindow();
        return 0;
      }
    }
    plat::WaitEvent();
  }
}
