// GDI drawing: what is recorded per window and how it is printed, the
// context attributes, the objects' lifetimes and the text width rule.
#include <string>
#include <vector>

#include "platform/classlib.h"
#include "platform/module.h"
#include "platform_test.h"

namespace {

// Each test gets the base fixture's freshly reset platform plus one 300 by 200 overlapped
// top-level window, and reads back what was drawn on it through Drawn.
class GdiDrawingTest : public PlatformTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first, so the window is made on the platform it has just reset.
    PlatformTest::SetUp();
    window_ = CreateWindowEx(0, "Window", "drawn", WS_OVERLAPPED, 0, 0, 300, 200, nullptr, nullptr,
                             nullptr, nullptr);
    // An ASSERT inside SetUp stops the test before its body runs when the window cannot be made.
    ASSERT_NE(window_, nullptr);
  }

  // The window's records since the last call, one line each.
  std::vector<std::string> Drawn(HWND window = nullptr, bool withChildren = false) {
    std::vector<std::string> lines;
    // A null window means the fixture's own window. TakeDrawing hands over the records and forgets
    // them, so a second call sees only what was drawn since the first.
    for (const auto& record : platform::TakeDrawing(window ? window : window_, withChildren)) {
      lines.push_back(platform::FormatDrawing(record));
    }
    return lines;
  }

  HWND window_ = nullptr;
};

using Lines = std::vector<std::string>;

