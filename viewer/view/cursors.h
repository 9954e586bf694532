// Cursors: the viewer's stock cursors and the one shown.
//
// AcroView.GetStockCursor answers a viewer-made cursor per id (0 is the
// viewer's arrow; 1112 its wait cursor; any id is accepted and keeps its
// handle for the viewer's life). A cursor a plug-in loaded from its own
// resources (the platform's LoadCursor) is shown as it is. SetCursor with
// null shows the viewer's arrow (what an annotation handler asks for when it
// leaves the cursor to the host).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/host/host_api.h"

namespace ombra::viewer {

inline constexpr Int32 kArrowCursorId = kStockArrowCursor;
inline constexpr Int32 kWaitCursorId = kStockWaitCursor;

struct StockCursor {
  Int32 id = 0;
};

struct CursorState {
  std::map<Int32, std::unique_ptr<StockCursor>> stock;
  HCURSOR current = nullptr;
  std::vector<HCURSOR> shown;  // every SetCursor, in order (tests read it)
};

HCURSOR StockCursorHandle(Int32 id);
// True (and the id) for a stock cursor.
bool IsStockCursor(HCURSOR cursor, Int32* id);
void ShowCursor(HCURSOR cursor);
// "none", "stock 1112", or "plug-in cursor" for the cursor shown.
std::string DescribeCursor(HCURSOR cursor);

}  // namespace ombra::viewer
