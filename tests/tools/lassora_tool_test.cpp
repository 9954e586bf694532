// lassora32 through the real plug-in in the viewer: drags of the rectangle
// tool over a page whose words lie at known places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/viewer_test.h"
#include "tests/tools/word_grid_pdf.h"
#include "viewer/core/atoms.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"
#include "viewer/view/input.h"
#include "viewer/view/page_views.h"
#include "viewer/view/selections.h"
#include "viewer/view/text_selections.h"

namespace ombra::test {
namespace {

namespace vw = ombra::viewer;

// Word w of the grid is column w % 12 of line w / 12.
constexpr int W(int line, int column) { return line * kGridColumns + column; }

// Runs the real lassora32 plug-in in the viewer over a generated grid page, with the tool chosen
// from its menu item before each test.
class LassoraToolTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    const std::string path = SettingsFolder() + "/grid.pdf";
    WriteWordGridPdf(path);
    ASSERT_EQ(LoadPlugIn("lassora32").status, vw::PlugInStatus::kLoaded);
    doc_ = vw::OpenDocument(path);
    view_ = vw::HandleOf(vw::PageViewFor(doc_));
    // The menu item must succeed before any gesture, since DragBox counts a press as handled only
    // when the tool takes it.
    ASSERT_TRUE(RunMenuItem("Extensions/Ombra/Lassora"));
  }

  // Drags over words first to last of one line with the modifier value
  // held; answers whether the tool took the press.
  bool Drag(int first, int last, Int32 modifiers) {
    // The box comes from the grid's geometry for those words, so the drag covers exactly them.
    return DragBox(GridWordsBox(first, last), modifiers);
  }
  bool DragBox(const DeviceBox& box, Int32 modifiers) {
    // Modifiers are held only for this gesture and reset afterwards, so the next gesture or step
    // starts with none held.
    vw::SetModifierKeys(modifiers);
    // The gesture is a press at the box's top-left and a release at its bottom-right.
    const auto result =
        vw::RunGesture(view_, {{static_cast<Int16>(box.left), static_cast<Int16>(box.top)},
                               {static_cast<Int16>(box.right), static_cast<Int16>(box.bottom)}});
    vw::SetModifierKeys(0);
    // False means some other taker had the press, as with a press that starts on the annotation.
    return result.taker == vw::PressResult::Taker::kTool;
  }

  // The current selection: "none", "Annotation", or the text selection's
  // page (1-based) and ranges, e.g. "p1 {0,5}{10,13}".
  std::string Selection() {
    const vw::SelectionSlot slot = vw::CurrentSelection(doc_);
    if (slot.type == kNullAtom) return "none";
    const std::string type = vw::AtomText(slot.type);
    if (type != "Text") return type;
    const auto& text = vw::ExpectTextSelection(static_cast<TextSelection>(slot.data));
    // The viewer's page numbers are 0-based and the text adds one, so page index 1 shows as p2.
    std::string shown = "p" + std::to_string(text.pageNumber + 1) + " ";
    for (const TextRange& r : text.ranges) {
      shown += "{" + std::to_string(r.first) + "," + std::to_string(r.end) + "}";
    }
    return shown;
  }

  void SelectTheAnnotation() {
    Page page = vw::PageOf(vw::ModelOf(doc_), 0);
    // The annotation is placed in a block from the host allocator and made the document's
    // "Annotation" selection, which is the non-text case the tool must replace.
    auto* block = static_cast<Annot*>(vw::impl::AcroSupport::AllocMemory(sizeof(Annot)));
    *block = vw::impl::PDModel::GetAnnot(page, 0);
    vw::SelectData(doc_, vw::AtomOf("Annotation"), block);
  }

  ViewDoc doc_ = nullptr;
  PageView view_ = nullptr;
};

TEST_F(LassoraToolTest, ReplaceSelectsExactlyTheWordsOfTheShownPage) {
  vw::TurnToPage(vw::PageViewFor(doc_), 1);
  ASSERT_TRUE(Drag(W(0, 4), W(0, 6), 0));
  EXPECT_EQ(Selection(), "p2 {4,7}");
  const auto& text = vw::ExpectTextSelection(
      static_cast<TextSelection>(vw::CurrentSelection(doc_).data));
  EXPECT_EQ(vw::SelectedWordTexts(text), (std::vector<std::string>{"a04", "a05", "a06"}));
}

// A drag the tool takes and a press it leaves to the annotation must both end with the view's
// colour still blue.
TEST_F(LassoraToolTest, ViewKeepsItsDrawingColour) {
  const Color blue{kColorSpaceRGB, {0, 0, kFixedOne, 0}};
  vw::impl::AcroView::SetPageViewColor(view_, &blue);
  ASSERT_TRUE(Drag(W(0, 4), W(0, 6), 0));
  EXPECT_EQ(vw::PageViewFor(doc_).color.value[2], kFixedOne);
  EXPECT_FALSE(DragBox({kGridAnnotDeviceX, kGridAnnotDeviceY, 10, 10}, 0));
  EXPECT_EQ(vw::PageViewFor(doc_).color.value[2], kFixedOne);
}

