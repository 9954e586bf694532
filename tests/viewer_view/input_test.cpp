// The scripted mouse: gestures reach the active tool's click procedure, then
// the annotation under the point; a polling tool sees the path and the
// button come up at its end; drags; the cursor procedure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer_view/view_test_fixture.h"
#include "viewer/core/atoms.h"
#include "viewer/core/host_settings.h"
#include "viewer/view/cursors.h"
#include "viewer/view/input.h"
#include "viewer/view/page_views.h"

namespace ombra::test {
namespace {

namespace AV = viewer::impl::AcroView;
using viewer::DevicePoint;
using viewer::PressResult;

// Device points at zoom 1 on page 1 (crop box left 36, top 756): inside
// both squares (the upper one, index 1, wins), inside the lower one only,
// inside the closed popup, and over nothing.
constexpr DevicePoint kOverBoth{339, 381};
constexpr DevicePoint kOverLower{274, 446};
constexpr DevicePoint kOverPopup{114, 606};
constexpr DevicePoint kOverNothing{600, 900};

struct Recorded {
  std::vector<std::pair<Int16, Int16>> points;
  DeviceRect dragged{};
  Int16 flags = -1;
  int clicks = 0;
  int cursorCalls = 0;
  std::vector<std::string> annotClicks;
};
Recorded gRec;
Bool16 gToolAnswer = 1;
Bool16 gToolEnabled = 1;
Bool16 gAnnotAnswer = 1;
enum class ClickMode { kPoll, kDragNew, kDragExisting, kInvalidate } gMode = ClickMode::kPoll;

Bool16 ToolClick(ToolRecord*, PageView view, Int16 x, Int16 y, Int16 flags, Int16) {
  ++gRec.clicks;
  gRec.flags = flags;
  switch (gMode) {
    case ClickMode::kPoll:
      while (AV::IsMouseButtonDown()) {
        Int16 px = 0, py = 0;
        AV::GetMousePosition(view, &px, &py);
        gRec.points.emplace_back(px, py);
      }
      break;
    case ClickMode::kDragNew: AV::DragNewRect(view, x, y, &gRec.dragged); break;
    case ClickMode::kDragExisting: {
      const DeviceRect start{10, 20, 30, 40};
      AV::DragExistingRect(view, x, y, &start, &gRec.dragged, 0, 0);
      break;
    }
    case ClickMode::kInvalidate: {
      const DeviceRect area{x, y, static_cast<Int16>(x + 5), static_cast<Int16>(y + 5)};
      AV::InvalidateRect(view, &area);
      break;
    }
  }
  return gToolAnswer;
}

Bool16 ToolEnabled(void*) { return gToolEnabled; }

Bool16 ToolCursor(ToolRecord*, PageView, Int16, Int16) {
  ++gRec.cursorCalls;
  return 0;
}

Atom PopupType(AnnotHandlerRecord*) { return viewer::AtomOf("Popup"); }
Bool16 AnnotClick(AnnotHandlerRecord*, Annot annot, PageView, Int16, Int16, Int16, Int16) {
  char title[32] = "";
  viewer::impl::PDModel::GetAnnotTitle(annot, title, sizeof title);
  gRec.annotClicks.push_back(title);
  return gAnnotAnswer;
}

class InputTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    gRec = Recorded{};
    gToolAnswer = 1;
    gToolEnabled = 1;
    gAnnotAnswer = 1;
    gMode = ClickMode::kPoll;
    tool_ = ToolRecord{};
    tool_.size = sizeof tool_;
    tool_.click = MakeCallback(&ToolClick);
    tool_.adjustCursor = MakeCallback(&ToolCursor);
    tool_.enabled = MakeCallback(&ToolEnabled);
    AV::RegisterTool(&tool_);
    for (AnnotHandlerRecord* h : {&square_, &popup_}) {
      *h = AnnotHandlerRecord{};
      h->size = sizeof *h;
      h->doClick = MakeCallback(&AnnotClick);
    }
    square_.getType = MakeCallback(&SquareType);
    popup_.getType = MakeCallback(&PopupType);
    AV::RegisterAnnotHandler(&square_);
    AV::RegisterAnnotHandler(&popup_);
  }

  void UseTool() { AV::SetActiveTool(&tool_, 0); }

  PressResult Press(std::vector<DevicePoint> path) { return viewer::RunGesture(view_, path); }

  ToolRecord tool_{};
  AnnotHandlerRecord square_{};
  AnnotHandlerRecord popup_{};
};

// A tool that polls the mouse sees every point of the path in order and the
// button up at its end, so its loop ends; a click is one point.
TEST_F(InputTest, APollingToolSeesThePathAndTheButtonComeUp) {
  UseTool();
  Press({{10, 10}, {20, 15}, {20, 15}, {40, 30}});
  EXPECT_EQ(gRec.points, (std::vector<std::pair<Int16, Int16>>{{10, 10}, {20, 15}, {20, 15}, {40, 30}}));
  EXPECT_FALSE(AV::IsMouseButtonDown());
  Int16 x = 0, y = 0;
  AV::GetMousePosition(view_, &x, &y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(Int16{40}, Int16{30}));

  gRec.points.clear();
  Press({{5, 6}});
  EXPECT_EQ(gRec.points, (std::vector<std::pair<Int16, Int16>>{{5, 6}}));
}

struct DragCase {
  const char* what;
  ClickMode mode;
  std::vector<DevicePoint> path;
  DeviceRect expected;
};

