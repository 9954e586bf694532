// scribbet32 through the real plug-in in the viewer: strokes of the capture
// tool, the ink handler drawing, selecting and moving marks of both
// subtypes, and marks from foreign or damaged files. The document is the
// sample, whose page 1 has a 612 x 792 crop box at the origin (so a page
// point (x, y) is the device point (x, 792 - y) at zoom 1) and holds a note
// and a link.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/marks/marks_fixture.h"
#include "viewer/core/atoms.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_views.h"
#include "viewer/core/viewer_state.h"
#include "viewer/view/view_state.h"

namespace ombra::test {
namespace {

namespace AV = viewer::impl::AcroView;
using viewer::DevicePoint;
using viewer::PressResult;
using Doubles = std::vector<double>;

const std::vector<DevicePoint> kStroke = {{100, 100}, {110, 104}, {125, 110}, {140, 112}};

class InkMarksTest : public MarksTest {
 protected:
  void SetUp() override {
    MarksTest::SetUp();
    Start("scribbet32", "Scribbet");
  }

  // A mark drawn somewhere else first (index 2 of page 1).
  void StrokeTheMark() {
    ASSERT_EQ(Press(kStroke).taker, PressResult::Taker::kTool);
    ASSERT_EQ(AnnotCount(1), 3);
    Drawing();
  }

