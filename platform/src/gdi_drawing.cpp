// Pens, brushes, regions, the context attributes and the drawing operations,
// and the per-window recording of what is drawn (see platform/gdi.h).
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "internal.h"
#include "platform/gdi.h"

namespace platform::internal {

namespace {

// Null both for an unknown handle and for one of another kind, so a brush passed where a pen is
// wanted reads as absent.
GdiObject* FindOfKind(HGDIOBJ handle, GdiKind kind) {
  GdiObject* object = FindGdiObject(handle);
  return object != nullptr && object->kind == kind ? object : nullptr;
}

template <typename Handle>
Handle AddObject(GdiObject object) {
  Handle handle = MakeHandle<Handle>();
  Live().gdiObjects[HandleKey(handle)] = std::make_unique<GdiObject>(std::move(object));
  return handle;
}

// The text of `count` characters (-1: up to the terminating zero).
std::string CountedText(const char* text, int count) {
  if (text == nullptr) return {};
  if (count < 0) return text;
  return std::string(text, static_cast<std::size_t>(count));
}

// Measured from the selected font by the GetTextMetrics model; an unknown context leaves the
// metrics zeroed, so this gives 0.
LONG AverageWidth(HDC dc) {
  TEXTMETRIC metrics{};
  ::GetTextMetrics(dc, &metrics);
  return metrics.tmAveCharWidth;
}

LONG TextHeight(HDC dc) {
  TEXTMETRIC metrics{};
  ::GetTextMetrics(dc, &metrics);
  return metrics.tmHeight;
}

// The width of a text whose tabs go to the stops (TabbedTextOut's rule),
// starting at x (measured in the same frame as the origin).
LONG TabbedWidth(HDC dc, int x, const std::string& text, const std::vector<int>& stops, int origin) {
  // Each character that is not a tab advances by the average width. With no stops the step is 8
  // average widths, and with one stop it is that stop. A tab then goes to the next multiple of the
  // step counted from the origin: an average of 6 gives a step of 48, so from 50 with origin 0 the
  // tab moves to (50 / 48 + 1) * 48 = 96. A step of 0 or less gives the tab no width.
  const LONG average = AverageWidth(dc);
  LONG position = x;
  for (char c : text) {
    if (c != '\t') {
      position += average;
      continue;
    }
    if (stops.size() <= 1) {
      const LONG step = stops.empty() ? 8 * average : stops[0];
      if (step <= 0) continue;
      const LONG from = position - origin;
      // A position already on a step still moves on to the next one: 48 goes to 96.
      position = origin + (from / step + 1) * step;
      continue;
    }
    LONG next = position;
    bool found = false;
    // The first stop in the given order that lies beyond the position is taken; the list is not
    // sorted here.
    for (int stop : stops) {
      if (origin + stop > position) {
        next = origin + stop;
        found = true;
        break;
      }
    }
    // Beyond the last stop a tab is one average character wide.
    position = found ? next : position + average;
  }
  return position - x;
}

// Names the four usual edge styles and gives any other value in hex. When all four BF_ side bits
// are set the sides read "rect"; otherwise the set sides are listed.
std::string EdgeText(UINT edge, UINT flags) {
  std::string text;
  switch (edge) {
    case EDGE_RAISED: text = "raised"; break;
    case EDGE_SUNKEN: text = "sunken"; break;
    case EDGE_ETCHED: text = "etched"; break;
    case EDGE_BUMP: text = "bump"; break;
    default: text = "edge 0x" + [&] {
      char hex[16];
      std::snprintf(hex, sizeof hex, "%X", edge);
      return std::string(hex);
    }();
  }
  if ((flags & BF_RECT) == BF_RECT) return text + " rect";
  const std::pair<UINT, const char*> sides[] = {
      {BF_LEFT, "left"}, {BF_TOP, "top"}, {BF_RIGHT, "right"}, {BF_BOTTOM, "bottom"}};
  for (const auto& [bit, name] : sides) {
    if (flags & bit) text += std::string(" ") + name;
  }
  return text;
}

// Records an operation with what every record shares.
void Record(const DeviceContext& dc, platform::DrawingRecord&& record) {
  // The clip polygon is copied into the record, so a later SelectClipRgn does not change what was
  // recorded.
  record.window = dc.window;
  record.wholeWindow = dc.wholeWindow;
  record.clip = dc.clip;
  RecordDrawing(dc, std::move(record));
}

// A text drawn at (x, y), or at the current position with TA_UPDATECP.
BOOL DrawText(HDC dc, int x, int y, const std::string& text, bool tabbed,
              const std::vector<int>& stops, int origin, LONG* width) {
  // With TA_UPDATECP the x and y given are ignored and the current position is used, then moved on
  // by the width (backwards when right-aligned). The TA_CENTER mask holds both horizontal bits:
  // "abc" at an average of 6 is 18 wide, so centred at x 100 it starts at 91.
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return FALSE;
  const bool updateCp = (context->textAlign & TA_UPDATECP) != 0;
  POINT at = updateCp ? context->position : POINT{x, y};
  *width = tabbed ? TabbedWidth(dc, at.x, text, stops, origin)
                  : static_cast<LONG>(text.size()) * AverageWidth(dc);
  const UINT horizontal = context->textAlign & TA_CENTER;
  if (horizontal == TA_RIGHT) at.x -= *width;
  if (horizontal == TA_CENTER) at.x -= *width / 2;
  platform::DrawingRecord record;
  record.kind = platform::DrawingRecord::Kind::Text;
  record.at = at;
  record.text = text;
  record.font = platform::DescribeFont(static_cast<HFONT>(context->font));
  record.color = context->textColor;
  record.opaque = context->bkMode != TRANSPARENT;
  record.background = context->bkColor;
  record.tabbed = tabbed;
  record.tabStops = stops;
  record.tabOrigin = origin;
  if (updateCp) context->position.x += horizontal == TA_RIGHT ? -*width : *width;
  Record(*context, std::move(record));
  return TRUE;
}

// The source must be a memory context with a bitmap selected; the record names that bitmap by its
// resource name, which may be empty, and takes the stretch mode from the target.
BOOL Blit(HDC dc, int x, int y, int width, int height, HDC source, int sourceWidth,
          int sourceHeight, DWORD rop, bool stretched) {
  DeviceContext* target = FindDC(dc);
  DeviceContext* from = FindDC(source);
  if (target == nullptr || from == nullptr || !from->memory) return FALSE;
  GdiObject* bitmap = FindOfKind(from->bitmap, GdiKind::Bitmap);
  if (bitmap == nullptr) return FALSE;
  platform::DrawingRecord record;
  record.kind = platform::DrawingRecord::Kind::Blit;
  record.rect = RECT{x, y, x + width, y + height};
  record.stretched = stretched;
  record.source = SIZE{sourceWidth, sourceHeight};
  record.bitmap = bitmap->resourceName;
  record.rop = rop;
  record.stretchMode = target->stretchMode;
  Record(*target, std::move(record));
  return TRUE;
}

BOOL RecordRect(HDC dc, const RECT* rect, platform::DrawingRecord::Kind kind) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || rect == nullptr) return FALSE;
  platform::DrawingRecord record;
  record.kind = kind;
  record.rect = *rect;
  Record(*context, std::move(record));
  return TRUE;
}

}  // namespace

