// The current selection: what the viewer takes over and frees, the
// notifications 9 and 10, ShowSelection, and the annotation handler's
// selected and deselected procedures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/viewer_view/view_test_fixture.h"
#include "viewer/core/atoms.h"
#include "viewer/core/host_error.h"
#include "viewer/core/host_memory.h"
#include "viewer/view/handles.h"

namespace ombra::test {
namespace {

namespace PD = viewer::impl::PDModel;
namespace AV = viewer::impl::AcroView;
namespace AS = viewer::impl::AcroSupport;
using viewer::HostError;

// Each notification appends a line here, in the order raised. SetUp empties it, so each test sees
// only its own events.
std::vector<std::string> gEvents;

void OnCleared(ViewDoc, void*) { gEvents.push_back("cleared"); }
// Records the type atom's text and whether data came with it, so the tests can tell handed-over
// data from none.
void OnMade(ViewDoc, Atom type, void* data, void*) {
  gEvents.push_back(std::string("made ") + viewer::AtomText(type) +
                    (data != nullptr ? " with data" : " without data"));
}

class SelectionTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    gEvents.clear();
    text_ = viewer::AtomOf("Text");
    annotation_ = viewer::AtomOf("Annotation");
    // Both registrations use the test extension, so every selection made or cleared by any test
    // here is logged.
    AV::RegisterNotification(kNotifySelectionCleared, kTestExtension, MakeCallback(&OnCleared), nullptr);
    AV::RegisterNotification(kNotifySelectionMade, kTestExtension, MakeCallback(&OnMade), nullptr);
  }

  // Copies the annotation handle into a block from AllocMemory. A selection of type Annotation
  // takes over and frees such a block, while a pointer to a stack variable is refused.
  void* AnnotBlock(Int32 page, Int32 index) {
    const Annot annot = PD::GetAnnot(viewer::PageOf(model_, page), index);
    void* block = AS::AllocMemory(sizeof annot);
    std::memcpy(block, &annot, sizeof annot);
    return block;
  }

  TextSelection WordsOfPage(Int32 page) {
    // The rectangle covers a whole 612 by 792 page, with top 792 above bottom 0, so the selection
    // holds all the page's words.
    const FixedRect all{F(0), F(792), F(612), F(0)};
    return PD::NewTextSelectionFromRect(model_, page, &all);
  }

  Atom text_ = kNullAtom;
  Atom annotation_ = kNullAtom;
};

// SetSelection raises 10 with the type atom, ClearSelection raises 9 when it
// cleared something; the data is the viewer's from SetSelection on, and it is
// freed when replaced or cleared.
TEST_F(SelectionTest, TheViewerOwnsAndFreesWhatItIsGiven) {
  // This is the baseline of live blocks, so any block the viewer fails to free shows up as a
  // difference.
  const std::size_t before = viewer::OutstandingBlockCount();
  EXPECT_EQ(AV::GetSelectionType(doc_), kNullAtom);
  EXPECT_EQ(AV::GetSelection(doc_), nullptr);

  void* block = AnnotBlock(0, 0);
  AV::SetSelection(doc_, annotation_, block, 1);
  EXPECT_EQ(AV::GetSelectionType(doc_), annotation_);
  EXPECT_EQ(AV::GetSelection(doc_), block);

  TextSelection words = WordsOfPage(0);
  AV::SetSelection(doc_, text_, words, 1);
  // Replacing the annotation selection freed its block, which brings the count back to the
  // baseline.
  EXPECT_EQ(viewer::OutstandingBlockCount(), before) << "the annotation block was freed";
  EXPECT_EQ(AV::GetSelection(doc_), words);
  EXPECT_THROW(PD::DestroyTextSelection(words), HostError) << "it belongs to the viewer now";

  TextSelection other = WordsOfPage(1);
  AV::SetSelection(doc_, text_, other, 1);
  EXPECT_FALSE(viewer::IsViewHandle(words, viewer::ViewHandleKind::kTextSelection))
      << "the replaced text selection was destroyed";

  // Passing the data that is already selected keeps it rather than destroying it. "made" is still
  // raised, which is why the expected events list three "made Text".
  AV::SetSelection(doc_, text_, other, 1);  // the same data again: kept
  EXPECT_TRUE(viewer::IsViewHandle(other, viewer::ViewHandleKind::kTextSelection));

  AV::ClearSelection(doc_, 1);
  EXPECT_FALSE(viewer::IsViewHandle(other, viewer::ViewHandleKind::kTextSelection));
  // Events expected so far: four "made" (Annotation, then Text three times) and one "cleared",
  // because this second clear finds nothing to clear.
  AV::ClearSelection(doc_, 1);  // nothing to clear: no notification
  EXPECT_EQ(AV::GetSelectionType(doc_), kNullAtom);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"made Annotation with data", "made Text with data",
                                              "made Text with data", "made Text with data",
                                              "cleared"}));
}