  // A document whose page 1 holds the given marks after the sample's two.
  void StartWith(const std::vector<fixtures::AnnotSpec>& marks) {
    ViewerTest::TearDown();
    ViewerTest::SetUp();
    fixtures::DocSpec spec = fixtures::SampleDocument();
    for (const auto& mark : marks) spec.pages[0].annots.push_back(mark);
    Start("scribbet32", "Scribbet", spec);
  }
};

// A blue mark of page 1 whose rectangle is that of the sample stroke
// (device (97,97)-(143,115)) unless another is given.
fixtures::AnnotSpec InkMark(const std::string& subtype, const std::string& inkArray,
                            fixtures::Box rect = {97, 677, 143, 695}) {
  fixtures::AnnotSpec mark;
  mark.subtype = subtype;
  mark.rect = rect;
  mark.title = "Old";
  mark.extra = "/C [0 0 1]" + (inkArray.empty() ? "" : " /ColorInk " + inkArray);
  return mark;
}

TEST_F(InkMarksTest, AStrokeBecomesAMarkWithItsPointsColourAndLines) {
  const Color grey{kColorSpaceRGB, {0x4000, 0x4000, 0x4000, 0}};
  AV::SetPageViewColor(view_, &grey);
  const Resources before = Held();

  const std::string out = Run("stroke 100,100 110,104 125,110 140,112\n");
  EXPECT_NE(out.find("press at (100,100): taken by the tool VELK_scribbet"), std::string::npos);

  ASSERT_EQ(AnnotCount(1), 3);
  EXPECT_EQ(viewer::AtomText(viewer::impl::PDModel::GetAnnotSubtype(AnnotAt(1, 2))),
            std::string("VELK_scribbet"));
  EXPECT_EQ(RectOf(1, 2), "97,695,143,677");
  EXPECT_EQ(ArrayOf(1, 2, "ColorInk"), (Doubles{3, 0, 0, 0, 100, 692, 110, 688, 125, 682, 140, 680}));
  EXPECT_EQ(ArrayOf(1, 2, "C"), (Doubles{0, 0, 0}));
  char title[64] = "";
  viewer::impl::PDModel::GetAnnotTitle(AnnotAt(1, 2), title, sizeof title);
  EXPECT_STREQ(title, "User 1");
  DateRecord date{};
  EXPECT_TRUE(viewer::impl::PDModel::GetAnnotDate(AnnotAt(1, 2), &date));

  EXPECT_EQ(Drawing(), (std::vector<std::string>{
                           "line (100,100)-(110,104) width 3 colour 000000",
                           "line (110,104)-(125,110) width 3 colour 000000",
                           "line (125,110)-(140,112) width 3 colour 000000",
                       }))
      << "nothing is drawn for the first point";
  EXPECT_EQ(Selection(), "none");
  Color after{};
  AV::GetPageViewColor(view_, &after);
  EXPECT_EQ(after.value[0], 0x4000) << "the drawing colour is given back";
  EXPECT_EQ(Held(), before);
}

// Named strokes: the array length, rectangle and lines each one makes.
TEST_F(InkMarksTest, StrokeCases) {
  struct Case {
    const char* name;
    std::vector<DevicePoint> path;
    std::size_t elements;
    std::string rect;
    std::vector<std::string> lines;
  } cases[] = {
      {"a point equal to the last adds nothing", {{100, 100}, {100, 100}, {110, 104}, {110, 104}},
       8, "97,695,113,685", {"line (100,100)-(110,104) width 3 colour 000000"}},
      {"a click: one point, a zero rectangle, no line", {{120, 105}}, 6, "120,687,120,687", {}},
      {"right to left gives the same box", {{140, 112}, {125, 110}, {110, 104}, {100, 100}}, 12,
       "97,695,143,677", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewerTest::TearDown();
    ViewerTest::SetUp();
    Start("scribbet32", "Scribbet");
    ASSERT_EQ(Press(c.path).taker, PressResult::Taker::kTool);
    ASSERT_EQ(AnnotCount(1), 3);
    EXPECT_EQ(ArrayOf(1, 2, "ColorInk").size(), c.elements);
    EXPECT_EQ(RectOf(1, 2), c.rect);
    if (c.elements != 12) {
      EXPECT_EQ(Drawing(), c.lines);
    }
  }
}

TEST_F(InkMarksTest, PenWidthAndColourFollowTheSettingsAndTheZoom) {
  ViewerTest::TearDown();
  ViewerTest::SetUp();
  WriteSettingsFile("[Scribbet 1.2]\npenwidth=5\n");
  Start("scribbet32", "Scribbet");
  Run("zoom 2\n");
  Drawing();
  ASSERT_EQ(Press({{200, 200}, {240, 220}}).taker, PressResult::Taker::kTool);
  EXPECT_EQ(Drawing(), std::vector<std::string>{"line (200,200)-(240,220) width 10 colour 000000"});
  // The box reaches 10 pixels beyond the outermost points: device
  // (190,190)-(250,230) is page x 95..125, y 792-95..792-115 at zoom 2.
  EXPECT_EQ(RectOf(1, 2), "95,697,125,677");

  ViewerTest::TearDown();
  ViewerTest::SetUp();
  WriteSettingsFile("[Scribbet 1.2]\npenwidth=12\nchoice=2\nred=65536\ngreen=0\nblue=0\n");
  Start("scribbet32", "Scribbet");
  ASSERT_EQ(Press({{200, 200}, {240, 220}}).taker, PressResult::Taker::kTool);
  EXPECT_EQ(Drawing(), std::vector<std::string>{"line (200,200)-(240,220) width 12 colour FF0000"});
  const Doubles ink = ArrayOf(1, 2, "ColorInk");
  EXPECT_EQ(Doubles(ink.begin(), ink.begin() + 4), (Doubles{12, 1, 0, 0}));
  EXPECT_EQ(ArrayOf(1, 2, "C"), (Doubles{1, 0, 0}));
}

// The pen colour of a mark is its /C: each channel the component / 256,
// clamped to 0..255, so a custom channel c (stored as c x 256) is drawn as
// c and components beyond 0..1 from a file do not wrap.
TEST_F(InkMarksTest, ThePenColourIsEachComponentOver256Clamped) {
  struct Case {
    const char* component;
    const char* channel;
  } cases[] = {
      {"0", "00"}, {"0.5", "80"}, {"0.99609375", "FF"}, {"1", "FF"}, {"1.5", "FF"}, {"-0.5", "00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    fixtures::AnnotSpec mark = InkMark("VELK_scribbet", "[3 0 0 0 100 692 110 688]");
    mark.extra = std::string("/C [") + c.component + " 0 0] /ColorInk [3 0 0 0 100 692 110 688]";
    StartWith({mark});
    Run("redraw\n");
    EXPECT_EQ(LinesStartingWith(Run("dump drawing\n"), "line"),
              std::vector<std::string>{"line (100,100)-(110,104) width 3 colour " +
                                       std::string(c.channel) + "0000"});
  }
}

// At most 16348 points: the mark is made as soon as the array holds 32700
// elements, with the button still down; later points are not recorded.
TEST_F(InkMarksTest, AStrokeKeepsAtMost16348Points) {
  std::vector<DevicePoint> path;
  for (int i = 0; i < 16400; ++i) {
    path.push_back({static_cast<Int16>(10 + i % 700), static_cast<Int16>(10 + i / 700 * 3)});
  }
  ASSERT_EQ(Press(path).taker, PressResult::Taker::kTool);
  const Doubles ink = ArrayOf(1, 2, "ColorInk");
  ASSERT_EQ(ink.size(), 32700u);
  const DevicePoint last = path[16347];
  EXPECT_EQ(ink[32698], last.x);
  EXPECT_EQ(ink[32699], 792 - last.y);
  EXPECT_EQ(Drawing().size(), 16347u);
}

TEST_F(InkMarksTest, TheHandlerRecordsCarryExactlyTheirWords) {
  const auto& handlers = viewer::Views().annotHandlers;
  struct Case {
    const char* subtype;
    UInt32 flags;
  } cases[] = {{"VELK_scribbet", 0x10000}, {"VELKScribbet", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subtype);
    auto it = handlers.find(viewer::AtomOf(c.subtype));
    ASSERT_NE(it, handlers.end());
    const AnnotHandlerRecord& w = it->second.words;
    EXPECT_EQ(w.size, 68u);
    EXPECT_EQ(w.flags, c.flags);
    for (Callback set : {w.doClick, w.adjustCursor, w.getViewRect, w.notifyDeselected,
                         w.notifySelected, w.draw, w.getType, w.proc44, w.proc48, w.valueProc}) {
      EXPECT_NE(set, 0u);
    }
    for (Callback empty : {w.reserved16, w.reserved36, w.reserved52, w.reserved60, w.reserved64}) {
      EXPECT_EQ(empty, 0u);
    }
    auto type = viewer::CallbackAs<AnnotTypeProc>(w.getType);
    EXPECT_EQ(type(it->second.record), viewer::AtomOf(c.subtype));
    auto value = viewer::CallbackAs<AnnotValueProc>(w.valueProc);
    EXPECT_EQ(value(it->second.record, Annot{}), kFixedOne);
  }
  const std::string shown = Run("show handlers\n");
  EXPECT_NE(shown.find("VELK_scribbet (scribbet32.api): size 68, flags 0x10000; set: 8 DoClick, "
                       "12 AdjustCursor, 20 GetViewRect, 24 NotifyDeselected, 28 NotifySelected, "
                       "32 Draw, 40 GetType, 44, 48, 56 ValueProc (answers 1)"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("VELKScribbet (scribbet32.api): size 68, flags 0x0; set:"), std::string::npos);
}

// With no tool active a press on a mark selects it through its handler;
// its surroundings are redrawn with the handles.
TEST_F(InkMarksTest, APressOnAMarkSelectsItWithFourHandles) {
  StrokeTheMark();
  AV::SetActiveTool(nullptr, 0);
  const std::string out = Run("click 120 105\n");
  EXPECT_NE(out.find("taken by the VELK_scribbet annotation"), std::string::npos) << out;
  EXPECT_EQ(Selection(), "Annotation page 1 index 2");
  const auto drawn = Drawing();
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "redraw (95,95)-(145,117)"), drawn.end());
  for (const char* handle : {"fill (97,97)-(100,100) rgb(0,0,0)", "fill (97,112)-(100,115) rgb(0,0,0)",
                             "fill (140,97)-(143,100) rgb(0,0,0)",
                             "fill (140,112)-(143,115) rgb(0,0,0)"}) {
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), handle), drawn.end()) << handle;
  }
  EXPECT_EQ(ArrayOf(1, 2, "ColorInk"), (Doubles{3, 0, 0, 0, 100, 692, 110, 688, 125, 682, 140, 680}))
      << "a click leaves the points as they were";
}

