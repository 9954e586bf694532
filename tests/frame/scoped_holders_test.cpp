// The frame's scoped holders: what they hold is given back on a normal exit
// and when a host error unwinds through their scope, and a give-back that
// fails while another error unwinds does not hide the first error.
#include <gtest/gtest.h>

#include <string>

#include "frame/scope/gdi_holders.h"
#include "frame/scope/held_page.h"
#include "frame/scope/page_edit.h"
#include "frame/scope/view_color.h"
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

// On a normal exit a failed give-back is an error like any other.
TEST_F(ScopedHoldersTest, AFailedGiveBackOnANormalExitGoesOn) {
  const std::string error = ErrorLeaving([&] {
    frame::PageEditScope edit(view_);
    FailNext("AcroView.EndPageEdit");
  });
  EXPECT_EQ(error, "Injected error");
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
