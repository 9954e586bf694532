// Page views: one per document, the page, zoom and aperture, the drawing log
// with its colours, invalidation and drawing (notification 13), page edits,
// ports, annotations under a point, and the view's end with its document.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/window.h"
#include "tests/viewer_view/view_test_fixture.h"
#include "viewer/core/atoms.h"
#include "viewer/core/host_error.h"
#include "viewer/view/handles.h"
#include "viewer/view/host_colors.h"
#include "viewer/view/page_views.h"
#include "viewer/view/page_window.h"

namespace ombra::test {
namespace {

namespace PD = viewer::impl::PDModel;
namespace AV = viewer::impl::AcroView;
using viewer::DrawEntry;
using viewer::HostError;

std::vector<PageView> gDrawn;
void OnDrawn(PageView view, void*) { gDrawn.push_back(view); }

std::vector<std::string> gDrawnAnnots;
void DrawSquare(AnnotHandlerRecord*, Annot annot, PageView) {
  char title[32] = "";
  PD::GetAnnotTitle(annot, title, sizeof title);
  gDrawnAnnots.push_back(title);
}

class PageViewTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    gDrawn.clear();
    gDrawnAnnots.clear();
    AV::RegisterNotification(kNotifyPageViewDrawn, kTestExtension, MakeCallback(&OnDrawn), nullptr);
  }
  viewer::PageViewObject& View() { return viewer::ExpectPageView(view_); }
};

TEST_F(PageViewTest, OneViewPerDocumentOnItsFirstPage) {
  EXPECT_EQ(AV::GetPageView(doc_), view_);
  EXPECT_EQ(AV::GetPageViewDocument(view_), doc_);
  EXPECT_EQ(AV::GetPageViewPageNumber(view_), 0);
  EXPECT_EQ(AV::GetPageViewPage(view_), viewer::PageOf(model_, 0));
  EXPECT_EQ(AV::GetPageViewZoom(view_), kFixedOne);
  DeviceRect aperture{};
  AV::GetPageViewAperture(view_, &aperture);
  EXPECT_EQ(aperture.left, 0);
  EXPECT_EQ(aperture.top, 0);
  EXPECT_EQ(aperture.right, 800);
  EXPECT_EQ(aperture.bottom, 1000);

  AV::GoToPage(view_, 2);
  EXPECT_EQ(AV::GetPageViewPageNumber(view_), 2);
  EXPECT_EQ(AV::GetPageViewPage(view_), viewer::PageOf(model_, 2));
  EXPECT_EQ(viewer::AcquiredPageCount(model_), 0) << "the view acquires no page uses";
  EXPECT_THROW(AV::GoToPage(view_, 4), HostError);
  EXPECT_THROW(AV::GoToPage(view_, -1), HostError);
  EXPECT_EQ(AV::GetPageViewPageNumber(view_), 2);

  viewer::CloseDocument(doc_);
  EXPECT_FALSE(viewer::IsViewHandle(view_, viewer::ViewHandleKind::kPageView));
  EXPECT_THROW(AV::GetPageViewZoom(view_), HostError);
}

// Fills and outlines are recorded with the drawing colour of the moment.
TEST_F(PageViewTest, TheDrawingLogKeepsColours) {
  const Color red{kColorSpaceRGB, {kFixedOne, 0, 0, 0}};
  Color saved{};
  AV::GetPageViewColor(view_, &saved);
  EXPECT_EQ(saved.value[0], 0) << "black at start";
  AV::SetPageViewColor(view_, &red);
  const DeviceRect handle{10, 10, 13, 13};
  AV::FillRect(view_, &handle);
  AV::SetPageViewColor(view_, &saved);
  const DeviceRect link{100, 200, 300, 220};
  AV::DrawRectOutline(view_, &link, 2, nullptr, 1);
  const std::vector<DrawEntry> log = viewer::TakeDrawingLog(View());
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, DrawEntry::Kind::kFill);
  EXPECT_EQ(log[0].color.value[0], kFixedOne);
  EXPECT_EQ(log[0].rect.right, 13);
  EXPECT_EQ(log[1].kind, DrawEntry::Kind::kOutline);
  EXPECT_EQ(log[1].color.value[0], 0);
  EXPECT_EQ(log[1].lineWidth, 2);
  EXPECT_TRUE(viewer::TakeDrawingLog(View()).empty()) << "taking the log empties it";
}

