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
#include "frame/scope/page_edit.h"
#include "frame/scope/view_color.h"
#include "frame/scope/wait_cursor.h"
#include "platform/gdi.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "tests/frame/frame_test_support.h"
#include "viewer/core/host_error.h"
#include "viewer/core/injected_errors.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_views.h"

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

void FailNext(const char* operation) {
  viewer::InjectHostFailure(*viewer::FindOperation(operation), 1);
}

constexpr Color kRed{kColorSpaceRGB, {kFixedOne, 0, 0, 0}};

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
