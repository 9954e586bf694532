// Popup menus and the scripted user's picks.
#include "platform/menu.h"

#include "internal.h"

namespace platform::internal {
namespace {

Menu* FindMenu(HMENU handle) {
  if (handle == nullptr) return nullptr;
  auto& menus = Live().menus;
  auto found = menus.find(HandleKey(handle));
  // A handle that was never made or was destroyed gives null.
  return found == menus.end() ? nullptr : found->second.get();
}

MenuItem* FindMenuItem(Menu& menu, UINT item, UINT flags) {
  // By position, separators count as items; by command, the first item with that ID that is not a
  // separator is found.
  if (flags & MF_BYPOSITION) return item < menu.items.size() ? &menu.items[item] : nullptr;
  for (MenuItem& entry : menu.items) {
    if (!(entry.flags & MF_SEPARATOR) && entry.id == item) return &entry;
  }
  return nullptr;
}

std::string ItemLine(const MenuItem& item) {
  if (item.flags & MF_SEPARATOR) return "separator";
  std::string line = std::to_string(item.id) + " " + QuoteText(item.text);
  if (item.flags & MF_GRAYED) line += " grayed";
  if (item.flags & MF_DISABLED) line += " disabled";
  return line;
}

std::string OwnerText(HWND owner) {
  Window* window = FindWindow(owner);
  return window != nullptr ? QuoteText(window->text) : std::string("(none)");
}

}  // namespace
}  // namespace platform::internal

using namespace platform::internal;

HMENU CreatePopupMenu() {
  // The menu is registered under a new handle and starts with no items.
  HMENU handle = MakeHandle<HMENU>();
  Live().menus[HandleKey(handle)] = std::make_unique<Menu>();
  return handle;
}

BOOL AppendMenu(HMENU handle, UINT flags, UINT_PTR id, const char* text) {
  Menu* menu = FindMenu(handle);
  if (menu == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  MenuItem item;
  item.flags = flags;
  item.id = static_cast<UINT>(id);
  // Separators keep no text.
  if (!(flags & MF_SEPARATOR) && text != nullptr) item.text = text;
  menu->items.push_back(std::move(item));
  return TRUE;
}

UINT EnableMenuItem(HMENU handle, UINT item, UINT flags) {
  Menu* menu = FindMenu(handle);
  MenuItem* entry = menu != nullptr ? FindMenuItem(*menu, item, flags) : nullptr;
  if (entry == nullptr) return static_cast<UINT>(-1);
  // Only the grayed and disabled bits are replaced. The answer is the old bits, or -1 as a UINT
  // when the menu or item is missing.
  const UINT previous = entry->flags & (MF_GRAYED | MF_DISABLED);
  entry->flags = (entry->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return previous;
}

int GetMenuItemCount(HMENU handle) {
  Menu* menu = FindMenu(handle);
  return menu != nullptr ? static_cast<int>(menu->items.size()) : -1;
}

BOOL TrackPopupMenu(HMENU handle, UINT flags, int x, int y, int /*reserved*/, HWND owner,
                    const RECT* /*unused*/) {
  Menu* menu = FindMenu(handle);
  if (menu == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  RecordLine("popup menu at (" + std::to_string(x) + "," + std::to_string(y) + ") owner " + OwnerText(owner));
  // The whole menu is recorded before the answer, so the record shows what the user was offered.
  for (const MenuItem& item : menu->items) RecordLine("  " + ItemLine(item));
  UINT picked = 0;
  ScriptedUserState& user = Live().user;
  if (user.popupAnswers.empty()) {
    RecordLine("  dismissed (unanswered)");
  } else {
    const UINT wanted = user.popupAnswers.front();
    // One queued answer is used up per menu. Zero dismisses it, an unknown or grayed ID is refused
    // and dismissed, and any other ID is picked.
    user.popupAnswers.pop_front();
    MenuItem* item = wanted != 0 ? FindMenuItem(*menu, wanted, MF_BYCOMMAND) : nullptr;
    if (wanted == 0) {
      RecordLine("  dismissed");
    } else if (item == nullptr) {
      RecordLine("  refused: no item " + std::to_string(wanted) + "; dismissed");
    } else if (item->flags & (MF_GRAYED | MF_DISABLED)) {
      RecordLine("  refused: item " + std::to_string(wanted) + " is grayed; dismissed");
    } else {
      picked = wanted;
      RecordLine("  picked " + std::to_string(picked));
    }
  }
  // With TPM_RETURNCMD the picked ID is answered, or 0 when dismissed. Otherwise the pick goes to
  // the owner as WM_COMMAND with the ID in the low word, and TRUE is answered even when dismissed.
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(picked);
  if (picked != 0 && owner != nullptr) ::SendMessage(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(picked), 0), 0);
  return TRUE;
}

BOOL DestroyMenu(HMENU handle) {
  if (FindMenu(handle) == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // After this the handle is unknown: IsMenu answers FALSE and every other call refuses it.
  Live().menus.erase(HandleKey(handle));
  return TRUE;
}

BOOL IsMenu(HMENU handle) { return FindMenu(handle) != nullptr; }

namespace platform {

// Answers are used in the order they were queued, one for each TrackPopupMenu call.
void QueuePopupAnswer(UINT id) { Live().user.popupAnswers.push_back(id); }
std::size_t PendingPopupAnswers() { return Live().user.popupAnswers.size(); }
int LiveMenuCount() { return static_cast<int>(Live().menus.size()); }

}  // namespace platform
