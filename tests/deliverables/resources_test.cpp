// Each deliverable's bitmaps and cursor, as the frame loads them from the
// library's resources.
#include <string>

#include "platform/resources.h"
#include "platform/types.h"
#include "tests/deliverables/deliverable_table.h"
#include "tests/support/viewer_test.h"
#include "viewer/ui/menus.h"
#include "viewer/ui/toolbar.h"

namespace ombra::test {
namespace {

// Runs each test once per entry of DeliverableCases(). ViewerTest supplies the viewer, plug-in
// loading and settings-file helpers used below.
class DeliverableResourceTest : public ViewerTest,
                                public ::testing::WithParamInterface<DeliverableCase> {};

// Checks one loaded bitmap. A failed ASSERT returns only from this helper, so the calling test
// goes on. The resource name must be "#" plus the decimal id, so id 5 expects "#5". Width and
// height must both equal size, so the bitmap is square.
void ExpectBitmap(HBITMAP bitmap, int id, int size, int bits) {
  platform::BitmapInfo info;
  ASSERT_TRUE(platform::GetBitmapInfo(bitmap, &info)) << "bitmap " << id << " not loaded";
  EXPECT_EQ(info.resourceName, "#" + std::to_string(id));
  EXPECT_EQ(info.width, size);
  EXPECT_EQ(info.height, size);
  EXPECT_EQ(info.bitsPerPixel, bits);
}

TEST_P(DeliverableResourceTest, ItemsAndButtonCarryTheirBitmaps) {
  const DeliverableCase& c = GetParam();
  // Writes button=1 into the deliverable's section before loading, so its toolbar button is
  // switched on and FindToolbarButton below can find it.
  WriteSettingsFile(SectionText(c.section, {{"button", "1"}}));
  ASSERT_EQ(LoadPlugIn(c.api).status, viewer::PlugInStatus::kLoaded);

  // The command item and the Preferences item carry the same menu bitmap. SCOPED_TRACE names the
  // path that failed.
  for (const std::string& path : {c.CommandPath(), c.PrefsPath()}) {
    SCOPED_TRACE(path);
    MenuItem item = viewer::FindMenuItemByPath(path);
    ASSERT_NE(item, nullptr);
    ExpectBitmap(item->bitmap, c.menuBitmapId, c.menuBitmapSize, c.menuBitmapBits);
  }
  ToolButton button = viewer::FindToolbarButton(c.ButtonName());
  ASSERT_NE(button, nullptr);
  // Button bitmaps are always expected at 4 bits per pixel, whatever the case's menu bitmap depth.
  ExpectBitmap(viewer::CheckedToolButton(button, "test").bitmap, c.buttonBitmapId,
               c.buttonBitmapSize, 4);
  // The About item has no picture.
  MenuItem about = viewer::FindMenuItemByPath(c.AboutPath());
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->bitmap, nullptr);
}

TEST_P(DeliverableResourceTest, LibraryHoldsItsLogoAndToolCursor) {
  const DeliverableCase& c = GetParam();
  const viewer::PlugInInfo loaded = LoadPlugIn(c.api);
  ASSERT_EQ(loaded.status, viewer::PlugInStatus::kLoaded);

  platform::BitmapInfo logo;
  // Every deliverable library must hold this named logo at the same size and depth. The cursor
  // below differs from case to case.
  ASSERT_TRUE(platform::GetBitmapInfo(LoadBitmap(loaded.instance, "MYBMPU"), &logo));
  EXPECT_EQ(logo.width, 100);
  EXPECT_EQ(logo.height, 41);
  EXPECT_EQ(logo.bitsPerPixel, 8);

  // Cursor 103 must exist exactly when the case sets toolCursor. Its size and hotspot are checked
  // only when it was found.
  HCURSOR cursor = LoadCursor(loaded.instance, MAKEINTRESOURCE(103));
  EXPECT_EQ(cursor != nullptr, c.toolCursor);
  if (cursor != nullptr) {
    platform::CursorInfo info;
    ASSERT_TRUE(platform::GetCursorInfo(cursor, &info));
    EXPECT_EQ(info.width, 32);
    EXPECT_EQ(info.height, 32);
    EXPECT_EQ(info.hotspotX, 15);
    EXPECT_EQ(info.hotspotY, 15);
  }
}

// DeliverableCaseName gives each instance its readable test name.
INSTANTIATE_TEST_SUITE_P(Each, DeliverableResourceTest, ::testing::ValuesIn(DeliverableCases()),
                         DeliverableCaseName);

}  // namespace
}  // namespace ombra::test
