// glintlist32's header filters through the real plug-in in the viewer: the
// filter state reaches the settings file at the next whole write and the
// next session opens the list with it; popups and the date dialog leave
// nothing behind.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi.h"
#include "platform/menu.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/viewer_state.h"

namespace ombra::test {
namespace {

const std::string kSample = std::string(OMBRA_BUILD_DIR) + "/examples/sample.pdf";
const std::string kList = "window \"Glint Window 1.2\" ";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ListFilterWindowTest : public ViewerTest {
 protected:
  // Runs a script that must succeed; answers what it printed.
  std::string Run(const std::string& script) {
    const SessionRun run = RunSession(script);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
  }
  // The host quits and starts again over the same settings folder.
  void Restart() {
    RunSession("", true);
    viewer::ResetViewer();
    LoadPlugIn("glintlist32");
  }
  std::string SavedKey(const std::string& key) {
    const std::string file = ReadSettingsFile();
    const std::size_t at = file.find("\n" + key + "=");
    if (at == std::string::npos) return "";
    const std::size_t start = at + key.size() + 2;
    return file.substr(start, file.find('\n', start) - start);
  }
};

TEST_F(ListFilterWindowTest, TheNextSessionOpensTheListWithTheFilters) {
  LoadPlugIn("glintlist32");
  Run("open " + kSample + "\nmenu Extensions/Ombra/Glintlist\npopup-answer 40004\n" + kList +
      "press 1025\npopup-answer 41002\nanswer set 1030 \"1\"; press OK\n" + kList + "press 1026\n" + kList +
      "close\n");
  EXPECT_EQ(SavedKey("typeChoice"), "4");
  EXPECT_EQ(SavedKey("frompage"), "1");
  Restart();
  const std::string out = Run("open " + kSample + "\nmenu Extensions/Ombra/Glintlist\ndump window \"Glint Window 1.2\" "
                              "1016\npopup-answer none\n" + kList + "press 1025\npopup-answer none\n" + kList +
                              "press 1026\n");
  // Only the link of page 3; the popups name the filters in force.
  EXPECT_TRUE(Contains(out, "1016 static \"Item 1 of 1\"")) << out;
  EXPECT_TRUE(Contains(out, "40000 \"Link\" grayed")) << out;
  EXPECT_TRUE(Contains(out, "41000 \"After Page 1\" grayed")) << out;
}

TEST_F(ListFilterWindowTest, APopupChoiceWaitsForTheNextWholeWrite) {
  const struct {
    const char* name;
    std::string write;  // what comes after the popup pick
    const char* typeChoice;
  } cases[] = {
      {"the host quits with the window open", "", ""},
      {"the window closes", kList + "close\n", "3"},
      {"the Preferences dialog's OK", "answer press OK\nmenu \"Edit/Ombra Prefs/Glintlist...\"\n", "3"},
      {"the page dialog's OK", "popup-answer 41001\nanswer set 1030 \"1\"; press OK\n" + kList + "press 1026\n", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LoadPlugIn("glintlist32");
    Run("open " + kSample + "\nmenu Extensions/Ombra/Glintlist\npopup-answer 40003\n" + kList + "press 1025\n");
    EXPECT_EQ(SavedKey("typeChoice"), "");
    Run(c.write);
    RunSession("", true);
    EXPECT_EQ(SavedKey("typeChoice"), c.typeChoice);
  }
}

TEST_F(ListFilterWindowTest, PopupsAndTheDateDialogLeaveNothingBehind) {
  LoadPlugIn("glintlist32");
  Run("open " + kSample + "\nmenu Extensions/Ombra/Glintlist\n");
  const int gdi = platform::LiveGdiObjectCount();
  const std::string out =
      Run("popup-answer none\n" + kList + "press 1025\npopup-answer 43002\nanswer focus 1015; press 1021; press OK\n" +
          kList + "press 1028\npopup-answer 43001\nanswer press Cancel\n" + kList + "press 1028\n");
  EXPECT_TRUE(Contains(out, "dialog 127 ended: OK")) << out;
  EXPECT_TRUE(Contains(out, "dialog 127 ended: Cancel")) << out;
  EXPECT_EQ(platform::LiveMenuCount(), 0);
  EXPECT_EQ(platform::LiveGdiObjectCount(), gdi);
}

// Values that only an edited settings file can hold.
TEST_F(ListFilterWindowTest, ValuesFromAnEditedFileNameNothingOutsideTheirRange) {
  const struct {
    const char* name;
    const char* key;
    const char* value;
    const char* header;   // the header pressed
    const char* chosen;   // the popup's first item
    const char* status;   // field 1016 after opening
  } cases[] = {
      {"a type position past the table", "typeChoice", "1000", "1025", "40000 \"\" grayed", "No annotations found."},
      {"type position 0", "typeChoice", "0", "1025", "40000 \"\" grayed", "No annotations found."},
      {"an unknown information choice", "informationChoice", "7", "1027",
       "42000 \"Error Unknown Information\" grayed", "Item 1 of 3"},
      {"an unknown date choice", "createdChoice", "9", "1028", "43000 \"All Dates\" grayed", "No annotations found."},
      {"an unknown page choice", "onPageChoice", "2", "1026", "41000 \"All Pages\" grayed", "Item 1 of 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    WriteSettingsFile(std::string("[Glintlist 1.2]\n") + c.key + "=" + c.value + "\n");
    LoadPlugIn("glintlist32");
    const std::string out = Run("open " + kSample + "\nmenu Extensions/Ombra/Glintlist\ndump window \"Glint Window 1.2\" "
                                "1016\npopup-answer none\n" + kList + "press " + c.header + "\n");
    EXPECT_TRUE(Contains(out, std::string("1016 static \"") + c.status + "\"")) << out;
    EXPECT_TRUE(Contains(out, c.chosen)) << out;
    // Showing a popup writes nothing.
    EXPECT_EQ(SavedKey(c.key), c.value);
  }
}

}  // namespace
}  // namespace ombra::test