// Modifier 1 adds, 2 and 10 remove, and 3 and 9 replace. For example, adding W(1,0), which is word
// 12, to {10,12} touches its end and merges into {10,13}; removing 3..5 from {0,10} splits it into
// {0,3}{6,10}.
TEST_F(LassoraToolTest, ModifiersCombineWithTheCurrentTextSelection) {
  struct Step {
    int first;
    int last;
    Int32 modifiers;
    const char* after;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"add apart", {{W(0, 0), W(0, 4), 0, "p1 {0,5}"}, {W(0, 10), W(0, 11), 1, "p1 {0,5}{10,12}"}}},
      {"add apart to line two",
       {{W(0, 0), W(0, 4), 0, "p1 {0,5}"}, {W(0, 10), W(0, 11), 1, "p1 {0,5}{10,12}"},
        {W(1, 0), W(1, 0), 1, "p1 {0,5}{10,13}"}}},
      {"add overlapping", {{W(0, 0), W(0, 4), 0, "p1 {0,5}"}, {W(0, 3), W(0, 7), 1, "p1 {0,8}"}}},
      {"remove with 2",
       {{W(0, 0), W(0, 9), 0, "p1 {0,10}"}, {W(0, 3), W(0, 5), 2, "p1 {0,3}{6,10}"}}},
      {"remove with 10",
       {{W(0, 0), W(0, 9), 0, "p1 {0,10}"}, {W(0, 3), W(0, 5), 10, "p1 {0,3}{6,10}"}}},
      {"remove everything clears",
       {{W(0, 2), W(0, 4), 0, "p1 {2,5}"}, {W(0, 0), W(0, 11), 2, "none"}}},
      {"modifier 3 replaces", {{W(0, 0), W(0, 4), 0, "p1 {0,5}"}, {W(0, 8), W(0, 9), 3, "p1 {8,10}"}}},
      {"modifier 9 replaces", {{W(0, 0), W(0, 4), 0, "p1 {0,5}"}, {W(0, 8), W(0, 9), 9, "p1 {8,10}"}}},
      {"last word of the page ends at n",
       {{W(3, 9), W(3, 11), 0, "p1 {45,48}"}, {W(3, 0), W(3, 0), 1, "p1 {36,37}{45,48}"}}},
  };
  // W(3,9)..W(3,11) are words 45..47, so the last case's range ends at 48.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vw::ClearCurrentSelection(doc_);
    for (const Step& s : c.steps) {
      EXPECT_TRUE(Drag(s.first, s.last, s.modifiers));
      EXPECT_EQ(Selection(), s.after);
    }
  }
  // The selection is cleared first so that what it holds does not count, and the host balance must
  // then be empty.
  vw::ClearCurrentSelection(doc_);
  EXPECT_EQ(CurrentHostBalance(), HostBalance{});
}

// W(1,2) and W(1,3) are words 14 and 15. With an annotation or nothing selected, the add and
// remove modifiers fall back to replacing, giving {14,16}.
TEST_F(LassoraToolTest, AddOrRemoveWithoutTextSelectionReplaces) {
  struct Case {
    const char* name;
    bool annotationSelected;
    Int32 modifiers;
  } cases[] = {
      {"annotation, add", true, 1},
      {"annotation, remove", true, 2},
      {"nothing, add", false, 1},
      {"nothing, remove", false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vw::ClearCurrentSelection(doc_);
    if (c.annotationSelected) SelectTheAnnotation();
    EXPECT_TRUE(Drag(W(1, 2), W(1, 3), c.modifiers));
    EXPECT_EQ(Selection(), "p1 {14,16}");
  }
}

TEST_F(LassoraToolTest, TextSelectionOnAnotherPageIsReplaced) {
  // A text selection on page 1, then the view turned to page 2 (the same
  // words): adding must not mix page 1's word indices into page 2.
  ASSERT_TRUE(Drag(W(0, 0), W(0, 4), 0));
  ASSERT_EQ(Selection(), "p1 {0,5}");
  vw::TurnToPage(vw::PageViewFor(doc_), 1);
  EXPECT_TRUE(Drag(W(0, 8), W(0, 9), 1));
  EXPECT_EQ(Selection(), "p2 {8,10}");
}

TEST_F(LassoraToolTest, RectangleOverNoWordsClears) {
  ASSERT_TRUE(Drag(W(0, 0), W(0, 4), 0));
  const DeviceBox empty{kGridEmptyDeviceX - 5, kGridEmptyDeviceY - 5, kGridEmptyDeviceX + 5,
                        kGridEmptyDeviceY + 5};
  // A box over an empty part of the page is still taken by the tool, and selecting no words leaves
  // no selection.
  EXPECT_TRUE(DragBox(empty, 0));
  EXPECT_EQ(Selection(), "none");
}

TEST_F(LassoraToolTest, PressOnAnAnnotationIsLeftToIt) {
  ASSERT_TRUE(Drag(W(0, 0), W(0, 4), 0));
  const DeviceBox fromAnnot{kGridAnnotDeviceX, kGridAnnotDeviceY, 10, 10};
  // The press starts on the annotation, so the tool does not take it and the text selection stays.
  EXPECT_FALSE(DragBox(fromAnnot, 0));
  EXPECT_EQ(Selection(), "p1 {0,5}");
}

}  // namespace
}  // namespace ombra::test