// A window keeps its newest records until they are taken; taken with its
// children, the counts of the records each let go add up.
TEST_F(GdiDrawingTest, AWindowKeepsItsNewestRecordsWithinTheBound) {
  // Trace with limit L. The child draws once at left -1. The window draws L+4 times at lefts 0 to
  // L+3, keeps only its newest L and drops 4. The child then draws at -2, -3 and -4. Taken
  // together, the records come in drawing order: the child's -1, the window's 4 through L+3, then
  // the child's three.
  const std::size_t limit = platform::kDrawingRecordLimit;
  HWND child = CreateWindowEx(0, "Window", "child", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, window_, nullptr,
                              nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  // Each call records one 1 by 1 rectangle whose left edge tells which call made it.
  const auto fill = [black](HWND window, int left) {
    HDC dc = GetDC(window);
    const RECT r{left, 0, left + 1, 1};
    FillRect(dc, &r, black);
    ReleaseDC(window, dc);
  };
  fill(child, -1);
  for (std::size_t i = 0; i < limit + 4; ++i) fill(window_, static_cast<int>(i));
  for (int i = 0; i < 3; ++i) fill(child, -2 - i);
  // The count starts at 99, so the check below shows that TakeDrawing writes it rather than
  // leaving it alone.
  std::size_t dropped = 99;
  std::vector<platform::DrawingRecord> records = platform::TakeDrawing(window_, true, &dropped);
  EXPECT_EQ(dropped, 4u);
  ASSERT_EQ(records.size(), limit + 4) << "the window's newest and all four of the child's";
  EXPECT_EQ(records.front().window, child);
  EXPECT_EQ(records[1].rect.left, 4) << "the window's oldest kept is its fifth";
  EXPECT_EQ(records[limit].rect.left, static_cast<int>(limit) + 3);
  EXPECT_EQ(records.back().rect.left, -4);

  // The drop count went out with the earlier records, so this fresh take reports none.
  fill(window_, 7);
  records = platform::TakeDrawing(window_, false, &dropped);
  EXPECT_EQ(dropped, 0u) << "the count goes with the records";
  ASSERT_EQ(records.size(), 1u);
  DeleteObject(black);
}

TEST_F(GdiDrawingTest, EachOperationIsRecordedInOrder) {
  HDC dc = GetDC(window_);
  // The count is taken after GetDC, so the final check covers only the brush and pen made here.
  const int before = platform::LiveGdiObjectCount();
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  RECT item{0, 16, 120, 32};
  FillRect(dc, &item, white);
  InvertRect(dc, &item);
  DrawFocusRect(dc, &item);
  RECT separator{2, 280, 598, 284};
  DrawEdge(dc, &separator, EDGE_ETCHED, BF_TOP);
  HPEN red = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
  HGDIOBJ previous = SelectObject(dc, red);
  // Lines run from the current position, and LineTo moves that position to its end point. So the
  // second line starts at (110,104) and the third at (125,110).
  MoveToEx(dc, 100, 100, nullptr);
  LineTo(dc, 110, 104);
  LineTo(dc, 125, 110);
  SelectObject(dc, previous);
  // With the old pen selected again, this line shows the default pen: width 1, colour 000000.
  // Colours print as red, green and blue in hex.
  LineTo(dc, 0, 0);
  ReleaseDC(window_, dc);
  EXPECT_EQ(Drawn(), (Lines{
                         "fill (0,16)-(120,32) colour FFFFFF",
                         "invert (0,16)-(120,32)",
                         "focus (0,16)-(120,32)",
                         "edge (2,280)-(598,284) etched top",
                         "line (100,100)-(110,104) width 3 colour FF0000",
                         "line (110,104)-(125,110) width 3 colour FF0000",
                         "line (125,110)-(0,0) width 1 colour 000000",
                     }));
  EXPECT_TRUE(Drawn().empty()) << "taking the records forgets them";
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_TRUE(DeleteObject(white));
  // With both objects deleted, the count is back where it started.
  EXPECT_EQ(platform::LiveGdiObjectCount(), before);
}

TEST_F(GdiDrawingTest, EveryGetDCIsAFreshContext) {
  HDC dc = GetDC(window_);
  HPEN pen = CreatePen(PS_SOLID, 5, RGB(0, 0, 255));
  // Every setting made on this context (pen, stretch mode, text colour, clip and position) must be
  // gone from the next one.
  SelectObject(dc, pen);
  SetStretchBltMode(dc, COLORONCOLOR);
  SetTextColor(dc, RGB(1, 2, 3));
  POINT square[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  HRGN region = CreatePolygonRgn(square, 4, ALTERNATE);
  SelectClipRgn(dc, region);
  MoveToEx(dc, 7, 7, nullptr);
  ReleaseDC(window_, dc);
  // Releasing the context lets go of the selected pen, so deleting the pen succeeds.
  EXPECT_TRUE(DeleteObject(pen)) << "released with the context";
  EXPECT_TRUE(DeleteObject(region));

  HDC again = GetDC(window_);
  // Each setter answers the previous value, so these calls read the defaults of a fresh context.
  EXPECT_EQ(SetStretchBltMode(again, HALFTONE), BLACKONWHITE);
  EXPECT_EQ(SetTextColor(again, 0), RGB(0, 0, 0));
  EXPECT_EQ(SetBkMode(again, TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetTextAlign(again, TA_UPDATECP), TA_LEFT | TA_TOP);
  LineTo(again, 1, 1);
  ReleaseDC(window_, again);
  // The line starts at (0,0), because the position set to (7,7) on the released context did not
  // carry over. The first context recorded nothing.
  EXPECT_EQ(Drawn(), Lines{"line (0,0)-(1,1) width 1 colour 000000"});
  EXPECT_EQ(platform::LiveDCCount(), 0);
}

TEST_F(GdiDrawingTest, TheClipIsACopyAndNullRemovesIt) {
  HDC dc = GetDC(window_);
  POINT fold[] = {{582, -2}, {582, 35}, {619, 35}, {619, 33}, {585, -2}, {582, -2}};
  HRGN region = CreatePolygonRgn(fold, 6, ALTERNATE);
  // A polygon clip answers COMPLEXREGION. The region may be deleted at once because the context
  // keeps its own copy.
  EXPECT_EQ(SelectClipRgn(dc, region), COMPLEXREGION);
  EXPECT_TRUE(DeleteObject(region)) << "the context holds a copy";
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 5, 5);
  // Selecting null drops the clip and answers NULLREGION, so the second line below prints with no
  // clip.
  EXPECT_EQ(SelectClipRgn(dc, nullptr), NULLREGION);
  LineTo(dc, 6, 6);
  ReleaseDC(window_, dc);
  EXPECT_EQ(Drawn(), (Lines{
                         "line (0,0)-(5,5) width 1 colour 000000 clip polygon (582,-2) (582,35) "
                         "(619,35) (619,33) (585,-2) (582,-2)",
                         "line (5,5)-(6,6) width 1 colour 000000",
                     }));
}

TEST_F(GdiDrawingTest, BlitsNameTheirBitmapSizesAndClip) {
  HDC dc = GetDC(window_);
  HDC memory = CreateCompatibleDC(dc);
  // This is resource 7 of the test program itself. The w and h strings below take its size from
  // GetObject rather than fixing it.
  HBITMAP bitmap = LoadBitmap(platform::ThisModule(), MAKEINTRESOURCE(7));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  GetObject(bitmap, sizeof info, &info);
  POINT size{info.bmWidth, info.bmHeight};
  EXPECT_TRUE(DPtoLP(dc, &size, 1));
  EXPECT_EQ(size.x, info.bmWidth) << "device and logical units are the same";
  HGDIOBJ old = SelectObject(memory, bitmap);
  // A bitmap selected into a context cannot be deleted; it is deleted at the end, after being
  // deselected.
  EXPECT_FALSE(DeleteObject(bitmap)) << "still selected";
  // A fresh context's default mode is already BLACKONWHITE, so setting it answers the same value.
  EXPECT_EQ(SetStretchBltMode(dc, BLACKONWHITE), BLACKONWHITE);
  EXPECT_TRUE(BitBlt(dc, 583, -1, size.x, size.y, memory, 0, 0, SRCCOPY));
  POINT triangle[] = {{0, 0}, {0, 9}, {9, 9}};
  HRGN region = CreatePolygonRgn(triangle, 3, ALTERNATE);
  // Selecting a region into a context sets the clip, which the stretchblt record then prints.
  SelectObject(dc, region);  // selects the clip as SelectClipRgn does
  EXPECT_TRUE(StretchBlt(dc, 292, 0, 16, 16, memory, 0, 0, size.x, size.y, SRCCOPY));
  // A blit from a window context fails and records nothing, which is why Drawn below holds only
  // two lines.
  EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, dc, 0, 0, SRCCOPY)) << "a window context holds no bitmap";
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(window_, dc);
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteObject(region));
  const std::string w = std::to_string(info.bmWidth);
  const std::string h = std::to_string(info.bmHeight);
  EXPECT_EQ(Drawn(), (Lines{
                         "bitblt " + w + "x" + h + " to (583,-1) bitmap #7",
                         "stretchblt " + w + "x" + h + " to (292,0) 16x16 bitmap #7 clip polygon (0,0) (0,9) (9,9)",
                     }));
}

