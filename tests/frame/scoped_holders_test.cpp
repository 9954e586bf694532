// The frame's scoped holders: what they hold is given back on a normal exit
// and when a host error unwinds through their scope, and a give-back that
// fails never leaves the destructor: it is dropped, the host keeps that one
// thing, and the first error (if any) is the one that goes on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/annot/page_port.h"
#include "frame/scope/gdi_holders.h"
#include "frame/scope/held_page.h"
#include "frame/scope/held_words.h"
#include "frame/scope/host_memory.h"
#include "frame/scope/page_edit.h"
#include "frame/scope/text_selection.h"
#include "frame/scope/view_color.h"
#include "frame/scope/wait_cursor.h"
#include "platform/gdi.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "tests/frame/frame_test_support.h"
#include "viewer/core/host_error.h"
#include "viewer/core/host_memory.h"
#include "viewer/core/injected_errors.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_views.h"
#include "viewer/view/text_selections.h"
#include "viewer/view/word_finders.h"

namespace ombra::test {
namespace {

class ScopedHoldersTest : public BoundFrameTest {
 protected:
  void SetUp() override {
    BoundFrameTest::SetUp();
    const std::string path = SettingsFolder() + "/sample.pdf";
    fixtures::WritePdf(fixtures::SampleDocument(), path);
    doc_ = viewer::OpenDocument(path);
    model_ = viewer::ModelOf(doc_);
    view_ = viewer::HandleOf(viewer::PageViewFor(doc_));
  }

  viewer::PageViewObject& View() { return viewer::ExpectPageView(view_); }

  // Runs `body` and answers the text of the host error that left it ("" when
  // none did).
  template <class Body>
  static std::string ErrorLeaving(Body body) {
    try {
      body();
    } catch (const viewer::HostError& error) {
      return error.what();
    }
    return "";
  }

  ViewDoc doc_ = nullptr;
  Doc model_ = nullptr;
  PageView view_ = nullptr;
};

constexpr Color kRed{kColorSpaceRGB, {kFixedOne, 0, 0, 0}};
// A rectangle round the whole of a sample page.
constexpr FixedRect kPage{0, 1000 * kFixedOne, 1000 * kFixedOne, 0};

// Each holder, left normally and left by a host error raised while it holds.
TEST_F(ScopedHoldersTest, HostHoldersGiveBackOnEveryWayOut) {
  const Color before = View().color;
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "left by a host error" : "left normally");
    const std::string error = ErrorLeaving([&] {
      frame::HeldPage page(model_, 0);
      frame::PageEditScope edit(view_);
      frame::ViewColorScope color(view_);
      color.Set(kRed);
      EXPECT_EQ(viewer::AcquiredPageCount(model_), 1);
      EXPECT_EQ(View().editDepth, 1);
      EXPECT_EQ(View().color.value[0], kFixedOne);
      if (failing) FailNext("PDModel.GetAnnotCount");
      PDModel::GetAnnotCount(page);
    });
    EXPECT_EQ(error, failing ? "Injected error" : "");
    EXPECT_EQ(CurrentHostBalance(), HostBalance{});
    EXPECT_EQ(View().editDepth, 0);
    EXPECT_EQ(View().color.value[0], before.value[0]);
  }
}

// The holders of a scan: a word finder and its list, a block of the host's
// memory, a text selection the host never took and the cursor, left
// normally and left by a host error raised while they hold.
TEST_F(ScopedHoldersTest, ScanHoldersGiveBackOnEveryWayOut) {
  const HCURSOR before = AcroView::GetStockCursor(0);  // the arrow
  AcroView::SetCursor(before);
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "left by a host error" : "left normally");
    const std::string error = ErrorLeaving([&] {
      frame::CursorScope cursor;
      cursor.ShowWait();
      const frame::HeldWordFinder finder(model_);
      const frame::HeldWordList list(finder, 0);
      frame::HeldMemory block(16);
      frame::HeldTextSelection selection(PDModel::NewTextSelectionFromRect(model_, 0, &kPage));
      EXPECT_GT(list.Count(), 0);
      EXPECT_EQ(viewer::CurrentWordFinderUse().finders, 1u);
      EXPECT_EQ(viewer::CurrentWordFinderUse().lists, 1u);
      EXPECT_TRUE(block.Resize(64));
      EXPECT_EQ(viewer::OutstandingBlockCount(), 1u);
      EXPECT_EQ(viewer::UnhandedTextSelectionCount(), 1u);
      if (failing) FailNext("PDModel.GetWordAt");
      PDModel::GetWordAt(finder, 0);
    });
    EXPECT_EQ(error, failing ? "Injected error" : "");
    EXPECT_EQ(viewer::CurrentWordFinderUse().finders, 0u);
    EXPECT_EQ(viewer::CurrentWordFinderUse().lists, 0u);
    EXPECT_EQ(CurrentHostBalance(), HostBalance{});
    EXPECT_EQ(viewer::UnhandedTextSelectionCount(), 0u);
    EXPECT_EQ(AcroView::GetCursor(), before);
  }
}