// A drag moves the rectangle and every point, the last included, by the
// same displacement, at any zoom.
TEST_F(InkMarksTest, ADragMovesTheRectangleAndEveryPoint) {
  struct Case {
    const char* name;
    double zoom;
    std::vector<DevicePoint> drag;
  } cases[] = {
      {"zoom 1", 1, {{120, 105}, {170, 125}}},
      {"zoom 2", 2, {{240, 210}, {340, 250}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewerTest::TearDown();
    ViewerTest::SetUp();
    Start("scribbet32", "Scribbet");
    StrokeTheMark();
    AV::SetActiveTool(nullptr, 0);
    Run("zoom " + std::to_string(c.zoom) + "\n");
    const Resources before = Held();
    EXPECT_EQ(Press(c.drag).taker, PressResult::Taker::kAnnotation);
    EXPECT_EQ(RectOf(1, 2), "147,675,193,657");
    EXPECT_EQ(ArrayOf(1, 2, "ColorInk"),
              (Doubles{3, 0, 0, 0, 150, 672, 160, 668, 175, 662, 190, 660}));
    EXPECT_EQ(Held(), before);
  }
}

// A click without movement does not touch the points, even where they lie
// between the pixels of the zoom.
TEST_F(InkMarksTest, AClickLeavesOffGridPointsExactlyAsStored) {
  StartWith({InkMark("VELK_scribbet", "[3 0 0 0 100.3 692.7 110.1 688.9]")});
  AV::SetActiveTool(nullptr, 0);
  Run("zoom 0.25\n");
  const Doubles before = ArrayOf(1, 2, "ColorInk");
  ASSERT_EQ(Press({{27, 26}}).taker, PressResult::Taker::kAnnotation);
  EXPECT_EQ(Selection(), "Annotation page 1 index 2");
  EXPECT_EQ(ArrayOf(1, 2, "ColorInk"), before);
}

// With the tool active a press on a mark is handed over: the mark becomes
// the selection and the handler takes the press (a drag moves it); with
// modifier bit 0x01 the press records a new stroke over it.
TEST_F(InkMarksTest, TheToolHandsAPressOnAMarkOver) {
  StrokeTheMark();
  const Color grey{kColorSpaceRGB, {0x4000, 0x4000, 0x4000, 0}};
  AV::SetPageViewColor(view_, &grey);
  const Resources before = Held();
  EXPECT_EQ(Press({{120, 105}, {170, 125}}).taker, PressResult::Taker::kAnnotation);
  Color color{};
  AV::GetPageViewColor(view_, &color);
  EXPECT_EQ(color.value[0], 0x4000) << "the drawing colour is given back after the hand-over";
  EXPECT_EQ(Selection(), "Annotation page 1 index 2");
  EXPECT_EQ(RectOf(1, 2), "147,675,193,657");
  const auto drawn = Drawing();
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "redraw (87,87)-(153,125)"), drawn.end())
      << "the mark's rectangle grown by 10";
  EXPECT_EQ(Held(), before);

  EXPECT_EQ(Press({{160, 130}, {180, 140}}, 1).taker, PressResult::Taker::kTool);
  EXPECT_EQ(AnnotCount(1), 4);
  EXPECT_EQ(Selection(), "none");
  AV::GetPageViewColor(view_, &color);
  EXPECT_EQ(color.value[0], 0x4000);
}

