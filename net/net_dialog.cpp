// The connection dialog: a wizard of four pages drawn over the game — the provider list, create or
// join, the list of games found, and the host's wait for its partner. Keys act when released, a
// click needs the pointer to have moved onto its row, and a choice takes effect half a second
// later (a later Escape replaces it).
#include <cstdio>

#include "engine/draw/draw.h"
#include "input/input.h"
#include "net/net.h"
#include "net/net_texts.h"
#include "platform/platform.h"
#include "shell/shell.h"

int32_t ConnectPage = 1;
int32_t ProviderCursor = 0, MenuCursor = 0, GameCursor = 0;
int32_t ProviderPending = 0, MenuPending = 0, GamePending = 0, WaitPending = 0;
uint32_t ConnectDeadline = 999999999;
bool MouseOverRow = false;
ConnectKeys ProviderKeys, MenuKeys, GameKeys;
int32_t WaitEscapeKey = KeyUp;

namespace {

constexpr uint32_t kIdle = 999999999;
constexpr uint32_t kConfirmMs = 500;
constexpr int kRowWidth = 320, kRowHeight = 18, kRowPitch = 20;
constexpr int kStillOpen = -1, kCancel = -2;

// One page's rows: n + 1 of them, the last one the cancel row.
struct Rows {
  int n;
  int left, top;
  int Top(int row) const { return top + kRowPitch * row; }
  bool Inside(int row, Point p) const {
    return p.x >= left && p.x <= left + kRowWidth && p.y >= Top(row) && p.y <= Top(row) + kRowHeight;
  }
};

Rows Layout(int n) {
  Rows r;
  r.n = n;
  r.left = (elDraw::ScreenWidth - kRowWidth) / 2;
  r.top = (elDraw::ScreenHeight - kRowPitch * (n + 1)) / 2;
  return r;
}

void DrawRow(int left, int top, const char* text, bool cursor) {
  elDraw::DrawHatchedRoundBox(left, top, left + kRowWidth, top + kRowHeight, 7, 7, cursor ? 0x003874 : 0x500000,
                              cursor ? 0x008060 : 0xC06000, cursor ? 0x004080 : 0x600000);
  if (!text) return;
  elDraw::SetTextColours(cursor ? 0x40FFFF : 0xC8FFC8, 0, 1);
  elDraw::TextOut(left + 10, top + 3, text);
}

// Lifting the block for the dialog's own polls also forgets the last key, so that a key pressed
// in the dialog means nothing to the settings screen behind it.
void Unblock() {
  InputBlocked = false;
  LastKey = 0;
}

bool ChoiceDue() {
  if (ConnectDeadline == kIdle || plat::TimeMs() < ConnectDeadline) return false;
  ConnectDeadline = kIdle;
  return true;
}

void Choose(int32_t& pending, int32_t result) {
  pending = result;
  ConnectDeadline = plat::TimeMs() + kConfirmMs;
}

// The list pages and the create-or-join menu: rows 0..n, row n cancels. `text(i)` names row i.
// Returns the row chosen (n gives kCancel), or kStillOpen.
template <class Text, class Chosen>
int RowPage(int n, Text text, int32_t& cursor, int32_t& pending, ConnectKeys& keys, Chosen chosen) {
  const Rows rows = Layout(n);
  elDraw::BeginText(1, 10, 0, 0, 0, 0);
  for (int i = 0; i <= n; ++i)
    if (i != cursor) DrawRow(rows.left, rows.Top(i), text(i), false);
  if (cursor >= 0 && cursor <= n) DrawRow(rows.left, rows.Top(cursor), text(cursor), true);
  elDraw::EndText();
  if (ChoiceDue()) return pending;
  if (MousePos.x != PrevMousePos.x || MousePos.y != PrevMousePos.y) {
    MouseOverRow = false;
    for (int i = 0; i <= n; ++i) {
      if (!rows.Inside(i, MousePos)) continue;
      cursor = i;
      MouseOverRow = true;
    }
  }
  Unblock();
  PollKey(plat::vk::Return, keys.enter);
  PollKey(plat::vk::Escape, keys.escape);
  PollKey(plat::vk::Up, keys.up);
  PollKey(plat::vk::Down, keys.down);
  PollKey(plat::vk::LButton, keys.mouse);
  InputBlocked = true;
  if (keys.up == KeyReleased && cursor >= 1) cursor -= 1;
  if (keys.down == KeyReleased && cursor < n) cursor += 1;
  if (keys.enter == KeyReleased || (keys.mouse == KeyReleased && MouseOverRow)) {
    Choose(pending, cursor == n ? kCancel : cursor);
    chosen(cursor);
  }
  if (keys.escape == KeyReleased) Choose(pending, kCancel);
  return kStillOpen;
}

template <class Entry>
int EntryListPage(Entry* entries, int32_t count, int32_t& cursor, int32_t& pending, ConnectKeys& keys) {
  const int n = count < 0 ? 0 : count > kNetListFound ? kNetListFound : count;
  if (entries[n].Name[0] == 0) std::snprintf(entries[n].Name, sizeof entries[n].Name, "%s", txt::kNetCancel);
  return RowPage(
      n, [&](int i) { return entries[i].Name; }, cursor, pending, keys, [](int) {});
}

int ProviderListPage() {
  return EntryListPage(ServiceProviderList, ServiceProviderCount, ProviderCursor, ProviderPending, ProviderKeys);
}

int GameListPage() { return EntryListPage(SessionList, SessionCount, GameCursor, GamePending, GameKeys); }

// Row 0 creates a game (1), row 1 looks for one (2), row 2 cancels.
int CreateOrJoinPage() {
  static const char* const kRows[3] = {txt::kNetCreateGame, txt::kNetFindGame, txt::kNetCancel};
  int r = RowPage(
      2, [](int i) { return kRows[i]; }, MenuCursor, MenuPending, MenuKeys,
      [](int row) {
        if (row > 1) return;
        for (NetSession& s : SessionList) s = NetSession{};
        SessionCount = 0;
      });
  if (r == kStillOpen) return r;
  // Whatever the session layer may show while it creates or searches is seen in full screen too.
  elDraw::FlipToGDISurface();
  return r == kCancel ? kCancel : r + 1;
}

int WaitPartnerPage() {
  const int left = (elDraw::ScreenWidth - kRowWidth) / 2, top = (elDraw::ScreenHeight - kRowPitch) / 2;
  elDraw::BeginText(1, 10, 0, 0, 0, 0);
  DrawRow(left, top, BlinkOn ? txt::kNetWaitingForPartner : nullptr, true);
  elDraw::EndText();
  if (ChoiceDue()) return WaitPending;
  Unblock();
  PollKey(plat::vk::Escape, WaitEscapeKey);
  InputBlocked = true;
  if (WaitEscapeKey == KeyReleased) Choose(WaitPending, kCancel);
  return elNetwork::WaitForPartner() ? 0 : kStillOpen;
}

void CursorsToStart() { ProviderCursor = MenuCursor = GameCursor = 0; }

// The dialog ends with a cancel or a failure: the session goes.
int End(int result) {
  Unblock();
  elNetwork::Leave();
  return result;
}

}  // namespace