// What is handed over is not given back: the ranges block the host took
// with a new selection, the selection the host took as the current one. A
// block the host cannot grow stays as it was, still held.
TEST_F(ScopedHoldersTest, WhatIsHandedOverStaysAndAFailedGrowthKeepsTheBlock) {
  {
    frame::HeldMemory ranges(sizeof(TextRange));
    ranges.As<TextRange>()->end = 2;
    const frame::HeldPage page(model_, 0);
    frame::HeldTextSelection selection(PDModel::NewTextSelection(page, ranges.As<TextRange>(), 1));
    ranges.Release();
    AcroView::SetSelection(doc_, Core::AtomFromString("Text"), selection.Get(), 1);
    selection.Release();
  }
  EXPECT_EQ(viewer::UnhandedTextSelectionCount(), 0u);
  EXPECT_EQ(viewer::OutstandingBlockCount(), 0u);
  EXPECT_EQ(AcroView::GetSelectionType(doc_), Core::AtomFromString("Text")) << "the host's selection stands";

  frame::HeldMemory block(8);
  void* const first = block.Get();
  viewer::FailAllocationsAfter(0);
  EXPECT_FALSE(block.Resize(4096));
  viewer::FailAllocationsAfter(-1);
  EXPECT_EQ(block.Get(), first);
  EXPECT_EQ(viewer::OutstandingBlockCount(), 1u);
}

// The page edit cannot be closed while an error unwinds: the first error is
// the one that goes on, and the page is still released.
TEST_F(ScopedHoldersTest, AFailedGiveBackWhileUnwindingKeepsTheFirstError) {
  const std::string error = ErrorLeaving([&] {
    frame::HeldPage page(model_, 0);
    frame::PageEditScope edit(view_);
    FailNext("AcroView.EndPageEdit");
    AcroSupport::DivideFixed(1, 0);
  });
  EXPECT_NE(error.find("DivideFixed"), std::string::npos) << error;
  EXPECT_EQ(CurrentHostBalance().pages, 0);
}