TEST_F(InkMarksTest, MarksOfTheOlderSubtypeDrawSelectAndMoveAlike) {
  StartWith({InkMark("VELKScribbet", "[3 0 0 0 100 692 110 688 125 682]"),
             InkMark("VELKScribbet", "", {300, 300, 340, 340})});
  AV::SetActiveTool(nullptr, 0);
  Run("redraw\n");
  EXPECT_EQ(LinesStartingWith(Run("dump drawing\n"), "line"),
            (std::vector<std::string>{"line (100,100)-(110,104) width 3 colour 0000FF",
                                      "line (110,104)-(125,110) width 3 colour 0000FF"}))
      << "the mark without ColorInk draws nothing";
  EXPECT_EQ(Press({{120, 105}, {170, 125}}).taker, PressResult::Taker::kAnnotation);
  EXPECT_EQ(Selection(), "Annotation page 1 index 2");
  EXPECT_EQ(ArrayOf(1, 2, "ColorInk"), (Doubles{3, 0, 0, 0, 150, 672, 160, 668, 175, 662}));
  EXPECT_EQ(RectOf(1, 2), "147,675,193,657");
}

// A damaged or foreign array: only complete pairs of numbers are drawn and
// moved, and nothing is written past its end.
TEST_F(InkMarksTest, AMalformedArrayDrawsAndMovesOnlyCompletePairs) {
  struct Case {
    const char* name;
    std::string array;
    std::vector<std::string> lines;
    Doubles moved;
  } cases[] = {
      {"odd length", "[3 0 0 0 100 692 110 688 125]",
       {"line (100,100)-(110,104) width 3 colour 0000FF"},
       {3, 0, 0, 0, 150, 672, 160, 668, 125}},
      {"three elements", "[3 0 0]", {}, {3, 0, 0}},
      {"a name inside a pair", "[3 0 0 0 100 692 /Oops 688 125 682]",
       {"line (100,100)-(125,110) width 3 colour 0000FF"},
       {3, 0, 0, 0, 150, 672, std::nan(""), 688, 175, 662}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith({InkMark("VELK_scribbet", c.array)});
    AV::SetActiveTool(nullptr, 0);
    Run("redraw\n");
    EXPECT_EQ(LinesStartingWith(Run("dump drawing\n"), "line"), c.lines);
    ASSERT_EQ(Press({{120, 105}, {170, 125}}).taker, PressResult::Taker::kAnnotation);
    const Doubles moved = ArrayOf(1, 2, "ColorInk");
    ASSERT_EQ(moved.size(), c.moved.size());
    for (std::size_t i = 0; i < moved.size(); ++i) {
      if (std::isnan(c.moved[i])) {
        EXPECT_TRUE(std::isnan(moved[i])) << i;
      } else {
        EXPECT_EQ(moved[i], c.moved[i]) << i;
      }
    }
  }
}

// A mark whose rectangle reaches the edges of what page coordinates hold
// (-32768 is the smallest Fixed): its points move by the drag, however far
// the corner the displacement is measured from lies.
TEST_F(InkMarksTest, AMarkAtTheEdgesOfPageSpaceMovesByTheDrag) {
  StartWith({InkMark("VELK_scribbet", "[3 0 0 0 100 100 200 200]", {-32768, -32768, 32767, 32767})});
  AV::SetActiveTool(nullptr, 0);
  ASSERT_EQ(Press({{300, 300}, {330, 300}}).taker, PressResult::Taker::kAnnotation);
  EXPECT_EQ(ArrayOf(1, 2, "ColorInk"), (Doubles{3, 0, 0, 0, 130, 100, 230, 200}));
}

TEST_F(InkMarksTest, ASavedMarkComesBackWithTitleAndDateAndStillMoves) {
  StrokeTheMark();
  const std::string saved = SettingsFolder() + "/saved.pdf";
  Run("save " + saved + "\nclose\nopen " + saved + "\n");
  doc_ = viewer::FrontDocument();
  view_ = viewer::HandleOf(viewer::PageViewFor(doc_));
  const std::string annotations = Run("dump annotations\n");
  EXPECT_NE(annotations.find("2 VELK_scribbet rect=97,695,143,677 title=\"User 1\" date="),
            std::string::npos)
      << annotations;
  Run("redraw\n");
  EXPECT_EQ(LinesStartingWith(Run("dump drawing\n"), "line").size(), 3u);
  EXPECT_EQ(Press({{120, 105}, {170, 125}}).taker, PressResult::Taker::kAnnotation);
  EXPECT_EQ(RectOf(1, 2), "147,675,193,657");
}

}  // namespace
}  // namespace ombra::test
