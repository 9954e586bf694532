// The shared annotation helpers against the viewer's own tables, on a real
// annotation and page view: what the helpers rely on of the host holds.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "frame/annot/annot_dict.h"
#include "frame/annot/annot_selection.h"
#include "frame/annot/annot_stamp.h"
#include "frame/annot/selection_handle.h"
#include "tests/tools/stamp_moment.h"
#include "tests/support/viewer_test.h"
#include "tests/tools/word_grid_pdf.h"
#include "viewer/core/atoms.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/tables.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_views.h"
#include "viewer/view/selections.h"

namespace ombra {
// The helpers call the host through the tables a plug-in binds; here the
// test binds the viewer's tables itself.
HostTable gBoundTables[kTableCount] = {};
}  // namespace ombra

namespace ombra::test {
namespace {

namespace vw = ombra::viewer;

class AnnotHelpersViewerTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    // Each of the kTableCount slots gets the viewer's procedures for that table, so the helpers
    // reach the real viewer.
    for (int t = 0; t < kTableCount; ++t) {
      gBoundTables[t] = vw::TableProcs(static_cast<TableId>(t)).data();
    }
    const std::string path = SettingsFolder() + "/grid.pdf";
    WriteWordGridPdf(path);
    doc_ = vw::OpenDocument(path);
    view_ = vw::HandleOf(vw::PageViewFor(doc_));
    // annot_ is annotation 0 on page 0 of the word-grid document written just above.
    annot_ = vw::impl::PDModel::GetAnnot(vw::PageOf(vw::ModelOf(doc_), 0), 0);
  }
  void TearDown() override {
    frame::SetStampClock(nullptr);
    // Clearing every slot means no later test finds this viewer's tables still bound.
    for (auto& table : gBoundTables) table = nullptr;
    ViewerTest::TearDown();
  }

  ViewDoc doc_ = nullptr;
  PageView view_ = nullptr;
  Annot annot_{};
};

TEST_F(AnnotHelpersViewerTest, SelectedOnlyAsTheAnnotationSelection) {
  EXPECT_EQ(frame::IsAnnotSelected(view_, annot_), 0);
  // The selection data is a block from the viewer's own allocator, holding a copy of annot_.
  auto* block = static_cast<Annot*>(vw::impl::AcroSupport::AllocMemory(sizeof(Annot)));
  *block = annot_;
  vw::SelectData(doc_, vw::AtomOf("Annotation"), block);
  EXPECT_EQ(frame::IsAnnotSelected(view_, annot_), 1);
  // The rectangle covers a whole 612 by 792 point page (left, top, right, bottom), so the text
  // selection replaces the annotation selection.
  FixedRect all{0, 792 * kFixedOne, 612 * kFixedOne, 0};
  vw::SelectData(doc_, vw::AtomOf("Text"),
                 vw::impl::PDModel::NewTextSelectionFromRect(vw::ModelOf(doc_), 0, &all));
  EXPECT_EQ(frame::IsAnnotSelected(view_, annot_), 0);
}

TEST_F(AnnotHelpersViewerTest, DictionaryValuesReadAndWritten) {
  Int32 length = 0;
  const CosObj title = frame::GetAnnotDictValue(annot_, "T");
  ASSERT_EQ(vw::impl::Cos::GetObjectType(title), kCosString);
  // The fixture annotation's "T" entry is the 7-byte string "Fixture".
  EXPECT_EQ(std::string(vw::impl::Cos::GetStringValue(title, &length), 7), "Fixture");
  EXPECT_EQ(vw::impl::Cos::GetObjectType(frame::GetAnnotDictValue(annot_, "Absent")), kCosNull);

  CosDoc cos = vw::impl::PDModel::GetCosDoc(vw::ModelOf(doc_));
  // A fixed value of 3 is written under the key "Ombra" and must read back unchanged.
  frame::PutAnnotDictValue(annot_, "Ombra", vw::impl::Cos::NewFixed(cos, 0, 3 * kFixedOne));
  EXPECT_EQ(vw::impl::Cos::GetFixedValue(frame::GetAnnotDictValue(annot_, "Ombra")),
            3 * kFixedOne);
}

TEST_F(AnnotHelpersViewerTest, HandleFilledBlackAndColourKept) {
  vw::PageViewObject& view = vw::PageViewFor(doc_);
  const Color red{kColorSpaceRGB, {kFixedOne, 0, 0, 0}};
  vw::impl::AcroView::SetPageViewColor(view_, &red);
  // Taking the log once empties it, so only the handle's fill is counted below.
  vw::TakeDrawingLog(view);
  const DeviceRect handle{100, 100, 103, 103};
  frame::FillHandleBlack(view_, &handle);
  const auto log = vw::TakeDrawingLog(view);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].kind, vw::DrawEntry::Kind::kFill);
  EXPECT_EQ(log[0].color.value[0], 0);
  // The fill was black, yet the view keeps the red set before it.
  EXPECT_EQ(view.color.value[0], kFixedOne);

  frame::InvalidateHandle(view_, &handle);
  ASSERT_EQ(view.pending.size(), 1u);
  EXPECT_EQ(view.pending[0].right, 103);
}

TEST_F(AnnotHelpersViewerTest, StampWritesTitleAndDate) {
  frame::SetStampClock(&StampMoment);
  frame::StampAnnotation(annot_, "Reviewer");
  char title[64] = {};
  // The title comes back with its length, 8, through the viewer's own reader.
  EXPECT_EQ(vw::impl::PDModel::GetAnnotTitle(annot_, title, sizeof title), 8);
  EXPECT_STREQ(title, "Reviewer");
  DateRecord date{};
  ASSERT_TRUE(vw::impl::PDModel::GetAnnotDate(annot_, &date));
  EXPECT_EQ(date.year, 101);
  EXPECT_EQ(date.month, 3);
  EXPECT_EQ(date.day, 5);
  EXPECT_EQ(date.hour, 14);
  EXPECT_EQ(date.minute, 7);
  EXPECT_EQ(date.second, 9);
}

}  // namespace
}  // namespace ombra::test