TEST_F(GdiDrawingTest, TextAdvancesByTheWidthRule) {
  HDC dc = GetDC(window_);
  // Height -8 asks for the font by character height. The records print the face name together with
  // this -8.
  HFONT helv = CreateFont(-8, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0,
                          VARIABLE_PITCH | FF_SWISS, "Helv");
  HGDIOBJ oldFont = SelectObject(dc, helv);
  TEXTMETRIC metrics{};
  GetTextMetrics(dc, &metrics);
  const int average = metrics.tmAveCharWidth;
  SIZE extent{};
  // The width rule gives each character tmAveCharWidth, so "Type" is 4 averages wide and one line
  // high.
  GetTextExtentPoint32(dc, "Type", 4, &extent);
  EXPECT_EQ(extent.cx, 4 * average);
  EXPECT_EQ(extent.cy, metrics.tmHeight);

  SetBkMode(dc, TRANSPARENT);
  // With TA_UPDATECP, TextOut ignores its coordinates. It draws at the current position (10,2) and
  // moves that position along by the text's width, so "ype" starts at 10 plus one average and ends
  // at 10 plus four.
  SetTextAlign(dc, TA_UPDATECP);
  MoveToEx(dc, 10, 2, nullptr);
  TextOut(dc, 0, 0, "T", 1);
  TextOut(dc, 0, 0, "ype", 3);
  POINT at{};
  // MoveToEx hands back the position before the move, which is where the text left it.
  MoveToEx(dc, 0, 0, &at);
  EXPECT_EQ(at.x, 10 + 4 * average);
  EXPECT_EQ(at.y, 2);
  SetTextAlign(dc, TA_NOUPDATECP);
  SetBkMode(dc, OPAQUE);
  SetTextColor(dc, RGB(0, 0, 0));
  const int stops[] = {0, 40, 100};
  // The stops 0, 40 and 100 are measured from the tab origin 0, while the text starts at x 1. Each
  // tab goes to the next stop beyond the text so far, so the text ends at 100 plus the width of
  // "x". The width answered is therefore 100 + average - 1.
  const LONG size = TabbedTextOut(dc, 1, 17, "Link\t1\tx", -1, 3, stops, 0);
  EXPECT_EQ(LOWORD(size), 100 + average - 1) << "tabs go to the next stop beyond the text";
  EXPECT_EQ(HIWORD(size), metrics.tmHeight);
  SelectObject(dc, oldFont);
  ReleaseDC(window_, dc);
  EXPECT_TRUE(DeleteObject(helv));
  EXPECT_EQ(Drawn(), (Lines{
                         "text (10,2) \"T\" font \"Helv\" -8 colour 000000 transparent",
                         "text (" + std::to_string(10 + average) + ",2) \"ype\" font \"Helv\" -8 colour 000000 transparent",
                         "text (1,17) \"Link\\t1\\tx\" font \"Helv\" -8 colour 000000 tabs 0,40,100 origin 0",
                     }));
}