// Each holder whose give-back raises, left normally and left by another
// error: nothing but that other error leaves the scope (before, the error
// ended the program from a noexcept destructor, or turned a finished
// command into a failed one), a page held beside it is still released, and
// the one thing the host refused stays as the host left it.
TEST_F(ScopedHoldersTest, AFailedGiveBackIsDroppedOnEveryWayOut) {
  using Rest = std::function<void()>;
  struct Case {
    const char* giveBack;
    std::function<void(const Rest&)> hold;  // makes the holder and runs the rest of its scope
    std::function<bool()> refusedStays;     // and then gives it back by hand
  };
  const Color before = View().color;
  const HCURSOR cursor = AcroView::GetCursor();
  Page refusedPage = nullptr;
  WordFinder refusedFinder = nullptr;
  void* refusedBlock = nullptr;
  TextSelection refusedSelection = nullptr;
  const std::vector<Case> cases = {
      {"PDModel.ReleasePage",
       [&](const Rest& rest) {
         frame::HeldPage page(model_, 0);
         refusedPage = page;
         rest();
       },
       [&] {
         const bool stays = viewer::AcquiredPageCount(model_) == 1;
         if (stays) PDModel::ReleasePage(refusedPage);
         return stays;
       }},
      {"AcroView.EndPageEdit",
       [&](const Rest& rest) {
         frame::PageEditScope edit(view_);
         rest();
       },
       [&] {
         const bool stays = View().editDepth == 1;
         if (stays) AcroView::EndPageEdit(view_);
         return stays;
       }},
      {"AcroView.SetPageViewColor",
       [&](const Rest& rest) {
         frame::ViewColorScope color(view_);
         color.Set(kRed);
         rest();
       },
       [&] {
         const bool stays = View().color.value[0] == kFixedOne;
         AcroView::SetPageViewColor(view_, &before);
         return stays;
       }},
      {"AcroView.SetCursor",
       [&](const Rest& rest) {
         frame::WaitCursorScope wait;
         rest();
       },
       [&] {
         const bool stays = AcroView::GetCursor() == AcroView::GetStockCursor(kStockWaitCursor);
         AcroView::SetCursor(cursor);
         return stays;
       }},
      {"PDModel.DestroyWordFinder",
       [&](const Rest& rest) {
         const frame::HeldWordFinder finder(model_);
         refusedFinder = finder;
         rest();
       },
       [&] {
         const bool stays = viewer::CurrentWordFinderUse().finders == 1;
         if (stays) PDModel::DestroyWordFinder(refusedFinder);
         return stays;
       }},
      {"PDModel.ReleaseWordList",
       [&](const Rest& rest) {
         refusedFinder = PDModel::NewWordFinder(model_, 0, nullptr, nullptr, 0, 2, nullptr);
         const frame::HeldWordList list(refusedFinder, 0);
         rest();
       },
       [&] {
         const bool stays = viewer::CurrentWordFinderUse().lists == 1;
         if (stays) PDModel::ReleaseWordList(refusedFinder, 0);
         PDModel::DestroyWordFinder(refusedFinder);
         return stays;
       }},
      {"AcroSupport.FreeMemory",
       [&](const Rest& rest) {
         const frame::HeldMemory block(32);
         refusedBlock = block.Get();
         rest();
       },
       [&] {
         const bool stays = viewer::OutstandingBlockCount() == 1;
         if (stays) AcroSupport::FreeMemory(refusedBlock);
         return stays;
       }},
      {"PDModel.DestroyTextSelection",
       [&](const Rest& rest) {
         const frame::HeldTextSelection selection(PDModel::NewTextSelectionFromRect(model_, 0, &kPage));
         refusedSelection = selection.Get();
         rest();
       },
       [&] {
         const bool stays = viewer::UnhandedTextSelectionCount() == 1;
         if (stays) PDModel::DestroyTextSelection(refusedSelection);
         return stays;
       }},
      {"AcroView.ReleasePageViewPort",
       [&](const Rest& rest) {
         frame::HeldPagePort port(view_, frame::HeldPagePort::Focus::kKeep);
         rest();
       },
       [&] {
         const bool stays = View().ports.size() == 1;
         if (stays) AcroView::ReleasePageViewPort(view_, View().ports.front().get());
         return stays;
       }},
  };
  for (const Case& c : cases) {
    for (const bool unwinding : {false, true}) {
      SCOPED_TRACE(std::string(c.giveBack) + (unwinding ? ", left by another error" : ", left normally"));
      const std::string error = ErrorLeaving([&] {
        frame::HeldPage beside(model_, 1);
        c.hold([&] {
          FailNext(c.giveBack);
          if (unwinding) AcroSupport::DivideFixed(1, 0);
        });
      });
      if (unwinding) {
        EXPECT_NE(error.find("DivideFixed"), std::string::npos) << error;
      } else {
        EXPECT_EQ(error, "");
      }
      EXPECT_TRUE(viewer::DescribeInjectedFailures().empty()) << "the give-back was called";
      EXPECT_TRUE(c.refusedStays()) << "the host keeps what it refused to take back";
      EXPECT_EQ(CurrentHostBalance(), HostBalance{}) << "the page beside it was released";
      EXPECT_EQ(View().editDepth, 0);
      EXPECT_TRUE(View().ports.empty());
    }
  }
}

TEST_F(ScopedHoldersTest, AFailedAcquisitionHoldsNothing) {
  FailNext("PDModel.AcquirePage");
  EXPECT_EQ(ErrorLeaving([&] { frame::HeldPage page(model_, 0); }), "Injected error");
  EXPECT_EQ(CurrentHostBalance(), HostBalance{});
}

// A pen selected into a memory context beside a window's context and a
// region: everything goes, in an order the platform accepts
// (an object still selected cannot be deleted).
TEST_F(ScopedHoldersTest, GdiHoldersGiveBackInReverseOrder) {
  const int objects = platform::LiveGdiObjectCount();
  const int contexts = platform::LiveDCCount();
  {
    frame::HeldGdiObject<HPEN> pen(::CreatePen(PS_SOLID, 1, 0));
    frame::HeldWindowDC dc(View().window);
    frame::HeldMemoryDC memory(dc.Get());
    frame::GdiSelection selected(memory.Get(), pen.Get());
    const POINT corners[] = {{0, 0}, {8, 0}, {0, 8}};
    frame::HeldGdiObject<HRGN> region(::CreatePolygonRgn(corners, 3, ALTERNATE));
    ASSERT_NE(pen.Get(), nullptr);
    ASSERT_NE(dc.Get(), nullptr);
    ASSERT_NE(memory.Get(), nullptr);
    ASSERT_NE(region.Get(), nullptr);
    EXPECT_EQ(platform::LiveGdiObjectCount(), objects + 2);
    EXPECT_EQ(platform::LiveDCCount(), contexts + 2);
  }
  EXPECT_EQ(platform::LiveGdiObjectCount(), objects);
  EXPECT_EQ(platform::LiveDCCount(), contexts);
}

TEST_F(ScopedHoldersTest, GdiHoldersOfNothingGiveBackNothing) {
  const int contexts = platform::LiveDCCount();
  {
    frame::HeldWindowDC dc(nullptr);
    frame::HeldGdiObject<HRGN> region(nullptr);
    EXPECT_EQ(dc.Get(), nullptr);
  }
  EXPECT_EQ(platform::LiveDCCount(), contexts);
}

}  // namespace
}  // namespace ombra::test