TEST_F(InputTest, DragsRunToTheEndOfTheGesture) {
  UseTool();
  const DragCase cases[] = {
      {"new rect, down and right", ClickMode::kDragNew, {{100, 50}, {300, 200}}, {100, 50, 300, 200}},
      {"new rect, up and left", ClickMode::kDragNew, {{300, 200}, {150, 120}, {100, 50}}, {100, 50, 300, 200}},
      {"new rect, a click", ClickMode::kDragNew, {{70, 80}}, {70, 80, 70, 80}},
      {"existing rect moved", ClickMode::kDragExisting, {{15, 25}, {40, 10}}, {35, 5, 55, 25}},
      {"existing rect, a click", ClickMode::kDragExisting, {{15, 25}}, {10, 20, 30, 40}},
  };
  for (const DragCase& c : cases) {
    gMode = c.mode;
    Press(c.path);
    EXPECT_EQ(gRec.dragged.left, c.expected.left) << c.what;
    EXPECT_EQ(gRec.dragged.top, c.expected.top) << c.what;
    EXPECT_EQ(gRec.dragged.right, c.expected.right) << c.what;
    EXPECT_EQ(gRec.dragged.bottom, c.expected.bottom) << c.what;
    EXPECT_FALSE(AV::IsMouseButtonDown()) << c.what;
  }
}

struct DispatchCase {
  const char* what;
  bool toolActive;
  Bool16 toolEnabled;
  Bool16 toolAnswer;
  Bool16 annotAnswer;
  DevicePoint at;
  PressResult::Taker taker;
  std::vector<std::string> annotClicks;
};

// A press goes to the active tool when it is enabled; when it answers false,
// is disabled, or no tool of a plug-in is active, to the handler of the topmost annotation under the
// point (a closed popup is passed over).
TEST_F(InputTest, APressGoesToTheToolThenToTheAnnotation) {
  using T = PressResult::Taker;
  const DispatchCase cases[] = {
      {"tool takes it", true, 1, 1, 1, kOverBoth, T::kTool, {}},
      {"tool declines, upper square", true, 1, 0, 1, kOverBoth, T::kAnnotation, {"Upper"}},
      {"tool declines, lower square", true, 1, 0, 1, kOverLower, T::kAnnotation, {"Lower"}},
      {"tool declines, nothing there", true, 1, 0, 1, kOverNothing, T::kNobody, {}},
      {"tool declines, handler declines", true, 1, 0, 0, kOverBoth, T::kNobody, {"Upper"}},
      {"tool disabled, square", true, 0, 1, 1, kOverBoth, T::kAnnotation, {"Upper"}},
      {"no tool, square", false, 1, 0, 1, kOverBoth, T::kAnnotation, {"Upper"}},
      {"no tool, closed popup", false, 1, 0, 1, kOverPopup, T::kNobody, {}},
  };
  for (const DispatchCase& c : cases) {
    AV::SetActiveTool(c.toolActive ? &tool_ : nullptr, 0);
    gRec = Recorded{};
    gToolAnswer = c.toolAnswer;
    gToolEnabled = c.toolEnabled;
    gAnnotAnswer = c.annotAnswer;
    const PressResult result = Press({c.at});
    EXPECT_EQ(result.taker, c.taker) << c.what;
    EXPECT_EQ(gRec.clicks, c.toolActive && c.toolEnabled ? 1 : 0) << c.what;
    EXPECT_EQ(gRec.annotClicks, c.annotClicks) << c.what;
  }
}

TEST_F(InputTest, TheToolGetsTheModifierKeysAsFlags) {
  UseTool();
  viewer::SetModifierKeys(9);
  Press({{1, 1}});
  EXPECT_EQ(gRec.flags, 9);
}

// As a host paints after a press, what the press invalidated is drawn when
// the gesture ends, without a DrawNow.
TEST_F(InputTest, WhatAPressInvalidatedIsDrawnWhenItEnds) {
  UseTool();
  gMode = ClickMode::kInvalidate;
  viewer::PageViewObject& view = viewer::ExpectPageView(view_);
  viewer::TakeDrawingLog(view);
  Press({kOverNothing});
  const auto log = viewer::TakeDrawingLog(view);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].kind, viewer::DrawEntry::Kind::kRedraw);
  EXPECT_EQ(log[0].rect.left, kOverNothing.x);
  EXPECT_EQ(log[0].rect.bottom, kOverNothing.y + 5);
  EXPECT_TRUE(view.pending.empty());
}

// Moving over the page asks the active tool's cursor procedure; when it sets
// no cursor the viewer shows its arrow.
TEST_F(InputTest, TheCursorProcedureRunsOnMovesAndPresses) {
  UseTool();
  viewer::MovePointer(view_, {50, 60});
  EXPECT_EQ(gRec.cursorCalls, 1);
  EXPECT_EQ(AV::GetCursor(), AV::GetStockCursor(viewer::kArrowCursorId));
  Press({{70, 80}});
  EXPECT_EQ(gRec.cursorCalls, 2) << "the pointer moved to the press point first";
  HCURSOR wait = AV::GetStockCursor(viewer::kWaitCursorId);
  EXPECT_EQ(wait, AV::GetStockCursor(viewer::kWaitCursorId)) << "one handle per stock id";
  AV::SetCursor(wait);
  EXPECT_EQ(AV::GetCursor(), wait);
  EXPECT_EQ(viewer::DescribeCursor(wait), "stock 1112");
  AV::SetCursor(nullptr);
  EXPECT_EQ(AV::GetCursor(), AV::GetStockCursor(viewer::kArrowCursorId))
      << "a null cursor is the viewer's arrow";
}

}  // namespace
}  // namespace ombra::test
