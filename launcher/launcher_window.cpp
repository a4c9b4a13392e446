#include "launcher/launcher_window.h"

#include <algorithm>
#include <cstdio>

#include "platform/files.h"
#include "platform/process.h"

namespace launcher {

namespace {

// Colours as 0x00BBGGRR.
const uint16_t kNavy = plat::Rgb565(0x800000);
const uint16_t kTeal = plat::Rgb565(0x808000);
const uint16_t kGrey = plat::Rgb565(0x808080);
const uint16_t kSilver = plat::Rgb565(0xC0C0C0);
const uint16_t kWhite = plat::Rgb565(0xFFFFFF);
const uint16_t kBlack = 0;

// The status box of the picture and the area the status lines are written in.
constexpr int kStatusBoxLeft = 0, kStatusBoxTop = 192, kStatusBoxRight = 299, kStatusBoxBottom = 290;
// Status line i is written at y = 200 + 12·i and cut at 286, so any part of a line that falls
// below that is not drawn.
constexpr int kStatusLeft = 5, kStatusTop = 200, kStatusRight = 298, kStatusBottom = 286, kStatusStep = 12;

plat::FontSpec Font(int height, int weight) {
  plat::FontSpec f;
  f.face = 1;  // Gothic
  f.height = height;
  f.weight = weight;
  f.antialias = true;
  return f;
}

// Text limited to a rectangle, as a label clips its caption.
void DrawClippedText(plat::Canvas& canvas, const plat::FontSpec& font, int x, int y, const char* text, int left,
                     int top, int right, int bottom) {
  // A copy, so the caller's clip rectangle is left as it was; the new clip is the intersection of
  // the two rectangles.
  plat::Canvas clipped = canvas;
  clipped.clipLeft = std::max(left, canvas.clipLeft);
  clipped.clipTop = std::max(top, canvas.clipTop);
  clipped.clipRight = std::min(right, canvas.clipRight);
  clipped.clipBottom = std::min(bottom, canvas.clipBottom);
  // An empty intersection draws nothing.
  if (clipped.clipLeft >= clipped.clipRight || clipped.clipTop >= clipped.clipBottom) return;
  plat::TextColours colours;
  colours.text = kWhite;
  plat::DrawText(clipped, font, x, y, text, colours);
}

// A 17-pixel label with white 12-pixel text, centred vertically, and centred horizontally or
// written from the left edge.
void DrawLabel(plat::Canvas& canvas, int left, int top, int width, uint16_t background, const char* text,
               bool centred) {
  const plat::FontSpec font = Font(12, 400);
  int right = left + width, bottom = top + kRowHeight;
  plat::FillRect(canvas, left, top, right, bottom, background);
  // The background is filled before this test, so a row or value box with no text still shows its
  // colour.
  if (!text || !*text) return;
  // Width 105 with a text 60 pixels wide gives x = left + 22; a text wider than the label gives a
  // negative offset, and the clip trims both ends.
  int x = centred ? left + (width - plat::MeasureText(font, text)) / 2 : left;
  DrawClippedText(canvas, font, x, top + (kRowHeight - font.height) / 2, text, left, top, right, bottom);
}

void DrawPanel(plat::Canvas& canvas, const PanelLayout& layout, const PanelView& view) {
  const int l = layout.left, t = layout.top, r = l + layout.width, b = t + layout.height;
  plat::Pen pen;
  plat::Brush brush;
  // Single border, then the raised inner bevel: light above and left, shadow below and right.
  pen.colour = kBlack;
  brush.colour = kNavy;
  plat::DrawRectangle(canvas, l, t, r, b, pen, brush);
  // The bevel lies one pixel inside the black border.
  plat::FillRect(canvas, l + 1, t + 1, r - 1, t + 2, kWhite);
  plat::FillRect(canvas, l + 1, t + 1, l + 2, b - 1, kWhite);
  plat::FillRect(canvas, l + 1, b - 2, r - 1, b - 1, kGrey);
  plat::FillRect(canvas, r - 2, t + 1, r - 1, b - 1, kGrey);

  if (layout.title) {
    // The title is clipped to the band above the white separator at t + 24.
    DrawClippedText(canvas, Font(12, 700), l + 8, t + 8, layout.title, l + 2, t + 2, r - 2, t + 24);
    plat::FillRect(canvas, l + 2, t + 24, r - 2, t + 25, kWhite);
  }
  for (int i = 0; i < layout.rowCount; ++i) {
    const RowLayout& row = layout.rows[i];
    if (view.hidden[i]) continue;
    // A non-empty label from the model replaces the layout's text, as for the key rows, whose
    // layout text is "".
    const char* text = view.label[i].empty() ? row.text : view.label[i].c_str();
    DrawLabel(canvas, l + row.x, t + row.y, row.width, view.highlightedRow == i ? kTeal : kNavy, text, row.centred);
    // The value box shares the row's y; its x is boxX from the panel's left edge.
    if (row.boxWidth > 0) DrawLabel(canvas, l + row.boxX, t + row.y, row.boxWidth, kGrey, view.box[i].c_str(), true);
  }
  // The hot zones lie over every label, so their frames are drawn last.
  pen.colour = kSilver;
  brush.kind = plat::BrushKind::Null;
  for (int i = 0; i < layout.rowCount; ++i) {
    const RowLayout& row = layout.rows[i];
    // Hidden rows get no frame, even when marked framed.
    if (view.framed[i] && !view.hidden[i])
      plat::DrawRectangle(canvas, l + row.hotX, t + row.hotY, l + row.hotX + row.hotWidth, t + row.hotY + kRowHeight,
                          pen, brush);
  }
}

// A dark gradient with the navy status box and its white frame.
void DrawStandIn(plat::Picture& picture) {
  picture.width = kPictureWidth;
  picture.height = kPictureHeight;
  picture.pixels.assign(static_cast<size_t>(kPictureWidth) * kPictureHeight, 0);
  plat::Canvas canvas(picture.pixels.data(), kPictureWidth, kPictureHeight, kPictureWidth);
  for (int y = 0; y < kPictureHeight; ++y) {
    // From a deep blue-violet at the top to almost black at the bottom.
    int k = y * 256 / kPictureHeight;
    // At k = 0 this gives (r, g, b) = (44, 40, 96); at k = 255 it gives (7, 7, 19).
    uint32_t r = 44 - 38 * k / 256, g = 40 - 34 * k / 256, b = 96 - 78 * k / 256;
    // Packed as 0xBBGGRR, the same order as the colour constants.
    plat::FillRect(canvas, 0, y, kPictureWidth, y + 1, plat::Rgb565(b << 16 | g << 8 | r));
  }
  plat::Pen white;
  white.colour = kWhite;
  plat::Brush navy;
  navy.colour = kNavy;
  plat::DrawRectangle(canvas, kStatusBoxLeft, kStatusBoxTop, kStatusBoxRight, kStatusBoxBottom, white, navy);
}

}  // namespace

plat::Picture LoadBackground() {
  plat::Picture background;
  DrawStandIn(background);
  plat::Picture file;
  if (plat::LoadBitmapFile(kPictureFile, file)) {
    int w = std::min(file.width, background.width), h = std::min(file.height, background.height);
    for (int y = 0; y < h; ++y)
      std::copy_n(&file.pixels[static_cast<size_t>(y) * file.width], w,
                  &background.pixels[static_cast<size_t>(y) * background.width]);
  }
  return background;
}

void DrawWindow(const TMainForm& form, const plat::Picture& background, plat::Canvas& canvas) {
  // The source row step is the picture's width, the destination's the canvas pitch.
  int w = std::min(background.width, canvas.width), h = std::min(background.height, canvas.height);
  for (int y = 0; y < h; ++y)
    std::copy_n(&background.pixels[static_cast<size_t>(y) * background.width], w,
                &canvas.pixels[static_cast<size_t>(y) * canvas.pitch]);

  const plat::FontSpec status = Font(13, 400);  // 10 points
  for (int i = 0; i < kStatusLineCount; ++i)
    DrawClippedText(canvas, status, kStatusLeft, kStatusTop + kStatusStep * i, form.StatusLines[i].c_str(),
                    kStatusLeft, kStatusTop, kStatusRight, kStatusBottom);

  // kPanels is indexed by PanelId and drawn in that order, so a later panel covers an earlier one
  // where they overlap.
  for (int id = 0; id < PanelCount; ++id) {
    const PanelView& view = form.Panel(static_cast<PanelId>(id));
    if (view.visible) DrawPanel(canvas, kPanels[id], view);
  }
}

bool StartTarnel3() {
  const std::string& dir = plat::ProgramDirectory();
  // The name is joined to the directory with no separator added.
  const std::string path = dir + "Tarnel3";
  if (plat::StartProgram(path, dir)) return true;
  std::fprintf(stderr, "tarnelcfg: could not start the game %s\n", path.c_str());
  std::fflush(stderr);
  return false;
}

bool LauncherWindow::Start() {
  plat::WindowSpec desc;
  desc.titleSjis = texts::kWindowCaption;
  desc.width = kWindowWidth;
  desc.height = kWindowHeight;
  desc.borderless = true;
  if (!plat::OpenWindow(desc)) return false;
  // The launcher can be worked with a pad: its buttons arrive as events.
  plat::EnablePadEvents(true);
  background_ = LoadBackground();
  // The window's own frame buffer, one 16-bit pixel each, handed to PresentFrame in Paint.
  pixels_.assign(static_cast<size_t>(kWindowWidth) * kWindowHeight, 0);
  form.FormCreate();
  // The first frame is shown before any event arrives.
  Paint();
  return true;
}

bool LauncherWindow::Pass() {
  // Once ended, every later call returns false.
  if (ended_) return false;
  plat::Event e;
  if (plat::PollEvent(e)) {
    HandleEvent(e);
    // No paint here: painting waits until the queue is empty, so a burst of events gives one
    // repaint.
    return !ended_;
  }
  if (dirty_) Paint();
  // Blocks until the next event, so the loop does not spin while idle.
  plat::WaitEvent();
  return true;
}

void LauncherWindow::HandleEvent(const plat::Event& e) {
  switch (e.kind) {
    // The menus' letters by the symbol the key shows (its position when it shows none).
    case plat::EventKind::KeyUp: form.FormKeyUp(e.symbol ? e.symbol : e.key, e.key); break;
    case plat::EventKind::PadDown: form.PadDown(static_cast<int>(e.code), e.button); break;
    case plat::EventKind::MouseMove: form.HotZoneMouseMove(e.x, e.y); break;
    case plat::EventKind::MouseUp: form.HotZoneMouseUp(e.button, e.x, e.y); break;
    case plat::EventKind::Close:
    case plat::EventKind::Quit:
      // Closed by the window system: the settings are not saved.
      plat::CloseWindow();
      ended_ = true;
      return;
    default: break;
  }
  // Every event except Close and Quit marks the frame dirty, even one the form ignored.
  dirty_ = true;
  switch (form.outcome()) {
    case Outcome::StartGame:
      // The result is not checked: the launcher closes whether or not the game started.
      StartTarnel3();
      [[fallthrough]];
    case Outcome::Close:
      plat::CloseWindow();
      ended_ = true;
      break;
    case Outcome::Running:
      break;
  }
}

void LauncherWindow::Paint() {
  plat::Canvas canvas(pixels_.data(), kWindowWidth, kWindowHeight, kWindowWidth);
  DrawWindow(form, background_, canvas);
  // The pitch passed here equals the width, since the buffer has no padding.
  plat::PresentFrame(pixels_.data(), kWindowWidth, kWindowWidth, kWindowHeight);
  dirty_ = false;
}

int RunLauncher() {
  LauncherWindow window;
  if (!window.Start()) {
    std::fprintf(stderr, "tarnelcfg: could not open the window\n");
    return 1;
  }
  // All the work is in Pass.
  while (window.Pass()) {
  }
  return 0;
}

}  // namespace launcher
