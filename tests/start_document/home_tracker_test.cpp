// hearthway32's tracker through the real plug-ins: which document it
// remembers after sequences of events, the host paths it holds, the return,
// and the settings written at quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/start_document/marked_pdf.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/atoms.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/paths.h"
#include "viewer/doc/documents.h"

namespace ombra::test {
namespace {

namespace vw = ombra::viewer;

// Menu path of the return command; while it is enabled, running it brings the remembered document
// to the front.
constexpr char kReturnItem[] = "Extensions/Ombra/Hearthway";
// Menu path of the mark command that Mark runs on the front document.
constexpr char kMarkItem[] = "Extensions/Ombra/Hearthset";

class HomeTrackerTest : public ViewerTest {
 public:  // the steps of the sequences act on the fixture
  // Both plug-ins are loaded before the documents are written. Each run of SetUp writes the five
  // files again, because the previous TearDown deleted the settings folder.
  void SetUp() override {
    ViewerTest::SetUp();
    LoadPlugIns({"hearthset32", "hearthway32"});
    // a, b: marked; c: unmarked; two: two marks on page 1; five: page 5
    // holds an annotation whose subtype contains the mark's name.
    WriteMarkedPdf(Path("a"), {{{"Text", ""}, {"Hearthway", ""}}});
    WriteMarkedPdf(Path("b"), {{{"Hearthway", ""}}});
    WriteMarkedPdf(Path("c"), {{{"Text", ""}}});
    WriteMarkedPdf(Path("two"), {{{"Hearthway", ""}, {"Hearthway", ""}}});
    // The four empty lists put the annotation on page 5, and WriteMarkedPdf makes exactly five
    // pages here.
    WriteMarkedPdf(Path("five"), {{}, {}, {}, {}, {{"MyHearthwayNote", ""}}});
  }

  // Documents live in the per-test settings folder; for example, Path("a") is SETTINGS/a.pdf.
  std::string Path(const std::string& name) { return SettingsFolder() + "/" + name + ".pdf"; }

  ViewDoc Open(const std::string& name) { return vw::OpenDocument(Path(name)); }

  // Matches the titles of open documents against "name.pdf". On no match, it records a failure and
  // returns nullptr.
  ViewDoc Find(const std::string& name) {
    for (ViewDoc doc : vw::OpenDocuments()) {
      if (vw::DocTitle(doc) == name + ".pdf") return doc;
    }
    ADD_FAILURE() << name << " is not open";
    return nullptr;
  }

  Page FirstPage(const std::string& name) { return vw::PageOf(vw::ModelOf(Find(name)), 0); }

  // Answers the question of the mark command on the front document.
  void Mark(const std::string& name) {
    // The front document is set first because the mark command acts on it. The OK answer is queued
    // before the menu command so that the question is answered.
    vw::SetFrontDocument(Find(name));
    RunSession("answer press OK\nmenu " + std::string(kMarkItem) + "\n");
  }