// Invalidated areas are collected; DrawNow draws them, runs the handlers'
// Draw procedures for the annotations there, then raises notification 13.
TEST_F(PageViewTest, DrawNowDrawsWhatIsPendingThenNotifies) {
  static AnnotHandlerRecord squares{};
  squares = AnnotHandlerRecord{};
  squares.size = sizeof squares;
  squares.getType = MakeCallback(&SquareType);
  squares.draw = MakeCallback(&DrawSquare);
  AV::RegisterAnnotHandler(&squares);

  AV::DrawNow(view_);
  EXPECT_TRUE(gDrawn.empty()) << "nothing pending, nothing drawn";

  const DeviceRect corner{0, 0, 50, 50};  // over no annotation
  AV::InvalidateRect(view_, &corner);
  EXPECT_TRUE(gDrawn.empty()) << "invalidating draws nothing yet";
  AV::DrawNow(view_);
  EXPECT_EQ(gDrawn, std::vector<PageView>{view_});
  EXPECT_TRUE(gDrawnAnnots.empty());

  DeviceRect aperture{};
  AV::GetPageViewAperture(view_, &aperture);
  AV::InvalidateRect(view_, &aperture);
  AV::DrawNow(view_);
  EXPECT_EQ(gDrawn.size(), 2u);
  EXPECT_EQ(gDrawnAnnots, (std::vector<std::string>{"Lower", "Upper"})) << "bottom to top";
  const auto log = viewer::TakeDrawingLog(View());
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].kind, DrawEntry::Kind::kRedraw);
  EXPECT_EQ(log[1].rect.bottom, 1000);
}

// What a plug-in draws on the view's window with the platform's graphics is
// printed by `dump drawing` among the host's own drawing, in the order drawn.
TEST_F(PageViewTest, WindowDrawingIsInterleavedWithTheHostsDrawing) {
  const DeviceRect square{583, -5, 619, 31};
  AV::FillRect(view_, &square);
  void* port = AV::AcquirePageViewPort(view_);
  const HWND window = *static_cast<HWND*>(port);
  HDC dc = GetDC(window);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, 100, 100, nullptr);
  LineTo(dc, 110, 104);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  DeleteObject(pen);
  AV::DrawRectOutline(view_, &square, 1, nullptr, 1);
  HDC again = GetDC(window);
  const RECT handle{0, 0, 3, 3};
  InvertRect(again, &handle);
  ReleaseDC(window, again);
  AV::ReleasePageViewPort(view_, port);
  const SessionRun run = RunSession("dump drawing\ndump drawing\n");
  EXPECT_EQ(run.out,
            "> dump drawing\n"
            "fill (583,-5)-(619,31) rgb(0,0,0)\n"
            "line (100,100)-(110,104) width 3 colour FF0000\n"
            "outline (583,-5)-(619,31) width 1 rgb(0,0,0)\n"
            "invert (0,0)-(3,3)\n"
            "> dump drawing\n"
            "drawing: none\n")
      << run.err;
}

// A session that never dumps the drawing keeps the newest 32,768 entries;
// the dump says how many older ones it let go, then empties the log.
TEST_F(PageViewTest, TheDrawingLogKeepsTheNewestEntriesWithinItsBound) {
  constexpr int kKept = 32768;
  constexpr int kDrawn = kKept + 3;
  for (int i = 0; i < kDrawn; ++i) {
    const DeviceRect r{static_cast<Int16>(i % 1000), static_cast<Int16>(i / 1000),
                       static_cast<Int16>(i % 1000 + 1), static_cast<Int16>(i / 1000 + 1)};
    AV::FillRect(view_, &r);
  }
  const SessionRun run = RunSession("dump drawing\ndump drawing\n");
  std::vector<std::string> lines;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kKept) + 4) << run.err;
  EXPECT_EQ(lines[0], "> dump drawing");
  EXPECT_EQ(lines[1], "drawing: 3 earlier entries not kept (the log keeps the last 32768)");
  EXPECT_EQ(lines[2], "fill (3,0)-(4,1) rgb(0,0,0)") << "the oldest kept is the fourth drawn";
  EXPECT_EQ(lines[kKept + 1], "fill (770,32)-(771,33) rgb(0,0,0)") << "the last drawn";
  EXPECT_EQ(lines[kKept + 2], "> dump drawing");
  EXPECT_EQ(lines[kKept + 3], "drawing: none") << "the count goes with the entries";
}