void RecordDrawing(const DeviceContext& dc, platform::DrawingRecord&& record) {
  // Only drawing into a window is kept; drawing into memory or windowless contexts is dropped.
  if (dc.window == nullptr || dc.memory) return;
  LiveState& live = Live();
  WindowDrawing& drawing = live.drawing[dc.window];
  if (drawing.records.size() < platform::kDrawingRecordLimit) {
    drawing.records.push_back(std::move(record));
    // The serial counts across all windows, so TakeDrawing can merge several windows' records in
    // the order drawn.
    drawing.serials.push_back(++live.drawingSerial);
    return;
  }
  drawing.records[drawing.first] = std::move(record);
  drawing.serials[drawing.first] = ++live.drawingSerial;
  drawing.first = (drawing.first + 1) % drawing.records.size();
  ++drawing.dropped;
}

}  // namespace platform::internal

using namespace platform::internal;

HPEN CreatePen(int style, int width, COLORREF color) {
  GdiObject pen;
  pen.kind = GdiKind::Pen;
  pen.penStyle = style;
  pen.penWidth = width;
  // Colours are stored as 24 bits; the top byte is dropped.
  pen.color = color & 0x00FFFFFFu;
  return AddObject<HPEN>(std::move(pen));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  GdiObject brush;
  brush.kind = GdiKind::Brush;
  brush.color = color & 0x00FFFFFFu;
  return AddObject<HBRUSH>(std::move(brush));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  // A region needs at least three points and a fill mode of ALTERNATE or WINDING.
  if (points == nullptr || count < 3 || (fillMode != ALTERNATE && fillMode != WINDING)) {
    SetError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  GdiObject region;
  region.kind = GdiKind::Region;
  region.polygon.assign(points, points + count);
  region.fillMode = fillMode;
  return AddObject<HRGN>(std::move(region));
}

int SelectClipRgn(HDC dc, HRGN region) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return RGN_ERROR;
  // A null region clears the clip. A region's polygon is copied, so deleting the region later
  // leaves the clip in place; any polygon answers COMPLEXREGION.
  if (region == nullptr) {
    context->clip.clear();
    return NULLREGION;
  }
  GdiObject* found = FindOfKind(region, GdiKind::Region);
  if (found == nullptr) return RGN_ERROR;
  context->clip = found->polygon;
  return COMPLEXREGION;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return CLR_INVALID;
  return std::exchange(context->textColor, color & 0x00FFFFFFu);
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return CLR_INVALID;
  return std::exchange(context->bkColor, color & 0x00FFFFFFu);
}