  // The name of the remembered document, found as a user finds it: the
  // return command is disabled ("") or brings it to the front.
  std::string Remembered() {
    // This is not a passive query: running the return item changes the front document and, as
    // AClosedDocumentIsOpenedAgain shows, opens a closed document again.
    if (!MenuItemEnabled(kReturnItem)) return "";
    std::string why;
    if (!RunMenuItem(kReturnItem, &why)) return "(failed: " + why + ")";
    const ViewDoc front = vw::FrontDocument();
    return front != nullptr ? vw::DocTitle(front) : "(no front document)";
  }
};

struct Step {
  const char* what;
  std::function<void(HomeTrackerTest&)> act;
  // The file name expected from Remembered after act has run; "" means the return command is
  // disabled.
  const char* remembered;  // file name, "" for nothing
};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

TEST_F(HomeTrackerTest, SequencesOfEvents) {
  using T = HomeTrackerTest;
  const std::vector<Sequence> sequences = {
      {"OpenMarkedThenAnother",
       {{"open a", [](T& t) { t.Open("a"); }, "a.pdf"},
        {"open b", [](T& t) { t.Open("b"); }, "b.pdf"},
        {"open c (unmarked)", [](T& t) { t.Open("c"); }, "b.pdf"}}},
      {"UnmarkTheRemembered",
       {{"open a", [](T& t) { t.Open("a"); }, "a.pdf"},
        {"unmark a", [](T& t) { t.Mark("a"); }, ""}}},
      {"UnmarkAnother",
       {{"open a", [](T& t) { t.Open("a"); }, "a.pdf"},
        {"open b", [](T& t) { t.Open("b"); }, "b.pdf"},
        {"remove a's mark",
         [](T& t) { vw::impl::PDModel::RemoveAnnot(t.FirstPage("a"), 1); }, "b.pdf"}}},
      {"RemoveOneOfTwoMarks",
       {{"open two", [](T& t) { t.Open("two"); }, "two.pdf"},
        {"open c", [](T& t) { t.Open("c"); }, "two.pdf"},
        {"remove one mark of two",
         [](T& t) { vw::impl::PDModel::RemoveAnnot(t.FirstPage("two"), 0); }, "two.pdf"}}},
      {"MarkGoneByOtherMeansThenAnAnnotationRemoved",
       {{"open a", [](T& t) { t.Open("a"); }, "a.pdf"},
        {"a's mark becomes a Text",
         [](T& t) {
           // The mark stays on the page with its subtype changed to Text, so a is still
           // remembered. Removing annotation 0 in the next step then leaves nothing remembered.
           const Annot mark = vw::impl::PDModel::GetAnnot(t.FirstPage("a"), 1);
           const CosObj dict = vw::impl::PDModel::GetAnnotDict(mark);
           const CosDoc cos = vw::impl::PDModel::GetCosDoc(vw::ModelOf(t.Find("a")));
           vw::impl::Cos::PutDictValue(dict, vw::AtomOf("Subtype"),
                                       vw::impl::Cos::NewName(cos, 0, vw::AtomOf("Text")));
         },
         "a.pdf"},
        {"a's first annotation removed",
         [](T& t) { vw::impl::PDModel::RemoveAnnot(t.FirstPage("a"), 0); }, ""}}},
      {"AddedToPageFiveBesideAMarkLikeOne",
       {{"open five", [](T& t) { t.Open("five"); }, ""},
        {"a Text added to page 5",
         [](T& t) {
           // A box 20 units on a side in fixed-point units, added to page index 4, which is page
           // 5.
           const FixedRect rect{0, 20 * kFixedOne, 20 * kFixedOne, 0};
           const Page page = vw::PageOf(vw::ModelOf(t.Find("five")), 4);
           vw::impl::PDModel::AddNewAnnot(page, -1, vw::AtomOf("Text"), &rect);
         },
         "five.pdf"}}},
      {"NothingRememberedAndNoMark",
       {{"open c", [](T& t) { t.Open("c"); }, ""},
        {"c's annotation removed", [](T& t) { vw::impl::PDModel::RemoveAnnot(t.FirstPage("c"), 0); }, ""}}},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    // Each sequence starts fresh: TearDown and SetUp reset the viewer and write the documents
    // again, so no document opened by an earlier sequence stays open.
    TearDown();
    SetUp();
    for (const Step& step : sequence.steps) {
      SCOPED_TRACE(step.what);
      step.act(*this);
      // The tracker holds exactly one host path while it remembers a document and none otherwise.
      // This is checked before Remembered runs the return item.
      EXPECT_EQ(vw::OutstandingPathCount(), std::string(step.remembered).empty() ? 0u : 1u);
      EXPECT_EQ(Remembered(), step.remembered);
      // gtest evaluates the streamed message only when the expectation fails, so front() is called
      // only on a list that is not empty.
      EXPECT_TRUE(ShownLines().empty()) << ShownLines().front();
    }
  }
}

// With no document open, both the menu item and the toolbar button of the return command are
// disabled.
TEST_F(HomeTrackerTest, DisabledAtStart) {
  EXPECT_FALSE(MenuItemEnabled(kReturnItem));
  EXPECT_FALSE(PressButton("VELK:hearthway"));
}

// Restarts with hearthway32 alone and a homepath already in the settings file. Loading that file
// does not enable the return command.
TEST_F(HomeTrackerTest, DisabledAtStartWithAHomepathInTheFile) {
  TearDown();
  ViewerTest::SetUp();
  WriteSettingsFile("[Hearthway 1.2]\nhomepath=" + Path("a") + "\n");
  LoadPlugIns({"hearthway32"});
  EXPECT_FALSE(MenuItemEnabled(kReturnItem));
}

// Marking c, which is already in front, enables the return command without another open.
TEST_F(HomeTrackerTest, MarkingTheFrontDocumentEnablesTheReturnAtOnce) {
  Open("c");
  EXPECT_FALSE(MenuItemEnabled(kReturnItem));
  Mark("c");
  EXPECT_TRUE(MenuItemEnabled(kReturnItem));
  EXPECT_EQ(Remembered(), "c.pdf");
}

// The closed document is opened again by the return command, so afterwards exactly one document is
// open.
TEST_F(HomeTrackerTest, AClosedDocumentIsOpenedAgain) {
  Open("b");
  vw::CloseDocument(Find("b"));
  EXPECT_EQ(Remembered(), "b.pdf");
  EXPECT_EQ(vw::OpenDocuments().size(), 1u);
}

TEST_F(HomeTrackerTest, AFailedPathCaptureKeepsTheStateAndLeaksNothing) {
  Open("a");
  // The script makes the host's AcquireFilePath fail. The test then expects that opening the
  // marked b keeps a remembered, keeps one outstanding path and shows no alert.
  const SessionRun run = RunSession("host fail AcroSupport.AcquireFilePath=1\n");
  ASSERT_EQ(run.status, 0) << run.err;
  Open("b");
  EXPECT_EQ(vw::OutstandingPathCount(), 1u);
  EXPECT_TRUE(ShownLines().empty()) << ShownLines().front();
  EXPECT_EQ(Remembered(), "a.pdf");
}

// The remembered file is closed and deleted while c stays open.
TEST_F(HomeTrackerTest, ARemovedFileIsReportedAndStaysRemembered) {
  Open("a");
  Open("c");
  vw::CloseDocument(Find("a"));
  std::filesystem::remove(Path("a"));
  EXPECT_FALSE(RunMenuItem(kReturnItem));
  const std::vector<std::string> shown = ShownLines();
  ASSERT_EQ(shown.size(), 1u);
  // The \\\" in the C++ source stands for a backslash followed by a quote, as the formatted alert
  // line writes quotes.
  EXPECT_NE(shown[0].find("An error occurred in the execute procedure of menu item \\\"Hearthway\\\": cannot open"),
            std::string::npos)
      << shown[0];
  // After the failure the return command stays enabled, so a is still remembered.
  EXPECT_TRUE(MenuItemEnabled(kReturnItem));
}

TEST_F(HomeTrackerTest, QuitWritesTheRememberedPathOrKeepsAnOlderOne) {
  struct Case {
    const char* name;
    const char* open;
    const char* homepath;  // "" : the opened file's own path
  };
  // The first case opens the marked b, so quitting writes b's path in place of the older one. The
  // second opens the unmarked c, so the older homepath is kept.
  for (const Case& c : {Case{"Remembered", "b", ""}, Case{"NothingRemembered", "c", "/older/start.pdf"}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    ViewerTest::SetUp();
    WriteSettingsFile("[Hearthway 1.2]\nhomepath=/older/start.pdf\n");
    LoadPlugIns({"hearthway32"});
    WriteMarkedPdf(Path("b"), {{{"Hearthway", ""}}});
    WriteMarkedPdf(Path("c"), {{{"Text", ""}}});
    // quitAtEnd makes the viewer write the settings file as it quits.
    const SessionRun run = RunSession("open \"" + Path(c.open) + "\"\n", /*quitAtEnd=*/true);
    ASSERT_EQ(run.status, 0) << run.err;
    // The expected path for the opened file is its canonical form.
    const std::string homepath =
        *c.homepath != '\0' ? c.homepath : std::filesystem::canonical(Path(c.open)).string();
    // The whole file is compared, so the order of the keys and every value matter.
    EXPECT_EQ(ReadSettingsFile(),
              "[Hearthway 1.2]\nhomepath=" + homepath + "\nversion=12\nstate=1\nbutton=1\n");
  }
}

}  // namespace
}  // namespace ombra::test