// The platform keeps a window's newest 32,768 records until they are
// taken: `dump window` says how many older ones a window let go, and the
// page view's log counts those its window let go between two of its own
// entries among the entries it let go.
TEST_F(PageViewTest, WindowsKeepTheNewestDrawingRecordsWithinTheirBound) {
  constexpr int kKept = 32768;
  const auto fills = [](HWND window, int count) {
    HDC dc = GetDC(window);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    for (int i = 0; i < count; ++i) {
      const RECT r{i % 1000, i / 1000, i % 1000 + 1, i / 1000 + 1};
      FillRect(dc, &r, white);
    }
    DeleteObject(white);
    ReleaseDC(window, dc);
  };
  const auto linesOf = [](const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  };
  const HWND list = CreateWindowEx(0, "Window", "Drawn often", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0,
                                   300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(list, nullptr);
  fills(list, kKept + 5);
  std::vector<std::string> lines = linesOf(RunSession("dump window \"Drawn often\"\ndump window \"Drawn often\"\n").out);
  const auto drawn = std::find(lines.begin(), lines.end(),
                               "drawn: 5 earlier records not kept (a window keeps the last 32768)");
  ASSERT_NE(drawn, lines.end());
  ASSERT_GT(lines.end() - drawn, kKept + 2);
  EXPECT_EQ(drawn[1], "drawn: 32768");
  EXPECT_EQ(drawn[2], "  window: fill (5,0)-(6,1) colour FFFFFF") << "the oldest kept is the sixth drawn";
  EXPECT_EQ(drawn[kKept + 1], "  window: fill (772,32)-(773,33) colour FFFFFF") << "the last drawn";
  EXPECT_NE(std::find(drawn + kKept + 2, lines.end(), "drawn: nothing"), lines.end())
      << "the count goes with the records";
  DestroyWindow(list);

  void* port = AV::AcquirePageViewPort(view_);
  const HWND window = *static_cast<HWND*>(port);
  fills(window, kKept + 2);
  AV::ReleasePageViewPort(view_, port);
  lines = linesOf(RunSession("dump drawing\n").out);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kKept) + 2);
  EXPECT_EQ(lines[1], "drawing: 2 earlier entries not kept (the log keeps the last 32768)");
  EXPECT_EQ(lines[2], "fill (2,0)-(3,1) colour FFFFFF");
}

TEST_F(PageViewTest, PageEditsAndPortsBalance) {
  AV::BeginPageEdit(view_);
  AV::BeginPageEdit(view_);
  AV::EndPageEdit(view_);
  AV::EndPageEdit(view_);
  EXPECT_EQ(View().editDepth, 0);
  EXPECT_EQ(View().editsBegun, 2);
  EXPECT_THROW(AV::EndPageEdit(view_), HostError);

  void* a = AV::AcquirePageViewPort(view_);
  EXPECT_TRUE(viewer::IsLiveWindow(View().window)) << "a platform window of the view's size";
  void* b = AV::AcquirePageViewPort(view_);
  EXPECT_NE(a, b);
  EXPECT_EQ(*static_cast<HWND*>(a), View().window) << "the first word is the view's window";
  EXPECT_EQ(*static_cast<HWND*>(b), View().window);
  int notAPort = 0;
  EXPECT_THROW(AV::ReleasePageViewPort(view_, &notAPort), HostError);
  AV::ReleasePageViewPort(view_, a);
  AV::ReleasePageViewPort(view_, b);
  EXPECT_TRUE(View().ports.empty());
  EXPECT_THROW(AV::ReleasePageViewPort(view_, a), HostError);
}

