/*
 * Stock cursors are viewer-made objects, created on first request and kept in a map by id, whose
 * addresses serve as HCURSOR handles. Showing a cursor records it as current and appends it to a
 * log.
 */
#include "viewer/view/cursors.h"

#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/view/view_state.h"

namespace ombra::viewer {

HCURSOR StockCursorHandle(Int32 id) {
  auto& stock = Views().cursors.stock;
  auto it = stock.find(id);
  if (it == stock.end()) {
    // Each object lives behind a unique_ptr, so its address, and with it the handle, stays the
    // same for every later call with this id.
    auto cursor = std::make_unique<StockCursor>();
    cursor->id = id;
    it = stock.emplace(id, std::move(cursor)).first;
  }
  return reinterpret_cast<HCURSOR>(it->second.get());
}

bool IsStockCursor(HCURSOR cursor, Int32* id) {
  // Handles are matched by address, so a cursor a plug-in loaded itself never matches.
  for (const auto& [stockId, stock] : Views().cursors.stock) {
    if (reinterpret_cast<HCURSOR>(stock.get()) == cursor) {
      if (id != nullptr) *id = stockId;
      return true;
    }
  }
  return false;
}

void ShowCursor(HCURSOR cursor) {
  CursorState& cursors = Views().cursors;
  cursors.current = cursor;
  cursors.shown.push_back(cursor);
}

std::string DescribeCursor(HCURSOR cursor) {
  if (cursor == nullptr) return "none";
  Int32 id = 0;
  if (IsStockCursor(cursor, &id)) return "stock " + std::to_string(id);
  return "plug-in cursor";
}

namespace impl::AcroView {

HCURSOR GetStockCursor(Int32 id) { return StockCursorHandle(id); }

// A null cursor asks for the viewer's own: its arrow.
void SetCursor(HCURSOR cursor) {
  ShowCursor(cursor != nullptr ? cursor : StockCursorHandle(kArrowCursorId));
}

HCURSOR GetCursor() { return Views().cursors.current; }

}  // namespace impl::AcroView

}  // namespace ombra::viewer