TEST_F(GdiDrawingTest, TabWidths) {
  HDC dc = GetDC(window_);
  TEXTMETRIC metrics{};
  GetTextMetrics(dc, &metrics);
  const int a = metrics.tmAveCharWidth;
  // With default stops, the tab in "a\tb" goes to 8 averages and b adds one. One stop of 20 gives
  // 20 + a, and an origin of -5 shifts it to 15. Past the last stop 4, the ten letters plus a
  // one-character tab plus b give 12.
  const struct {
    const char* name;
    const char* text;
    std::vector<int> stops;
    int origin;
    int width;
  } cases[] = {
      {"no tabs", "abc", {}, 0, 3 * a},
      {"default stops every 8 characters", "a\tb", {}, 0, 8 * a + a},
      {"one stop is the distance", "a\tb", {20}, 0, 20 + a},
      {"origin shifts the stops", "a\tb", {20}, -5, 15 + a},
      {"beyond the last stop a tab is one character", "abcdefghij\tb", {0, 4}, 0, 12 * a},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty stop list is passed as null with a count of 0, which selects the default stops.
    const LONG size = TabbedTextOut(dc, 0, 0, c.text, -1, static_cast<int>(c.stops.size()),
                                    c.stops.empty() ? nullptr : c.stops.data(), c.origin);
    EXPECT_EQ(LOWORD(size), c.width);
  }
  ReleaseDC(window_, dc);
}

TEST_F(GdiDrawingTest, WindowsChildrenAndWholeWindowContexts) {
  HWND child = CreateWindowEx(0, "Window", "", WS_CHILD, 5, 5, 50, 50, window_, nullptr, nullptr, nullptr);
  HBRUSH gray = CreateSolidBrush(RGB(128, 128, 128));
  RECT r{0, 0, 4, 4};
  // Records made through GetWindowDC are marked "(window)" when printed.
  HDC whole = GetWindowDC(window_);
  FillRect(whole, &r, gray);
  ReleaseDC(window_, whole);
  HDC childDc = GetDC(child);
  InvertRect(childDc, &r);
  ReleaseDC(child, childDc);
  HDC own = GetDC(window_);
  DrawFocusRect(own, &r);
  ReleaseDC(window_, own);
  // A memory context belongs to no window, so its fill is recorded nowhere.
  HDC memory = CreateCompatibleDC(nullptr);
  FillRect(memory, &r, gray);
  DeleteDC(memory);
  DeleteObject(gray);
  // Taken with children, the child's invert appears among the window's records in drawing order.
  EXPECT_EQ(Drawn(window_, true), (Lines{
                                      "fill (0,0)-(4,4) colour 808080 (window)",
                                      "invert (0,0)-(4,4)",
                                      "focus (0,0)-(4,4)",
                                  }))
      << "memory contexts record nothing";

  HDC again = GetDC(child);
  InvertRect(again, &r);
  ReleaseDC(child, again);
  // A take without children leaves out the child's new record.
  EXPECT_TRUE(Drawn(window_).empty()) << "without children only the window's own";
  DestroyWindow(child);
  // Destroying the child drops the record it still held.
  EXPECT_TRUE(Drawn(child).empty()) << "a destroyed window's records go with it";
}