void ResetConnectDialog() {
  ConnectPage = 1;
  CursorsToStart();
}

int NetConnectDialog() {
  InputBlocked = true;
  if (ConnectPage == 1) {
    int r = ProviderListPage();
    if (r >= 0) {
      if (!elNetwork::Enter(r)) return End(3);
      ConnectPage = 2;
    } else if (r == kCancel) {
      return End(2);
    }
  }
  if (ConnectPage == 2) {
    int r = CreateOrJoinPage();
    if (r == 1) {
      if (!elNetwork::CreateGame() || !elNetwork::CreatePlayer()) return End(3);
      ConnectPage = 4;
    } else if (r == 2) {
      if (!elNetwork::ListGame()) return End(3);
      ConnectPage = 3;
    } else if (r == kCancel) {
      CursorsToStart();
      elNetwork::Leave();
      ConnectPage = 1;
    }
  }
  if (ConnectPage == 3) {
    int r = GameListPage();
    if (r >= 0) {
      if (!elNetwork::CallGame(r) || !elNetwork::CreatePlayer()) return End(3);
      Unblock();
      NetRole = 0;
      PartnerAbsent = false;
      return 1;
    }
    if (r == kCancel) {
      CursorsToStart();
      ConnectPage = 2;
    }
  }
  if (ConnectPage == 4) {
    int r = WaitPartnerPage();
    if (r >= 0) {
      Unblock();
      NetRole = 1;
      return 1;
    }
    if (r == kCancel) {
      CursorsToStart();
      elNetwork::Leave();
      ConnectPage = 1;
    }
  }
  return 0;
}
