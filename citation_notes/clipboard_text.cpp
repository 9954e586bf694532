#include "citation_notes/clipboard_text.h"

#include <cstring>

#include "frame/host/binding.h"
#include "frame/host/host_api.h"
#include "frame/scope/wait_cursor.h"
#include "platform/clipboard.h"

namespace ombra::citelet {

HGLOBAL MakeClipboardText(const char* text) {
  if (text == nullptr || *text == '\0') return nullptr;
  const std::size_t length = std::strlen(text);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length + 10);
  if (block == nullptr) return nullptr;
  void* bytes = GlobalLock(block);
  if (bytes == nullptr) {
    GlobalFree(block);
    return nullptr;
  }
  std::memcpy(bytes, text, length);
  GlobalUnlock(block);
  return block;
}

namespace {

// The clipboard opened by the host's main window for the length of a scope
// and closed on every way out, so that a host error in between leaves it
// free for other programs.
class OpenedClipboard {
 public:
  OpenedClipboard() : open_(OpenClipboard(frame::HostMainWindow()) != FALSE) {}
  ~OpenedClipboard() { Close(); }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;

  bool IsOpen() const { return open_; }
  void Close() {
    if (open_) CloseClipboard();
    open_ = false;
  }

 private:
  bool open_;
};

// A global block until the clipboard takes it; freed when a host error
// comes first.
class ClipboardBlock {
 public:
  explicit ClipboardBlock(HGLOBAL block) : block_(block) {}
  ~ClipboardBlock() {
    if (block_ != nullptr) GlobalFree(block_);
  }
  ClipboardBlock(const ClipboardBlock&) = delete;
  ClipboardBlock& operator=(const ClipboardBlock&) = delete;

  HGLOBAL Get() const { return block_; }
  HGLOBAL Release() {
    HGLOBAL block = block_;
    block_ = nullptr;
    return block;
  }

 private:
  HGLOBAL block_;
};

}  // namespace

void PutTextOnClipboard(const char* text) {
  OpenedClipboard clipboard;
  if (!clipboard.IsOpen()) return;
  ClipboardBlock block(MakeClipboardText(text));
  // Without a block the user's clipboard is not emptied for nothing.
  if (block.Get() == nullptr) return;
  // The wait cursor first: a host error then comes before the user's
  // clipboard is emptied.
  frame::CursorScope cursor;
  cursor.ShowWait();
  EmptyClipboard();
  SetClipboardData(CF_TEXT, block.Release());
  clipboard.Close();
}

}  // namespace ombra::citelet