int SetBkMode(HDC dc, int mode) {
  DeviceContext* context = FindDC(dc);
  // Gives the previous mode, or 0 for an unknown context or a mode other than TRANSPARENT and
  // OPAQUE.
  if (context == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(context->bkMode, mode);
}

UINT SetTextAlign(HDC dc, UINT align) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return GDI_ERROR;
  return std::exchange(context->textAlign, align);
}

int SetStretchBltMode(HDC dc, int mode) {
  DeviceContext* context = FindDC(dc);
  // Only modes from BLACKONWHITE through HALFTONE are accepted.
  if (context == nullptr || mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return std::exchange(context->stretchMode, mode);
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return FALSE;
  if (previous != nullptr) *previous = context->position;
  context->position = POINT{x, y};
  return TRUE;
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
  // There is no mapping here: logical and device points are the same, so the points are only
  // checked and left unchanged.
  return FindDC(dc) != nullptr && (points != nullptr || count == 0) && count >= 0;
}

BOOL LPtoDP(HDC dc, POINT* points, int count) { return DPtoLP(dc, points, count); }

BOOL GetTextExtentPoint32(HDC dc, const char* text, int count, SIZE* size) {
  if (FindDC(dc) == nullptr || size == nullptr) return FALSE;
  // Tabs are counted as ordinary characters; the height is the font's cell height.
  size->cx = static_cast<LONG>(CountedText(text, count).size()) * AverageWidth(dc);
  size->cy = TextHeight(dc);
  return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DeviceContext* context = FindDC(dc);
  // The colour recorded is the given brush's own, not the one selected in the context.
  GdiObject* found = FindOfKind(brush, GdiKind::Brush);
  if (context == nullptr || rect == nullptr || found == nullptr) return 0;
  platform::DrawingRecord record;
  record.kind = platform::DrawingRecord::Kind::Fill;
  record.rect = *rect;
  record.color = found->color;
  Record(*context, std::move(record));
  return 1;
}

BOOL TextOut(HDC dc, int x, int y, const char* text, int count) {
  LONG width = 0;
  return DrawText(dc, x, y, CountedText(text, count), false, {}, 0, &width);
}

LONG TabbedTextOut(HDC dc, int x, int y, const char* text, int count, int tabCount,
                   const int* tabStops, int tabOrigin) {
  std::vector<int> stops;
  if (tabStops != nullptr && tabCount > 0) stops.assign(tabStops, tabStops + tabCount);
  LONG width = 0;
  if (!DrawText(dc, x, y, CountedText(text, count), true, stops, tabOrigin, &width)) return 0;
  // Width and height are packed into the low and high 16-bit words, so larger values are cut; 0
  // means the context was not found.
  return static_cast<LONG>(MAKELONG(static_cast<WORD>(width), static_cast<WORD>(TextHeight(dc))));
}

BOOL InvertRect(HDC dc, const RECT* rect) {
  return RecordRect(dc, rect, platform::DrawingRecord::Kind::Invert);
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  return RecordRect(dc, rect, platform::DrawingRecord::Kind::FocusRect);
}

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr || rect == nullptr) return FALSE;
  platform::DrawingRecord record;
  record.kind = platform::DrawingRecord::Kind::Edge;
  record.rect = *rect;
  record.edge = edge;
  record.edgeFlags = flags;
  Record(*context, std::move(record));
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return FALSE;
  const GdiObject* pen = FindOfKind(context->pen, GdiKind::Pen);
  platform::DrawingRecord record;
  record.kind = platform::DrawingRecord::Kind::Line;
  record.from = context->position;
  record.to = POINT{x, y};
  record.penWidth = pen != nullptr ? pen->penWidth : 1;
  record.penStyle = pen != nullptr ? pen->penStyle : PS_SOLID;
  record.color = pen != nullptr ? pen->color : 0;
  // The current position moves even with a null pen, but a PS_NULL line is not recorded. When no
  // pen is found, the line is 1 wide, solid and black.
  context->position = POINT{x, y};
  if (record.penStyle != PS_NULL) Record(*context, std::move(record));
  return TRUE;
}

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int /*sourceX*/,
            int /*sourceY*/, DWORD rop) {
  // The source origin is not used; the source size recorded equals the destination size.
  return Blit(dc, x, y, width, height, source, width, height, rop, false);
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int /*sourceX*/,
                int /*sourceY*/, int sourceWidth, int sourceHeight, DWORD rop) {
  return Blit(dc, x, y, width, height, source, sourceWidth, sourceHeight, rop, true);
}

