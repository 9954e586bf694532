// End to end: the area print script of a user on the sample document,
// through ombra-viewer's session commands, compared line by line with the
// transcript a user sees: the cursor, the print dialog, the jobs, the page
// left as it was, a cancelled dialog, a plain click, and a failing printer.
#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/replaced.h"
#include "tests/support/viewer_test.h"

namespace ombra::test {
namespace {

// No fixture of its own: the plug-in is loaded and the sample written inside the test.
class AreaPrintSessionTest : public ViewerTest {};

// The crop box dumped after each printing drag is back at [0 0 612 792] with no page edit open,
// and dump info reports the document unmodified, so printing a region leaves the page as it was.
TEST_F(AreaPrintSessionTest, ThreeCopiesOfAnAreaThenACancelAClickAndAFailure) {
  ASSERT_EQ(LoadPlugIn("clipress32").status, viewer::PlugInStatus::kLoaded);
  const std::string sample = SettingsFolder() + "/sample.pdf";
  fixtures::WritePdf(fixtures::SampleDocument(), sample);
  // Replaced puts the quoted path where SAMPLE stands. With dialog-views changes, the first dialog
  // is listed whole and later ones only by the controls that differ from its first showing.
  const SessionRun run = RunSession(Replaced(R"S(dialog-views changes
host printer "HP LaserJet 4,HPPCL5MS,LPT1:"
open SAMPLE
page 3
menu Extensions/Ombra/Clipress
move 100 100
answer set 1154 "3"; radio 1061; radio 1006; check 1042 on; press OK
drag 60 90 270 120
dump print-jobs
dump view
dump info
answer set 1154 "3"; press Cancel
drag 60 90 270 120
click 100 100
host fail AcroView.PrintPages=2
answer set 1154 "3"; press OK
drag 60 90 270 120
dump print-jobs
dump view
)S", "SAMPLE", "\"" + sample + "\""));
  EXPECT_EQ(run.status, 0) << run.err;
  // SAMPLE becomes the quoted path as in the script, then FILEPATH the bare path that dump info
  // prints. The first OK picks Level 1, Binary and Shrink to Fit, which print as level 0, binary
  // 1, shrink 1, and the later dialogs open with those choices. The cancel and the plain click
  // begin no page edit, so the last dump shows begun 2. With the second PrintPages failing, only
  // one of three copies prints, job 4, and the dialog and message precede the press line.
  const std::string expected = Replaced(Replaced(R"T(> dialog-views changes
> host printer "HP LaserJet 4,HPPCL5MS,LPT1:"
> open SAMPLE
opened sample.pdf (3 pages)
> page 3
> menu Extensions/Ombra/Clipress
> move 100 100
cursor: stock 1000
> answer set 1154 "3"; radio 1061; radio 1006; check 1042 on; press OK
> drag 60 90 270 120
press at (60,90): taken by the tool VELK_clipro
  dialog 282 "Print" at (341,40 342x264) focus=1154 colors=FFFFFF/000000
    1093 static "Printer:" (6,7 60x13) font "MS Sans Serif" -11
    1088 static "HP LaserJet 4 on LPT1:" (66,7 180x34) font "MS Sans Serif" -11
    1092 static "&Copies:" (8,49 44x15) font "MS Sans Serif" -11
    1154 edit "1" (54,47 39x20) sel 0-1 font "MS Sans Serif" -11
    1004 static "Selection is on page:" (8,78 107x18) font "MS Sans Serif" -11
    1007 static "3" (116,78 132x16) font "MS Sans Serif" -11
    1073 groupbox "PostScript Options" (8,106 116x96) font "MS Sans Serif" -11
    1061 radio "Level &1" (18,132 92x20) unchecked font "MS Sans Serif" -11
    1062 radio "Level &2" (18,158 92x20) checked font "MS Sans Serif" -11
    1072 groupbox "Print Selection" (132,106 116x96) font "MS Sans Serif" -11
    1005 radio "&ASCII" (143,132 92x20) checked font "MS Sans Serif" -11
    1006 radio "&Binary" (143,158 92x20) unchecked font "MS Sans Serif" -11
    1042 checkbox "S&hrink to Fit" (17,213 90x20) unchecked font "MS Sans Serif" -11
    1 defbutton "Print" (255,7 75x23) font "MS Sans Serif" -11
    2 button "Cancel" (255,36 75x23) font "MS Sans Serif" -11
    1057 radio "S&election" (78,-52 114x20) unchecked font "MS Sans Serif" -11
    1038 button "Help" (-21,-55 75x23) font "MS Sans Serif" -11
    step set 1154 "3"
    step radio 1061
    step radio 1006
    step check 1042 on
    step press 1
  dialog 282 ended: OK
> dump print-jobs
job 1: sample.pdf pages 3-3 level 0 binary 1 shrink 1 box [60 672 270 702]
job 2: sample.pdf pages 3-3 level 0 binary 1 shrink 1 box [60 672 270 702]
job 3: sample.pdf pages 3-3 level 0 binary 1 shrink 1 box [60 672 270 702]
> dump view
view: page 3 of 3, zoom 1, aperture (0,0)-(800,1000), crop box [0 0 612 792], drawing colour rgb(0,0,0), page edits open 0, begun 1, ports held 0
> dump info
file: FILEPATH
title: sample.pdf
pages: 3
modified: no
permissions: 0x3c
Author: Ombra Project
CreationDate: D:20240105093000
Subject: A document to try the plug-ins on
Title: Ombra Sample
> answer set 1154 "3"; press Cancel
> drag 60 90 270 120
press at (60,90): taken by the tool VELK_clipro
  dialog 282 "Print" at (341,40 342x264) focus=1154 colors=FFFFFF/000000; controls as first shown, except:
    1061 radio "Level &1" (18,132 92x20) checked font "MS Sans Serif" -11
    1062 radio "Level &2" (18,158 92x20) unchecked font "MS Sans Serif" -11
    1005 radio "&ASCII" (143,132 92x20) unchecked font "MS Sans Serif" -11
    1006 radio "&Binary" (143,158 92x20) checked font "MS Sans Serif" -11
    1042 checkbox "S&hrink to Fit" (17,213 90x20) checked font "MS Sans Serif" -11
    step set 1154 "3"
    step press 2
  dialog 282 ended: Cancel
> click 100 100
press at (100,100): taken by the tool VELK_clipro
> host fail AcroView.PrintPages=2
> answer set 1154 "3"; press OK
> drag 60 90 270 120
  dialog 282 "Print" at (341,40 342x264) focus=1154 colors=FFFFFF/000000; controls as first shown, except:
    1061 radio "Level &1" (18,132 92x20) checked font "MS Sans Serif" -11
    1062 radio "Level &2" (18,158 92x20) unchecked font "MS Sans Serif" -11
    1005 radio "&ASCII" (143,132 92x20) unchecked font "MS Sans Serif" -11
    1006 radio "&Binary" (143,158 92x20) checked font "MS Sans Serif" -11
    1042 checkbox "S&hrink to Fit" (17,213 90x20) checked font "MS Sans Serif" -11
    step set 1154 "3"
    step press 1
  dialog 282 ended: OK
  message "Injected error"
press at (60,90): taken by the tool VELK_clipro
> dump print-jobs
job 1: sample.pdf pages 3-3 level 0 binary 1 shrink 1 box [60 672 270 702]
job 2: sample.pdf pages 3-3 level 0 binary 1 shrink 1 box [60 672 270 702]
job 3: sample.pdf pages 3-3 level 0 binary 1 shrink 1 box [60 672 270 702]
job 4: sample.pdf pages 3-3 level 0 binary 1 shrink 1 box [60 672 270 702]
> dump view
view: page 3 of 3, zoom 1, aperture (0,0)-(800,1000), crop box [0 0 612 792], drawing colour rgb(0,0,0), page edits open 0, begun 2, ports held 0
)T", "SAMPLE", "\"" + sample + "\""), "FILEPATH", sample);
  // The whole transcript is compared as one string, so any added, missing or reordered line fails
  // the test.
  EXPECT_EQ(run.out, expected);
  // Written at the first OK and again, unchanged, at the last.
  EXPECT_EQ(ReadSettingsFile(),
            "[Clipress 1.2]\nversion=12\nstate=0\nbutton=1\nLevel1Choice=0\nASCIIChoice=1\n"
            "ShrinkToFitChecked=1\n");
}

}  // namespace
}  // namespace ombra::test
