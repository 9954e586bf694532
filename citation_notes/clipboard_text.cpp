#include "citation_notes/clipboard_text.h"

#include <cstring>

#include "frame/host/binding.h"
#include "frame/host/host_api.h"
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

void PutTextOnClipboard(const char* text) {
  if (!OpenClipboard(frame::HostMainWindow())) return;
  HGLOBAL block = MakeClipboardText(text);
  // Without a block the user's clipboard is not emptied for nothing.
  if (block != nullptr) {
    HCURSOR kept = AcroView::GetCursor();
    EmptyClipboard();
    AcroView::SetCursor(AcroView::GetStockCursor(kStockWaitCursor));
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    AcroView::SetCursor(kept);
    return;
  }
  CloseClipboard();
}

}  // namespace ombra::citelet
