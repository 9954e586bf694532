// clipress32's print dialog through the real plug-in: its state on first
// use, the printer text made from the system profile, and the page number.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/scripted_user.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"

namespace ombra::test {
namespace {

class PrintDialogTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    ASSERT_EQ(LoadPlugIn("clipress32").status, viewer::PlugInStatus::kLoaded);
    path_ = SettingsFolder() + "/sample.pdf";
    fixtures::WritePdf(fixtures::SampleDocument(), path_);
  }

  // Opens the print dialog over page `page` (cancelled at once) after
  // `before`; answers its controls as shown.
  std::map<int, platform::ControlView> ShowDialog(const std::string& before, int page = 1) {
    const SessionRun run =
        RunSession(before + "open \"" + path_ + "\"\npage " + std::to_string(page) +
                   "\nmenu Extensions/Ombra/Clipress\nanswer press Cancel\ndrag 60 90 270 120\n");
    EXPECT_EQ(run.status, 0) << run.err << run.out;
    std::map<int, platform::ControlView> controls;
    const auto runs = platform::DialogRuns();
    if (runs.empty()) return controls;
    for (const auto& control : runs.back().shown.controls) controls[control.id] = control;
    return controls;
  }

  std::string path_;
};

TEST_F(PrintDialogTest, FirstUseShowsLevelTwoAsciiOneCopyAndThePage) {
  auto controls = ShowDialog("host printer none\n", 3);
  const auto runs = platform::DialogRuns();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].shown.caption, "Print");
  EXPECT_EQ(runs[0].shown.templateId, 282u);
  EXPECT_EQ(controls[1088].text, "No default printer");
  EXPECT_EQ(controls[1154].text, "1");
  EXPECT_EQ(controls[1007].text, "3");
  EXPECT_EQ(controls[1061].check, 0);
  EXPECT_EQ(controls[1062].check, 1);
  EXPECT_EQ(controls[1005].check, 1);
  EXPECT_EQ(controls[1006].check, 0);
  EXPECT_EQ(controls[1042].check, 0);
  EXPECT_EQ(runs[0].shown.focusId, 1154);
  // Cancel writes nothing.
  EXPECT_EQ(ReadSettingsFile(), "");
}

TEST_F(PrintDialogTest, PrinterTextsFromTheSystemProfile) {
  struct Case {
    const char* device;  // the host setting's value
    const char* shown;
  } cases[] = {
      {"\"HP LaserJet 4,HPPCL5MS,LPT1:\"", "HP LaserJet 4 on LPT1:"},
      {"HP,HPPCL,LPT1:", "HP on LPT1:"},
      {"HP,HPPCL", "HP on "},
      {"HP", "HP"},
      {",,HP", "HP"},
      // Blanks after a comma stay in the piece.
      {"\"HP, PCL, LPT2:\"", "HP on  LPT2:"},
      {"\"\"", ""},
      {"none", "No default printer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    auto controls = ShowDialog(std::string("host printer ") + c.device + "\n");
    EXPECT_EQ(controls[1088].text, c.shown);
    ASSERT_EQ(RunSession("close\n").status, 0);
  }
}

}  // namespace
}  // namespace ombra::test
