// clipress32's area print tool through the real plug-in: what each click
// prints, and that the page box, the page edits and the modified flag end
// as they began.
#include <gtest/gtest.h>

#include <string>

#include "platform/scripted_user.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"
#include "viewer/doc/document.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/print_jobs.h"
#include "viewer/view/page_views.h"

namespace ombra::test {
namespace {

namespace vw = ombra::viewer;

// Every case that writes settings expects this same text, though the file is emptied before each
// case, so the choices made in the first case are expected to carry over to the later ones.
constexpr char kSettings[] =
    "[Clipress 1.2]\nversion=12\nstate=0\nbutton=1\nLevel1Choice=0\nASCIIChoice=1\nShrinkToFitChecked=1\n";

class AreaPrintTest : public ViewerTest {
 protected:
  // The plug-in is loaded once per test, so all cases of ClicksOfTheTool run against one loaded
  // plug-in; the sample document goes into the settings folder.
  void SetUp() override {
    ViewerTest::SetUp();
    ASSERT_EQ(LoadPlugIn("clipress32").status, vw::PlugInStatus::kLoaded);
    path_ = SettingsFolder() + "/sample.pdf";
    fixtures::WritePdf(fixtures::SampleDocument(), path_);
  }

  std::string path_;
};

// Prints left, bottom, right, top with %g, so whole points show without decimals, as in [0 0 612
// 792].
std::string BoxText(const vw::PageRect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "[%g %g %g %g]", r.left, r.bottom, r.right, r.top);
  return text;
}

// The view's y runs downward from the top of the 792-point page: a drag over y 90 to 120 gives the
// page's 702 to 672, hence [60 672 270 702]. A drag in either direction yields the same box, and
// one reaching past the page is cut to it: x 500 to 700 becomes 500 to 612 and y 700 to 900
// becomes 92 down to 0.
TEST_F(AreaPrintTest, ClicksOfTheTool) {
  struct Case {
    const char* name;
    const char* gesture;     // on page 3 at zoom 1
    const char* answer;      // the dialog's steps, "" when no dialog is expected
    bool modifiedBefore;
    const char* fail;        // host fail OPERATION=N, "" for none
    // What follows.
    int jobs;
    const char* jobBox;      // of every job
    const char* message;     // "" for none
    bool modifiedAfter;
    int editsBegun;
    bool settingsWritten;
    // Only the last case overrides this: with the restore of the box failing, the printed area
    // stays as page 3's crop box.
    const char* boxAfter = "[0 0 612 792]";  // page 3's crop box
  } cases[] = {
      {"drag, 3 copies", "drag 60 90 270 120", "set 1154 \"3\"; radio 1061; radio 1006; check 1042 on; press OK",
       false, "", 3, "[60 672 270 702]", "", false, 1, true},
      {"drag, modified before", "drag 60 90 270 120", "set 1154 \"3\"; press OK", true, "", 3,
       "[60 672 270 702]", "", true, 1, true},
      {"drag half beside the page", "drag 500 700 700 900", "press OK", false, "", 1,
       "[500 0 612 92]", "", false, 1, true},
      {"drag upward and leftward", "drag 270 120 60 90", "press OK", false, "", 1,
       "[60 672 270 702]", "", false, 1, true},
      {"copies 0", "drag 60 90 270 120", "set 1154 \"0\"; press OK", false, "", 0, "", "", false,
       0, true},
      {"copies 65537 refused", "drag 60 90 270 120", "set 1154 \"65537\"; press OK", false, "", 0,
       "", "", false, 0, false},
      {"copies -40000 refused", "drag 60 90 270 120", "set 1154 \"-40000\"; press OK", false, "",
       0, "", "", false, 0, false},
      {"copies -1 refused", "drag 60 90 270 120", "set 1154 \"-1\"; press OK", false, "", 0, "",
       "", false, 0, false},
      {"cancel", "drag 60 90 270 120", "set 1154 \"3\"; press Cancel", false, "", 0, "", "",
       false, 0, false},
      {"click without a drag", "click 100 100", "", false, "", 0, "", "", false, 0, false},
      {"drag beside the page", "drag 700 900 790 990", "", false, "", 0, "", "", false, 0, false},
      {"second print fails", "drag 60 90 270 120", "set 1154 \"3\"; press OK", false, "AcroView.PrintPages=2", 1,
       "[60 672 270 702]", "message \"Injected error\"", false, 1, true},
      {"second print fails, modified before", "drag 60 90 270 120", "set 1154 \"3\"; press OK",
       true, "AcroView.PrintPages=2", 1, "[60 672 270 702]", "message \"Injected error\"", true, 1, true},
      // The box cannot be put back: the page edit is still closed (it stayed
      // open), the document keeps the change and says so.
      {"the box is not put back", "drag 60 90 270 120", "set 1154 \"2\"; press OK", false,
       "PDModel.SetPageBox=2", 2, "[60 672 270 702]",
       "failure \"An error occurred in the click procedure of the tool \\\"VELK_clipro\\\": Injected error\"", true,
       1, true,
       "[60 672 270 702]"},
  };
  // Jobs, shown lines and dialog runs pile up across cases, so each is counted before the gesture
  // and compared as a difference after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSettingsFile("");
    const std::size_t jobsBefore = vw::PrintJobs().size();
    const std::size_t shownBefore = ShownLines().size();
    const std::size_t dialogsBefore = platform::DialogRuns().size();
    SessionRun run = RunSession("open \"" + path_ + "\"\npage 3\nmenu Extensions/Ombra/Clipress\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const ViewDoc view = vw::FrontDocument();
    vw::Document& doc = *vw::FindDocument(view);
    // Marking the document modified first checks that the tool leaves the flag as it found it, set
    // or clear.
    if (c.modifiedBefore) doc.MarkModified();
    std::string script;
    // The injected failure and the dialog's answer must be queued before the gesture that triggers
    // them.
    if (*c.fail != '\0') script += std::string("host fail ") + c.fail + "\n";
    if (*c.answer != '\0') script += std::string("answer ") + c.answer + "\n";
    script += std::string(c.gesture) + "\n";
    run = RunSession(script);
    ASSERT_EQ(run.status, 0) << run.err << run.out;

    const auto& jobs = vw::PrintJobs();
    EXPECT_EQ(static_cast<int>(jobs.size() - jobsBefore), c.jobs);
    for (std::size_t i = jobsBefore; i < jobs.size(); ++i) {
      EXPECT_EQ(BoxText(jobs[i].box), c.jobBox);
      // Page indexes count from zero, so 2 is page 3.
      EXPECT_EQ(jobs[i].firstPage, 2);
      EXPECT_EQ(jobs[i].lastPage, 2);
    }
    EXPECT_EQ(platform::DialogRuns().size() - dialogsBefore, *c.answer != '\0' ? 1u : 0u);
    const auto shown = ShownLines();
    // The last line shown, or empty when the case showed nothing new.
    EXPECT_EQ(shown.size() > shownBefore ? shown.back() : std::string(), c.message);
    EXPECT_EQ(BoxText(vw::PageCropBox(vw::PageOf(doc.AsDoc(), 2))), c.boxAfter);
    EXPECT_EQ((doc.flags & vw::kDocModified) != 0, c.modifiedAfter);
    const vw::PageViewObject& pageView = vw::PageViewFor(view);
    // One page edit is begun per printing drag; a depth of zero and no page still acquired show
    // that every begin and every acquire was matched.
    EXPECT_EQ(pageView.editsBegun, c.editsBegun);
    EXPECT_EQ(pageView.editDepth, 0);
    EXPECT_EQ(vw::AcquiredPageCount(doc.AsDoc()), 0);
    EXPECT_EQ(ReadSettingsFile(), c.settingsWritten ? kSettings : "") << c.name;
    // Clears the injected failure and closes the document, so the next case starts with no failure
    // set and no document open.
    ASSERT_EQ(RunSession("host fail AcroView.PrintPages=none\nclose\n").status, 0);
  }
  // An empty balance after all cases means every host object taken during any case was given back.
  EXPECT_EQ(CurrentHostBalance(), HostBalance{});
}

TEST_F(AreaPrintTest, TheCursorIsTheHostsStockCursorEverywhere) {
  // (100,148) lies on the link of page 1, (790,990) beside the page.
  const SessionRun run = RunSession("open \"" + path_ + "\"\nmenu Extensions/Ombra/Clipress\n"
                                    "move 100 100\nmove 100 148\nmove 790 990\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // Counts the stock-cursor lines, one per move, searching on from just past each match.
  std::size_t count = 0;
  for (std::size_t at = run.out.find("cursor: stock 1000"); at != std::string::npos;
       at = run.out.find("cursor: stock 1000", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 3u) << run.out;
}

}  // namespace
}  // namespace ombra::test
