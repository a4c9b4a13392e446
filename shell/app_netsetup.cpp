// The network settings screen's texts: white 12-pixel Gothic on navy, all at the left edge.
#include "engine/draw/draw.h"
#include "shell/netsetup.h"

void DrawNetSetupTexts(bool sessionExists, bool partnerJoined) {
  elDraw::DrawPlainText(0, 0, txt::kNetSetupTitle);
  elDraw::DrawPlainText(0, 30, txt::kNetSetupConnect);
  // "[ESC]" at y 70 comes before "[G]" at y 60, whose box then covers the top of the "[ESC]" line;
  // the order is the screen's own.
  elDraw::DrawPlainText(0, 70, txt::kNetSetupQuit);
  if (sessionExists && partnerJoined) elDraw::DrawPlainText(0, 60, txt::kNetSetupStart);
  elDraw::DrawPlainText(0, 100, sessionExists ? txt::kNetSetupConnected : txt::kNetSetupNotConnected);
  elDraw::DrawPlainText(0, 120, partnerJoined ? txt::kNetSetupPartnerJoined : txt::kNetSetupPartnerAbsent);
}
