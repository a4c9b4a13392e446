// The network settings screen (AppMode 2) and the frame of the connection dialog over it
// (AppMode 3).
#include "engine/draw/draw.h"
#include "net/net.h"
#include "shell/netsetup.h"
#include "shell/shell.h"

// The screen's texts: white 12-pixel Gothic on navy, all at the left edge.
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

void NetSetupFrame() {
  DrawNetSetupTexts(NetEntered, !PartnerAbsent);
  elDraw::Present();
  if (LastKey == 'N' && !NetEntered) {
    AppMode = 3;
    LastKey = 0;
  }
  if (LastKey == 'G' && NetEntered && !PartnerAbsent) {
    AppMode = 1;
    LastKey = 0;
  }
  // The session's messages are taken and thrown away here; only the partner's leave changes
  // anything (it shows the partner as gone).
  if (NetEntered) {
    uint8_t discard[kNetPayloadBytes];
    elNetwork::Receive(discard, static_cast<int>(sizeof discard));
  }
}

void NetConnectFrame() {
  switch (NetConnectDialog()) {
    case 0:
      // The pointer's marker over the dialog.
      elDraw::DrawBox(MousePos.x - 3, MousePos.y - 3, MousePos.x + 3, MousePos.y + 3, 0xFFFFFF, 0x808080, 1);
      elDraw::Present();
      break;
    case 1:
      AppMode = 2;
      break;
    default:
      elNetwork::Leave();
      ResetConnectDialog();
      AppMode = 2;
      break;
  }
}
