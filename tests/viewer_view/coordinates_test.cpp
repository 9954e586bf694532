// The mapping between page and device space: the round trips at zooms 0.5,
// 1 and 2 on a page whose crop box is offset from its media box, and the
// one rounding rule.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/fixtures/pdf_fixtures.h"
#include "tests/viewer_view/view_test_fixture.h"
#include "viewer/core/host_error.h"
#include "viewer/doc/fixed_values.h"
#include "viewer/view/coordinates.h"
#include "viewer/view/page_views.h"

namespace ombra::test {
namespace {

using viewer::ViewGeometry;
namespace AV = viewer::impl::AcroView;

struct ZoomCase {
  double zoom;
};

class RoundTripTest : public ViewTest, public ::testing::WithParamInterface<ZoomCase> {
 protected:
  void SetZoom(double zoom) {
    viewer::SetZoom(viewer::ExpectPageView(view_), F(zoom));
  }
};

// Device -> page -> device is the identity, at every zoom and on points on
// either side of the crop box's corner.
TEST_P(RoundTripTest, DevicePointsComeBackUnchanged) {
  SetZoom(GetParam().zoom);
  const Int16 points[][2] = {{0, 0}, {1, 1}, {-7, 13}, {333, 517}, {799, 999}, {-300, 1200}};
  for (const auto& p : points) {
    FixedPoint page{};
    AV::DevicePointToPage(view_, p[0], p[1], &page);
    Int16 x = 0, y = 0;
    AV::PagePointToDevice(view_, &page, &x, &y);
    EXPECT_EQ(x, p[0]) << "zoom " << GetParam().zoom;
    EXPECT_EQ(y, p[1]) << "zoom " << GetParam().zoom;
  }
}

// Page -> device -> page moves a point by at most half a device pixel.
TEST_P(RoundTripTest, PagePointsMoveByAtMostHalfAPixel) {
  const double zoom = GetParam().zoom;
  SetZoom(zoom);
  const double points[][2] = {{36, 756}, {72.3, 700.7}, {300.25, 18.5}, {575.9, 400.01}, {0, 0}};
  for (const auto& p : points) {
    const FixedPoint page{F(p[0]), F(p[1])};
    Int16 x = 0, y = 0;
    AV::PagePointToDevice(view_, &page, &x, &y);
    FixedPoint back{};
    AV::DevicePointToPage(view_, x, y, &back);
    const double tolerance = 0.5 / zoom + 1.0 / 65536;
    EXPECT_NEAR(back.x / 65536.0, p[0], tolerance);
    EXPECT_NEAR(back.y / 65536.0, p[1], tolerance);
  }
}

// The crop box's top left corner is the device origin at every zoom, and a
// page distance d is d * zoom pixels.
TEST_P(RoundTripTest, CropTopLeftIsTheOriginAndDistancesScale) {
  const double zoom = GetParam().zoom;
  SetZoom(zoom);
  const FixedPoint corner{F(kCropLeft), F(kCropTop)};
  Int16 x = -1, y = -1;
  AV::PagePointToDevice(view_, &corner, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  const FixedPoint inside{F(kCropLeft + 100), F(kCropTop - 40)};
  AV::PagePointToDevice(view_, &inside, &x, &y);
  EXPECT_EQ(x, static_cast<Int16>(100 * zoom));
  EXPECT_EQ(y, static_cast<Int16>(40 * zoom));
}

// Rectangles convert corner by corner and come out normalised, whichever
// corner order they were given in.
TEST_P(RoundTripTest, RectanglesAreNormalised) {
  const double zoom = GetParam().zoom;
  SetZoom(zoom);
  const FixedRect upright{F(136), F(656), F(236), F(556)};   // left, top, right, bottom
  const FixedRect flipped{F(236), F(556), F(136), F(656)};
  for (const FixedRect& r : {upright, flipped}) {
    DeviceRect d{};
    AV::PageRectToDevice(view_, &r, &d);
    EXPECT_EQ(d.left, static_cast<Int16>(100 * zoom));
    EXPECT_EQ(d.top, static_cast<Int16>(100 * zoom));
    EXPECT_EQ(d.right, static_cast<Int16>(200 * zoom));
    EXPECT_EQ(d.bottom, static_cast<Int16>(200 * zoom));
    FixedRect back{};
    AV::DeviceRectToPage(view_, &d, &back);
    EXPECT_EQ(back.left, F(136));
    EXPECT_EQ(back.top, F(656));
    EXPECT_EQ(back.right, F(236));
    EXPECT_EQ(back.bottom, F(556));
  }
  const DeviceRect reversed{50, 60, 10, 20};
  FixedRect page{};
  AV::DeviceRectToPage(view_, &reversed, &page);
  EXPECT_LT(page.left, page.right);
  EXPECT_GT(page.top, page.bottom);
}

INSTANTIATE_TEST_SUITE_P(Zooms, RoundTripTest,
                         ::testing::Values(ZoomCase{0.5}, ZoomCase{1.0}, ZoomCase{2.0}),
                         [](const auto& info) {
                           return "Zoom" + std::to_string(static_cast<int>(info.param.zoom * 100));
                         });

// At zoom 1 in the default view a page point (x, y) is the device point
// (x - crop left, crop top - y); the page without a crop box uses its media box.
TEST_F(ViewTest, DefaultViewMapsPagePointsByTheCropBox) {
  const FixedPoint p{F(72), F(700)};
  Int16 x = 0, y = 0;
  AV::PagePointToDevice(view_, &p, &x, &y);
  EXPECT_EQ(x, 72 - 36);
  EXPECT_EQ(y, 756 - 700);
  AV::GoToPage(view_, 1);
  AV::PagePointToDevice(view_, &p, &x, &y);
  EXPECT_EQ(x, 72);
  EXPECT_EQ(y, 792 - 700);
}

// One rounding rule: the nearest pixel, halves toward the larger value,
// also for negative coordinates; far points clamp to the 16-bit range.
TEST(CoordinateRounding, HalvesGoUpAndFarPointsClamp) {
  const ViewGeometry g{0, F(100), F(1.0)};
  struct Case {
    double x, y;
    Int16 dx, dy;
  } cases[] = {
      {0.5, 99.5, 1, 1},     // both exact halves go up
      {0.49, 99.51, 0, 0},
      {-0.5, 100.5, 0, 0},   // -0.5 rounds up to 0
      {-0.51, 100.51, -1, -1},
      {1.5, 98.5, 2, 2},
      {30000.0, -30000.0, 30000, 30100},
  };
  for (const Case& c : cases) {
    Int16 x = 0, y = 0;
    viewer::PagePointToDevicePoint(g, FixedPoint{F(c.x), F(c.y)}, &x, &y);
    EXPECT_EQ(x, c.dx) << c.x;
    EXPECT_EQ(y, c.dy) << c.y;
  }
  const ViewGeometry zoomed{0, F(100), F(4.0)};
  Int16 x = 0, y = 0;
  viewer::PagePointToDevicePoint(zoomed, FixedPoint{F(10000), F(-10000)}, &x, &y);
  EXPECT_EQ(x, 32767);
  EXPECT_EQ(y, 32767);
  viewer::PagePointToDevicePoint(zoomed, FixedPoint{F(-10000), F(10000)}, &x, &y);
  EXPECT_EQ(x, -32768);
  EXPECT_EQ(y, -32768);
}

// PDF numbers become Fixed by one rule everywhere: the nearest value, halves
// away from zero, as the host's Fixed arithmetic rounds.
TEST(FixedFromPdfNumbers, HalfStepsRoundAwayFromZero) {
  const struct {
    const char* name;
    double value;
    Fixed fixed;
  } cases[] = {
      {"half step", 0.5 / 65536, 1},
      {"negative half step", -0.5 / 65536, -1},
      {"one and a half", 1.5 / 65536, 2},
      {"negative one and a half", -1.5 / 65536, -2},
      {"below a negative half", -32768.5 / 65536, -32769},
      {"less than half", -0.4 / 65536, 0},
      {"too large", 1e12, INT32_MAX},
      {"too small", -1e12, INT32_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(viewer::ToFixed(c.value), c.fixed);
  }
}

// The page box a plug-in reads and the view that maps it convert the crop
// box alike, also at a negative half step: a point half a pixel right of the
// box's left edge is exactly half a pixel from the view's origin, which the
// device rule rounds up.
TEST_F(ViewerTest, ThePageBoxAndTheViewAgreeOnANegativeHalfStep) {
  fixtures::DocSpec spec = fixtures::ManyPages(1);
  spec.pages[0].mediaBox = fixtures::Box{-1, 0, 612, 792};
  spec.tamper = [](QPDF& pdf) {
    // -32768.5 / 65536: half a Fixed step beyond -0.5.
    QPDFObjectHandle page = pdf.getAllPages()[0];
    page.replaceKey("/CropBox", QPDFObjectHandle::parse("[-0.50000762939453125 0 612 792]"));
  };
  const std::string path = SettingsFolder() + "/half.pdf";
  fixtures::WritePdf(spec, path);
  const ViewDoc doc = viewer::OpenDocument(path);
  FixedRect box{};
  viewer::impl::PDModel::GetPageBox(viewer::PageOf(viewer::ModelOf(doc), 0), &box);
  EXPECT_EQ(box.left, -32769);
  const FixedPoint p{box.left + 0x8000, box.top};
  Int16 x = -1, y = -1;
  AV::PagePointToDevice(AV::GetPageView(doc), &p, &x, &y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 0);
}

TEST_F(ViewTest, ZoomOutsideItsRangeIsRefused) {
  auto& v = viewer::ExpectPageView(view_);
  EXPECT_THROW(viewer::SetZoom(v, 0), viewer::HostError);
  EXPECT_THROW(viewer::SetZoom(v, -F(1)), viewer::HostError);
  EXPECT_THROW(viewer::SetZoom(v, F(100)), viewer::HostError);
  EXPECT_EQ(AV::GetPageViewZoom(view_), kFixedOne);
}

}  // namespace
}  // namespace ombra::test