TEST_F(SelectionTest, RefusedSelectionsTakeNothingOver) {
  const std::size_t before = viewer::OutstandingBlockCount();
  Annot onStack = PD::GetAnnot(viewer::PageOf(model_, 0), 0);
  // Four refusals follow: a stack address as an annotation block, null text, a stack address as a
  // text selection, and an unknown type atom. None of them changes the selection or raises a
  // notification.
  EXPECT_THROW(AV::SetSelection(doc_, annotation_, &onStack, 1), HostError);
  EXPECT_THROW(AV::SetSelection(doc_, text_, nullptr, 1), HostError);
  EXPECT_THROW(AV::SetSelection(doc_, text_, &onStack, 1), HostError) << "not a text selection";
  void* block = AnnotBlock(0, 0);
  EXPECT_THROW(AV::SetSelection(doc_, viewer::AtomOf("Thumbnail"), block, 1), HostError);
  EXPECT_EQ(AV::GetSelectionType(doc_), kNullAtom);
  EXPECT_TRUE(gEvents.empty());
  // The refused block was never taken over, so the test frees it itself.
  AS::FreeMemory(block);
  EXPECT_EQ(viewer::OutstandingBlockCount(), before);
}

// A document that closes frees its selection, without notifications.
TEST_F(SelectionTest, ClosingTheDocumentFreesItsSelection) {
  const std::size_t before = viewer::OutstandingBlockCount();
  AV::SetSelection(doc_, annotation_, AnnotBlock(0, 1), 1);
  // The events from SetSelection are dropped so that only what closing the document raises would
  // remain.
  gEvents.clear();
  viewer::CloseDocument(doc_);
  EXPECT_EQ(viewer::OutstandingBlockCount(), before);
  EXPECT_TRUE(gEvents.empty());
}

// ShowSelection goes to the selection's page.
TEST_F(SelectionTest, ShowSelectionGoesToTheSelectionsPage) {
  AV::SetSelection(doc_, text_, WordsOfPage(1), 1);
  AV::ShowSelection(doc_);
  EXPECT_EQ(AV::GetPageViewPageNumber(view_), 1);
  AV::SetSelection(doc_, annotation_, AnnotBlock(0, 1), 1);
  AV::ShowSelection(doc_);
  // Annotation 1 belongs to page index 0, so the view moves back from page 1.
  EXPECT_EQ(AV::GetPageViewPageNumber(view_), 0);
  AV::ClearSelection(doc_, 1);
  AV::GoToPage(view_, 2);
  AV::ShowSelection(doc_);
  EXPECT_EQ(AV::GetPageViewPageNumber(view_), 2) << "no selection: the view stays";
}

// The handler of an annotation's subtype hears when it joins and leaves the
// selection.
std::vector<std::string> gHandlerCalls;
void SquareSelected(AnnotHandlerRecord*, Annot, PageView) { gHandlerCalls.push_back("selected"); }
void SquareDeselected(AnnotHandlerRecord*, Annot, PageView) { gHandlerCalls.push_back("deselected"); }

TEST_F(SelectionTest, AnnotationHandlersHearSelectionChanges) {
  gHandlerCalls.clear();
  // Static so the registered record outlives this function. It is reset each run so no fields from
  // an earlier run remain.
  static AnnotHandlerRecord handler{};
  handler = AnnotHandlerRecord{};
  handler.size = sizeof handler;
  handler.getType = MakeCallback(&SquareType);
  handler.notifySelected = MakeCallback(&SquareSelected);
  handler.notifyDeselected = MakeCallback(&SquareDeselected);
  AV::RegisterAnnotHandler(&handler);
  AV::SetSelection(doc_, annotation_, AnnotBlock(0, 0), 1);
  AV::SetSelection(doc_, annotation_, AnnotBlock(0, 1), 1);
  AV::SetSelection(doc_, text_, WordsOfPage(0), 1);
  AV::SetSelection(doc_, annotation_, AnnotBlock(0, 2), 1);  // a Popup: no handler
  AV::ClearSelection(doc_, 1);
  // Trace of the expected calls: annot 0 is selected; annot 1 replaces it, giving "deselected"
  // then "selected"; the text selection deselects annot 1; the popup has no handler, so selecting
  // it and clearing it add nothing.
  EXPECT_EQ(gHandlerCalls, (std::vector<std::string>{"selected", "deselected", "selected",
                                                     "deselected"}));
}

}  // namespace
}  // namespace ombra::test