// The topmost annotation whose device rectangle holds the point, edges
// included; device rectangles follow the zoom.
TEST_F(PageViewTest, AnnotationsUnderAPoint) {
  const Page page = viewer::PageOf(model_, 0);
  const Annot lower = PD::GetAnnot(page, 0);
  const Annot upper = PD::GetAnnot(page, 1);
  DeviceRect r{};
  AV::GetAnnotDeviceRect(view_, upper, &r);
  EXPECT_EQ(r.left, 350 - 36);
  EXPECT_EQ(r.top, 756 - 450);
  EXPECT_EQ(r.right, 450 - 36);
  EXPECT_EQ(r.bottom, 756 - 350);

  struct Case {
    Int16 x, y;
    bool found;
    Annot annot;
  } cases[] = {
      {339, 381, true, upper},  // inside both
      {274, 446, true, lower},  // the lower one only
      {314, 306, true, upper},  // the upper one's top left corner
      {313, 306, false, {}},    // just outside
      {114, 606, false, {}},    // a popup is passed over
  };
  for (const Case& c : cases) {
    Annot found{};
    EXPECT_EQ(AV::FindAnnotAtPoint(view_, c.x, c.y, &found) != 0, c.found) << c.x << "," << c.y;
    if (c.found) {
      EXPECT_TRUE(found == c.annot) << c.x << "," << c.y;
    }
  }
  viewer::SetZoom(View(), 2 * kFixedOne);
  AV::GetAnnotDeviceRect(view_, upper, &r);
  EXPECT_EQ(r.left, 2 * (350 - 36));
  EXPECT_EQ(r.bottom, 2 * (756 - 350));
}

// A moved annotation of the shown page has its old and new places redrawn,
// a removed one the place it had; annotations of other pages draw nothing.
TEST_F(PageViewTest, MovingOrRemovingAnAnnotationInvalidatesItsPlaces) {
  const Page page = viewer::PageOf(model_, 0);
  const Annot upper = PD::GetAnnot(page, 1);
  const FixedRect moved{400 * kFixedOne, 300 * kFixedOne, 420 * kFixedOne, 280 * kFixedOne};
  PD::SetAnnotRect(upper, &moved);
  PD::RemoveAnnot(page, 0);  // the lower square, [300 300 400 400]
  const FixedRect elsewhere{0, 20 * kFixedOne, 20 * kFixedOne, 0};
  PD::AddNewAnnot(viewer::PageOf(model_, 1), -2, viewer::AtomOf("Square"), &elsewhere);
  PD::SetAnnotRect(PD::GetAnnot(viewer::PageOf(model_, 1), 0), &moved);
  EXPECT_TRUE(viewer::TakeDrawingLog(View()).empty()) << "invalidating draws nothing yet";

  AV::DrawNow(view_);
  std::vector<std::string> redrawn;
  for (const DrawEntry& e : viewer::TakeDrawingLog(View())) {
    ASSERT_EQ(e.kind, DrawEntry::Kind::kRedraw);
    redrawn.push_back(std::to_string(e.rect.left) + "," + std::to_string(e.rect.top) + "," +
                      std::to_string(e.rect.right) + "," + std::to_string(e.rect.bottom));
  }
  EXPECT_EQ(redrawn, (std::vector<std::string>{
                         "314,306,414,406",  // the upper square where it was
                         "364,456,384,476",  // where it went
                         "264,356,364,456",  // the removed lower square
                     }));
}

TEST_F(PageViewTest, DestinationOfTheCurrentView) {
  AV::GoToPage(view_, 1);
  const Dest dest = AV::MakeDestFromView(view_, viewer::AtomOf("XYZ"), model_);
  EXPECT_TRUE(PD::IsDestValid(dest));
  Int32 page = -1;
  Atom fit = 0;
  FixedRect rect{};
  Fixed zoom = 0;
  PD::GetDestAttributes(dest, &page, &fit, &rect, &zoom);
  EXPECT_EQ(page, 1);
  EXPECT_EQ(fit, viewer::AtomOf("XYZ"));
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 792 * kFixedOne);
}

// The window background a folded corner uncovers, and the colour switch.
TEST_F(PageViewTest, HostColours) {
  EXPECT_TRUE(AV::IsHostColorOn());
  const Color* background = AV::GetHostColor(23);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->space, kColorSpaceRGB);
  EXPECT_EQ(background->value[0], 0xC000);
  EXPECT_EQ(AV::GetHostColor(23), background) << "the same record each time";
  EXPECT_EQ(AV::GetHostColor(5)->value[1], 0x8000);
  viewer::SetHostColorOn(false);
  EXPECT_FALSE(AV::IsHostColorOn());
}

}  // namespace
}  // namespace ombra::test
