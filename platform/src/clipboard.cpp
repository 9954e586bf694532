// The clipboard and global memory blocks.
#include <cstring>

#include "internal.h"
#include "platform/clipboard.h"

using namespace platform::internal;

namespace {

// Every global block is owned by Live().globals under its handle key, so a handle that was never
// given out or was already freed is not found here.
GlobalBlock* FindBlock(HGLOBAL handle) {
  if (handle == nullptr) return nullptr;
  auto& globals = Live().globals;
  auto found = globals.find(HandleKey(handle));
  return found == globals.end() ? nullptr : found->second.get();
}

void FreeClipboardData() {
  Clipboard& clipboard = Live().clipboard;
  // Blocks handed to the clipboard belong to it, so clearing the clipboard frees them too.
  for (auto& [format, block] : clipboard.data) Live().globals.erase(HandleKey(block));
  clipboard.data.clear();
}

}  // namespace

HGLOBAL GlobalAlloc(UINT /*flags*/, std::size_t size) {
  int& left = Live().globalAllocsBeforeFailure;
  // -1 means no limit, a positive count is used up one call at a time, and 0 refuses. Once the
  // count reaches 0, every later call is refused until FailGlobalAllocsAfter sets it again.
  if (left == 0) {
    SetError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (left > 0) --left;
  if (size > (std::size_t{1} << 30)) {
    SetError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto block = std::make_unique<GlobalBlock>();
  // A zero-size request still allocates one byte before shrinking back to 0, so the vector keeps
  // storage for GlobalLock's data() to point at.
  block->bytes.assign(size == 0 ? 1 : size, 0);
  block->bytes.resize(size);
  HGLOBAL handle = MakeHandle<HGLOBAL>();
  Live().globals[HandleKey(handle)] = std::move(block);
  return handle;
}

void* GlobalLock(HGLOBAL handle) {
  GlobalBlock* block = FindBlock(handle);
  if (block == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  ++block->locks;
  return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL handle) {
  GlobalBlock* block = FindBlock(handle);
  if (block == nullptr) return FALSE;
  // The lock count never goes below zero; the answer is TRUE while other locks remain.
  if (block->locks > 0) --block->locks;
  return block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
  // As in Win32, failure answers the handle back and success answers null.
  if (FindBlock(handle) == nullptr) return handle;
  Live().globals.erase(HandleKey(handle));
  return nullptr;
}

std::size_t GlobalSize(HGLOBAL handle) {
  GlobalBlock* block = FindBlock(handle);
  return block != nullptr ? block->bytes.size() : 0;
}

BOOL OpenClipboard(HWND owner) {
  Clipboard& clipboard = Live().clipboard;
  // The window that already holds the clipboard open may open it again; any other window is
  // refused until CloseClipboard.
  if (clipboard.open && clipboard.openedBy != owner) return FALSE;
  clipboard.open = true;
  clipboard.openedBy = owner;
  return TRUE;
}

BOOL EmptyClipboard() {
  Clipboard& clipboard = Live().clipboard;
  if (!clipboard.open) {
    SetError(ERROR_CLIPBOARD_NOT_OPEN);
    return FALSE;
  }
  FreeClipboardData();
  // Emptying makes the window that opened the clipboard its owner.
  clipboard.owner = clipboard.openedBy;
  return TRUE;
}

HGLOBAL SetClipboardData(UINT format, HGLOBAL block) {
  Clipboard& clipboard = Live().clipboard;
  if (!clipboard.open) {
    SetError(ERROR_CLIPBOARD_NOT_OPEN);
    return nullptr;
  }
  if (FindBlock(block) == nullptr) {
    SetError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  auto existing = clipboard.data.find(format);
  // Setting a format again frees the block it held before, unless it is the same block.
  if (existing != clipboard.data.end() && existing->second != block)
    Live().globals.erase(HandleKey(existing->second));
  clipboard.data[format] = block;
  return block;
}

HGLOBAL GetClipboardData(UINT format) {
  Clipboard& clipboard = Live().clipboard;
  if (!clipboard.open) {
    SetError(ERROR_CLIPBOARD_NOT_OPEN);
    return nullptr;
  }
  auto found = clipboard.data.find(format);
  return found == clipboard.data.end() ? nullptr : found->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  // Unlike GetClipboardData, this asks nothing of the open state.
  return Live().clipboard.data.count(format) != 0 ? TRUE : FALSE;
}

BOOL CloseClipboard() {
  Clipboard& clipboard = Live().clipboard;
  if (!clipboard.open) {
    SetError(ERROR_CLIPBOARD_NOT_OPEN);
    return FALSE;
  }
  clipboard.open = false;
  clipboard.openedBy = nullptr;
  return TRUE;
}

HWND GetClipboardOwner() { return Live().clipboard.owner; }
HWND GetOpenClipboardWindow() {
  const Clipboard& clipboard = Live().clipboard;
  return clipboard.open ? clipboard.openedBy : nullptr;
}

namespace platform {

std::string ClipboardText() {
  auto& data = Live().clipboard.data;
  auto found = data.find(CF_TEXT);
  if (found == data.end()) return std::string();
  GlobalBlock* block = FindBlock(found->second);
  if (block == nullptr) return std::string();
  const char* bytes = reinterpret_cast<const char*>(block->bytes.data());
  // strnlen stops at the first zero byte or at the block's end, whichever comes first, so text
  // with no terminator is still read safely.
  return std::string(bytes, strnlen(bytes, block->bytes.size()));
}

bool ClipboardHasText() { return Live().clipboard.data.count(CF_TEXT) != 0; }

void FailGlobalAllocsAfter(int count) { Live().globalAllocsBeforeFailure = count < 0 ? -1 : count; }

}  // namespace platform
