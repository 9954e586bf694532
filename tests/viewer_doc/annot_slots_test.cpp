// A page's annotation list is read from /Annots once and kept: a pass over
// the page, insertions and removals do not read it again, and a change of
// /Annots through Cos is seen at once.
#include <functional>
#include <string>
#include <vector>

#include "tests/viewer_doc/doc_test.h"
#include "viewer/doc/document.h"
#include "viewer/doc/documents.h"

namespace ombra::test {
namespace {

using fixtures::AnnotSpec;

class AnnotSlotsTest : public DocTest {
 protected:
  // Page 1 of two: notes "A" to "E"; /Annots also holds a null and a number
  // between them (skipped, but they keep their places in the array).
  Page PageWithNotes() {
    fixtures::DocSpec spec = fixtures::ManyPages(2);
    for (const char* title : {"A", "B", "C", "D", "E"}) {
      AnnotSpec note;
      note.title = title;
      note.date = "D:20010305140709";
      spec.pages[1].annots.push_back(note);
    }
    spec.tamper = [](QPDF& pdf) {
      QPDFObjectHandle page = pdf.getAllPages()[1];
      QPDFObjectHandle annots = page.getKey("/Annots");
      annots.insertItem(1, QPDFObjectHandle::newNull());
      annots.insertItem(4, QPDFObjectHandle::newInteger(7));
    };
    doc_ = OpenSpec(spec);
    return PDModel::AcquirePage(doc_, 1);
  }
  static std::string Titles(Page page) {
    std::string titles;
    for (Int32 i = 0; i < PDModel::GetAnnotCount(page); ++i) {
      const Annot annot = PDModel::GetAnnot(page, i);
      char title[16];
      PDModel::GetAnnotTitle(annot, title, sizeof title);
      titles += title[0] != '\0' ? title : "?";
      EXPECT_EQ(PDModel::GetAnnotIndex(page, annot), i) << title;
    }
    return titles;
  }
  static int Reads(Page page) { return viewer::PageOfHandle(page).annots.reads; }
  // The page's /Annots array through Cos, and its length.
  static CosObj AnnotsArray(Page page) {
    const CosObj pageDict = Cos::GetDictValue(PDModel::GetAnnotDict(PDModel::GetAnnot(page, 0)), A("P"));
    return Cos::GetDictValue(pageDict, A("Annots"));
  }
  Doc doc_ = nullptr;
};

TEST_F(AnnotSlotsTest, InsertionsAndRemovalsKeepTheListWithoutReadingItAgain) {
  const Page page = PageWithNotes();
  EXPECT_EQ(Titles(page), "ABCDE");
  const FixedRect rect = Rect(10, 30, 20, 10);
  struct Step {
    const char* name;
    std::function<void()> act;
    const char* titles;
    Int32 arrayLength;
  };
  auto add = [&](Int32 index, const char* title) {
    const Annot annot = PDModel::AddNewAnnot(page, index, A("Text"), &rect);
    PDModel::SetAnnotTitle(annot, title, 1);
  };
  const Step steps[] = {
      {"append", [&] { add(-2, "F"); }, "ABCDEF", 8},
      {"front", [&] { add(-1, "G"); }, "GABCDEF", 9},
      {"after B", [&] { add(2, "H"); }, "GABHCDEF", 10},
      {"remove A", [&] { PDModel::RemoveAnnot(page, 1); }, "GBHCDEF", 9},
      {"remove the last", [&] { PDModel::RemoveAnnot(page, 6); }, "GBHCDE", 8},
      {"remove the front", [&] { PDModel::RemoveAnnot(page, 0); }, "BHCDE", 7},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(Titles(page), step.titles);
    EXPECT_EQ(Cos::GetArrayLength(AnnotsArray(page)), step.arrayLength);
  }
  EXPECT_EQ(Reads(page), 1);

  // What was kept is what the file says.
  PDModel::ReleasePage(page);
  const Doc reopened = SaveAndReopen();
  const Page again = PDModel::AcquirePage(reopened, 1);
  EXPECT_EQ(Titles(again), "BHCDE");
  PDModel::ReleasePage(again);
}

// Opening looks for undated annotations (notification 39) only when a
// handler listens: otherwise no page's list is read at open.
TEST_F(AnnotSlotsTest, OpeningReadsTheListsOnlyForAHandlerOfUndatedAnnotations) {
  fixtures::DocSpec spec = fixtures::ManyPages(2);
  AnnotSpec undated;
  undated.title = "U";
  spec.pages[1].annots = {undated};
  struct Case {
    const char* name;
    bool listening;
    int reads;
    std::vector<std::string> notified;
  };
  const Case cases[] = {{"nobody listens", false, 0, {}}, {"a handler listens", true, 1, {"39 U"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    viewer::CloseAllDocuments();
    Notified().clear();
    if (c.listening) RecordNotifications();
    const Doc doc = OpenSpec(spec);
    EXPECT_EQ(Reads(PDModel::AcquirePage(doc, 1)), c.reads);
    std::vector<std::string> undatedOnes;
    for (const std::string& n : Notified()) {
      if (n.rfind("39 ", 0) == 0) undatedOnes.push_back(n);
    }
    EXPECT_EQ(undatedOnes, c.notified);
  }
}

TEST_F(AnnotSlotsTest, ChangesThroughCosAreSeenAtOnce) {
  const Page page = PageWithNotes();
  EXPECT_EQ(Titles(page), "ABCDE");
  const CosObj annots = AnnotsArray(page);
  const CosDoc cos = PDModel::GetCosDoc(doc_);

  // A is replaced by a number: skipped from now on.
  Cos::PutArrayElement(annots, 0, Cos::NewFixed(cos, 0, F(1)));
  EXPECT_EQ(Titles(page), "BCDE");
  // The null before B becomes E's dictionary: E is listed twice.
  const Annot e = PDModel::GetAnnot(page, 3);
  Cos::PutArrayElement(annots, 1, PDModel::GetAnnotDict(e));
  EXPECT_EQ(PDModel::GetAnnotCount(page), 5);
  EXPECT_EQ(PDModel::GetAnnotIndex(page, e), 0);
  // A new, empty /Annots.
  const CosObj pageDict = Cos::GetDictValue(PDModel::GetAnnotDict(e), A("P"));
  Cos::PutDictValue(pageDict, A("Annots"), Cos::NewArray(cos, 0, 0));
  EXPECT_EQ(PDModel::GetAnnotCount(page), 0);
  const FixedRect rect = Rect(10, 30, 20, 10);
  PDModel::SetAnnotTitle(PDModel::AddNewAnnot(page, -2, A("Text"), &rect), "N", 1);
  EXPECT_EQ(Titles(page), "N");
  PDModel::ReleasePage(page);
}

}  // namespace
}  // namespace ombra::test
