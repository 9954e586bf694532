// The frame end to end through a session script, as a user of ombra-viewer
// drives it: About -> Prefs, the button switched off and on, the settings.
#include <gtest/gtest.h>

#include <string>

#include "tests/frame/frame_test_support.h"
#include "tests/support/viewer_test.h"

namespace ombra::test {
namespace {

class FrameSessionTest : public ViewerTest {};

TEST_F(FrameSessionTest, AboutPrefsAndTheToolbarButton) {
  LoadPlugIns({"lassora32", "clipress32"});
  const SessionRun run = RunSession(
      "answer press 1002\n"
      "answer check 1002 off; press OK\n"
      "menu Help/About Plug-ins/About Lassora...\n"
      "show toolbar\n"
      "answer check 1002 on; press OK\n"
      "menu Edit/Ombra Prefs/Lassora...\n"
      "show settings\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("\"About Lassora\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"Lassora Preferences\""), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("unanswered"), std::string::npos) << run.out;
  const std::size_t toolbar = run.out.find("> show toolbar");
  const std::size_t settings = run.out.find("> show settings");
  ASSERT_NE(toolbar, std::string::npos);
  ASSERT_NE(settings, std::string::npos);
  // Off after the first Preferences OK, on again after the second.
  EXPECT_EQ(run.out.substr(toolbar, settings - toolbar).find("VELK:lassora"), std::string::npos);
  EXPECT_NE(run.out.find("VELK:clipro", toolbar), std::string::npos);
  EXPECT_NE(run.out.find("[Lassora 1.2]", settings), std::string::npos);
  EXPECT_EQ(SettingValue("Lassora 1.2", "button"), "1");
  EXPECT_GE(IndexOf(ToolbarButtonNames(), "VELK:lassora"), 0);
}

}  // namespace
}  // namespace ombra::test
