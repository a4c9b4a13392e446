// Pictures from files: any bytes must decode or be refused without a fault. A decoded picture has
// the size it reports, within the limits, and can be put into a sprite object and drawn.
#include <cstdint>
#include <cstdlib>

#include "engine/draw/draw.h"
#include "platform/canvas.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

bool DisplayReady() {
  static bool ready = [] {
    plat::headless::Install();
    plat::WindowSpec desc;
    return plat::OpenWindow(desc) && elDraw::Screen(320, 240, 1);
  }();
  return ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::Picture picture;
  if (!plat::DecodeBitmap(data, size, picture)) {
    if (picture.width != 0 || picture.height != 0 || !picture.pixels.empty()) std::abort();
    return 0;
  }
  if (picture.width <= 0 || picture.height <= 0 || picture.width > plat::kMaxPictureSide ||
      picture.height > plat::kMaxPictureSide ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
    std::abort();
  // Into a sprite object as the loader puts it, then drawn whole, off the screen's edge and as a quad.
  if (!DisplayReady()) std::abort();
  int obj = elDraw::CreateObject(picture.width, picture.height, 1);
  if (obj == 0) std::abort();
  elDraw::Objects[obj].surface.pixels = picture.pixels;
  const int w = picture.width, h = picture.height;
  elDraw::Draw(-w / 2, 100, obj, 0, 0, w, h);
  elDraw::DrawBlend(300, 230, 0.5f, 0.5f, 0.5f, obj, 0, 0, w, h);
  elDraw::DrawEdge(10, -h / 2, obj, 0, 0, w, h);
  elDraw::DrawQuad(0, 0, w, 0, w, h, 0, h, obj, -1, -1, -1, -1, 0);
  elDraw::ReleaseObject(obj);
  return 0;
}