TEST_F(GdiDrawingTest, ObjectsSelectedCannotBeDeletedAndBadHandlesFail) {
  HDC dc = GetDC(window_);
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(dc, brush);
  // A fresh context already holds a default brush, and SelectObject hands it back.
  EXPECT_NE(old, nullptr) << "the default white brush";
  EXPECT_FALSE(DeleteObject(brush));
  // The default brush is a stock object, and DeleteObject refuses it whether or not it is
  // selected.
  EXPECT_FALSE(DeleteObject(old)) << "stock objects are never deleted";
  SelectObject(dc, old);
  EXPECT_TRUE(DeleteObject(brush));
  RECT r{0, 0, 1, 1};
  // A deleted handle fails: FillRect answers 0 and records nothing, as the empty Drawn at the end
  // confirms.
  EXPECT_EQ(FillRect(dc, &r, brush), 0) << "a deleted brush";
  EXPECT_EQ(CreatePolygonRgn(nullptr, 3, ALTERNATE), nullptr);
  POINT two[] = {{0, 0}, {1, 1}};
  // A polygon needs at least three points, so null points or two points give no region.
  EXPECT_EQ(CreatePolygonRgn(two, 2, ALTERNATE), nullptr);
  EXPECT_EQ(SelectClipRgn(nullptr, nullptr), RGN_ERROR);
  EXPECT_EQ(GetWindowDC(nullptr), nullptr);
  ReleaseDC(window_, dc);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(GdiDrawingTest, ClassLibraryObjects) {
  // The count is taken before the block, so everything the class-library objects make must be gone
  // once they go out of scope.
  const int objects = platform::LiveGdiObjectCount();
  {
    CWnd* wnd = CWnd::FromHandle(window_);
    CDC* dc = wnd->GetDC();
    CPen pen(PS_SOLID, 2, RGB(0, 128, 0));
    // GetSafeHandle gives the raw pen handle, which is selected just as the plain call would
    // select it.
    HGDIOBJ old = dc->SelectObject(pen.GetSafeHandle());
    dc->MoveTo(1, 1);
    dc->LineTo(2, 2);
    dc->SelectObject(old);
    CBrush brush(RGB(255, 255, 255));
    RECT r{0, 0, 3, 3};
    dc->FillRect(&r, &brush);
    // FillSolidRect records as a fill in the colour given, 010101.
    dc->FillSolidRect(&r, RGB(1, 1, 1));
    CDC memory;
    EXPECT_TRUE(memory.CreateCompatibleDC(dc));
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(7));
    HGDIOBJ oldBitmap = memory.SelectObject(bitmap.GetSafeHandle());
    EXPECT_TRUE(dc->BitBlt(0, 0, 4, 4, &memory, 0, 0, SRCCOPY));
    memory.SelectObject(oldBitmap);
    wnd->ReleaseDC(dc);
  }
  // The pen, brush and bitmap objects are destroyed at the block's end, and their handles go with
  // them.
  EXPECT_EQ(platform::LiveGdiObjectCount(), objects);
  EXPECT_EQ(platform::LiveDCCount(), 0) << "the memory context goes with its object";
  EXPECT_EQ(Drawn(), (Lines{
                         "line (1,1)-(2,2) width 2 colour 008000",
                         "fill (0,0)-(3,3) colour FFFFFF",
                         "fill (0,0)-(3,3) colour 010101",
                         "bitblt 4x4 to (0,0) bitmap #7",
                     }));
}

}  // namespace
