// End to end: the citation script of a user on the sample document and on
// the bzip2 manual that Debian ships, through ombra-viewer's session
// commands, compared line by line with the transcript a user sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/replaced.h"
#include "tests/support/viewer_test.h"

namespace ombra::test {
namespace {

// SetUp loads citelet32 first, so every test starts with the plug-in loaded and a failed load ends
// the test before its session runs.
class CitationSessionTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    ASSERT_EQ(LoadPlugIn("citelet32").status, viewer::PlugInStatus::kLoaded);
  }
};

// Every "SAMPLE" of a script as the quoted path.
std::string WithPath(const std::string& script, const std::string& path) {
  // Applied to both the script and the expected transcript, so the echoed commands and the output
  // quote the same folder path.
  return Replaced(script, "SAMPLE", "\"" + path + "\"");
}

// The Citelet item is disabled until text is selected, then enabled. Each citation follows a
// Preferences dialog that moves the combo to the next type, giving the Standard, Ibid. and op.
// cit. forms in turn.
TEST_F(CitationSessionTest, TheThreeTypesOnTheSample) {
  const std::string sample = SettingsFolder() + "/sample.pdf";
  fixtures::WritePdf(fixtures::SampleDocument(), sample);
  // dialog-views changes makes the second dialog print only the controls that differ from its
  // first showing, as the expected transcript shows.
  const SessionRun run = RunSession(WithPath(R"S(dialog-views changes
open SAMPLE
menu-state Extensions/Ombra/Citelet
select-text 1 70 650 160 636
menu-state Extensions/Ombra/Citelet
menu Extensions/Ombra/Citelet
dump clipboard
answer combo 1001 1; press OK
menu "Edit/Ombra Prefs/Citelet..."
menu Extensions/Ombra/Citelet
dump clipboard
answer combo 1001 2; press OK
menu "Edit/Ombra Prefs/Citelet..."
menu Extensions/Ombra/Citelet
dump clipboard
)S", sample));
  // On a failure, the error output is shown next to the status.
  EXPECT_EQ(run.status, 0) << run.err;
  // The transcript must match byte for byte. The clipboard holds the quoted selection, a blank
  // line with CRLF endings, then the footnote for page 1.
  EXPECT_EQ(run.out, WithPath(R"T(> dialog-views changes
> open SAMPLE
opened sample.pdf (3 pages)
> menu-state Extensions/Ombra/Citelet
Extensions/Ombra/Citelet: disabled, not marked
> select-text 1 70 650 160 636
select-text: 3 words on page 1
> menu-state Extensions/Ombra/Citelet
Extensions/Ombra/Citelet: enabled, not marked
> menu Extensions/Ombra/Citelet
> dump clipboard
clipboard: "\"Getting started 2\"\r\n\r\nOmbra Project, Ombra Sample, 01/05/24, 9:30 AM, p. 1."
> answer combo 1001 1; press OK
> menu "Edit/Ombra Prefs/Citelet..."
  dialog 1543 "Citelet Preferences" at (313,40 398x309) focus=1013 colors=FFFFFF/000000
    1013 checkbox "Show button in toolbar" (17,24 131x21) unchecked font "MS Sans Serif" -11
    -1 static "Footnote type" (17,138 84x16) font "MS Sans Serif" -11
    1001 combobox (17,163 98x83) items ["Standard","ibid","op. cit."] sel 0 font "MS Sans Serif" -11
    -1 groupbox "Example" (161,26 201x94) font "MS Sans Serif" -11
    1005 static "Ombra Project, Ombra Sample, 01/05/24, 9:30 AM, p. 1." (177,49 176x62) font "MS Sans Serif" -11
    -1 groupbox "Hint" (161,133 201x83) font "MS Sans Serif" -11
    1004 static "Standard footnote format." (177,156 176x52) font "MS Sans Serif" -11
    1 defbutton "&OK" (285,231 77x23) font "MS Sans Serif" -11
    2 button "&Cancel" (194,231 75x23) font "MS Sans Serif" -11
    step combo 1001 1
    step press 1
  dialog 1543 ended: OK
> menu Extensions/Ombra/Citelet
> dump clipboard
clipboard: "\"Getting started 2\"\r\n\r\nIbid., p. 1."
> answer combo 1001 2; press OK
> menu "Edit/Ombra Prefs/Citelet..."
  dialog 1543 "Citelet Preferences" at (313,40 398x309) focus=1013 colors=FFFFFF/000000; controls as first shown, except:
    1001 combobox (17,163 98x83) items ["Standard","ibid","op. cit."] sel 1 font "MS Sans Serif" -11
    1005 static "Ibid., p. 1." (177,49 176x62) font "MS Sans Serif" -11
    1004 static "Refer to the previous footnote." (177,156 176x52) font "MS Sans Serif" -11
    step combo 1001 2
    step press 1
  dialog 1543 ended: OK
> menu Extensions/Ombra/Citelet
> dump clipboard
clipboard: "\"Getting started 2\"\r\n\r\nOmbra Project, op. cit., p.1."
)T", sample));
  // The checkbox was left unchecked on both OKs, so button=0. Choice=2 is the last type picked.
  EXPECT_EQ(ReadSettingsFile(), "[Citelet 1.2]\nversion=0\nstate=1\nbutton=0\nChoice=2\n");
}

// The manual's path comes from the build as OMBRA_BZIP2_MANUAL. A missing file fails the test with
// the path in the message rather than skipping it.
TEST_F(CitationSessionTest, TheTableOfContentsOfTheBzip2Manual) {
  const std::string manual = OMBRA_BZIP2_MANUAL;
  ASSERT_TRUE(std::filesystem::exists(manual)) << "no bzip2 manual at " << manual;
  // The selection sits on page 3, where the table of contents heading is, so the citation ends in
  // p. 3.
  const SessionRun run = RunSession("open \"" + manual + "\"\n"
                                    "select-text 3 70 722 220 700\n"
                                    "menu Extensions/Ombra/Citelet\n"
                                    "dump clipboard\n");
  // Only the part after dump clipboard is matched, so the lines printed by open and select-text
  // may vary.
  EXPECT_EQ(run.status, 0) << run.err;
  // Its Author and Title are empty: they read as missing, and the window
  // title stands for the title.
  EXPECT_NE(run.out.find("> dump clipboard\nclipboard: \"\\\"Table of Contents\\\"\\r\\n\\r\\n"
                         "Put author's name here, bzip2-manual.pdf, 07/13/19, 7:50 PM, p. 3.\"\n"),
            std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace ombra::test