namespace platform {

std::vector<DrawingRecord> TakeDrawing(HWND window, bool withChildren, std::size_t* dropped) {
  // Takes the window's records and clears them. With children, the list grows as it is walked, so
  // grandchildren and deeper windows are gathered breadth first.
  LiveState& live = Live();
  std::vector<HWND> windows{window};
  if (withChildren) {
    for (std::size_t i = 0; i < windows.size(); ++i) {
      if (const Window* found = FindWindow(windows[i])) {
        windows.insert(windows.end(), found->children.begin(), found->children.end());
      }
    }
  }
  std::vector<WindowDrawing> lists;
  std::size_t letGo = 0;
  for (HWND each : windows) {
    auto found = live.drawing.find(each);
    if (found == live.drawing.end()) continue;
    WindowDrawing& list = lists.emplace_back(std::move(found->second));
    live.drawing.erase(found);
    letGo += list.dropped;
    // A ring back in the order drawn.
    const auto first = static_cast<std::ptrdiff_t>(list.first);
    // Rotating at first puts the oldest record at index 0; a list that never filled has first at 0
    // and is left as it is.
    std::rotate(list.records.begin(), list.records.begin() + first, list.records.end());
    std::rotate(list.serials.begin(), list.serials.begin() + first, list.serials.end());
  }
  if (dropped != nullptr) *dropped = letGo;
  if (lists.empty()) return {};
  // A single window's records are already in draw order; several are merged by serial, ties never
  // arising since each serial is used once.
  if (lists.size() == 1) return std::move(lists.front().records);
  // Several windows' records are put in the order drawn by their serials,
  // each moved once.
  std::vector<std::pair<std::uint64_t, DrawingRecord*>> order;
  for (WindowDrawing& list : lists) {
    for (std::size_t i = 0; i < list.records.size(); ++i) order.emplace_back(list.serials[i], &list.records[i]);
  }
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<DrawingRecord> records;
  records.reserve(order.size());
  for (const auto& [serial, record] : order) records.push_back(std::move(*record));
  return records;
}

std::string FormatDrawing(const DrawingRecord& r) {
  std::string line;
  switch (r.kind) {
    case DrawingRecord::Kind::Fill:
      line = "fill " + CornersText(r.rect) + " colour " + ColorHex(r.color);
      break;
    case DrawingRecord::Kind::Text:
      line = "text " + PointText(r.at) + " " + QuoteText(r.text) + " font " + r.font + " colour " +
             ColorHex(r.color);
      // The background is shown only for opaque text that is not on white.
      if (!r.opaque) {
        line += " transparent";
      } else if (r.background != RGB(255, 255, 255)) {
        line += " on " + ColorHex(r.background);
      }
      if (r.tabbed) {
        line += " tabs ";
        if (r.tabStops.empty()) line += "none";
        for (std::size_t i = 0; i < r.tabStops.size(); ++i) {
          line += (i ? "," : "") + std::to_string(r.tabStops[i]);
        }
        line += " origin " + std::to_string(r.tabOrigin);
      }
      break;
    case DrawingRecord::Kind::Invert: line = "invert " + CornersText(r.rect); break;
    case DrawingRecord::Kind::FocusRect: line = "focus " + CornersText(r.rect); break;
    case DrawingRecord::Kind::Edge: line = "edge " + CornersText(r.rect) + " " + EdgeText(r.edge, r.edgeFlags); break;
    case DrawingRecord::Kind::Line: {
      // PointText and ColorHex in one step: a page of ink marks draws a
      // line a point.
      char text[128];
      std::snprintf(text, sizeof text, "line (%ld,%ld)-(%ld,%ld) width %d colour %02X%02X%02X",
                    static_cast<long>(r.from.x), static_cast<long>(r.from.y), static_cast<long>(r.to.x),
                    static_cast<long>(r.to.y), r.penWidth, GetRValue(r.color), GetGValue(r.color),
                    GetBValue(r.color));
      line = text;
      break;
    }
    case DrawingRecord::Kind::Blit:
      // Both kinds give the source size and top-left corner; a stretch also gives the destination
      // size.
      line = std::string(r.stretched ? "stretchblt " : "bitblt ") + std::to_string(r.source.cx) + "x" +
             std::to_string(r.source.cy) + " to " + PointText({r.rect.left, r.rect.top});
      if (r.stretched) {
        line += " " + std::to_string(r.rect.right - r.rect.left) + "x" +
                std::to_string(r.rect.bottom - r.rect.top);
      }
      if (!r.bitmap.empty()) line += " bitmap " + r.bitmap;
      break;
  }
  // The clip polygon and the whole-window mark are added to every kind of record.
  if (!r.clip.empty()) {
    line += " clip polygon";
    for (const POINT& p : r.clip) line += " " + PointText(p);
  }
  if (r.wholeWindow) line += " (window)";
  return line;
}

}  // namespace platform
