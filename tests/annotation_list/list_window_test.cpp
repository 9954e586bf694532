// glintlist32's window through the real plug-in in the viewer: opening,
// the command's state, placement at 96 and 120 dpi, the minimum size,
// closing, the faults of Enter/Escape and of a failed creation, and what
// many open/close cycles leave behind.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi.h"
#include "platform/modeless.h"
#include "platform/window.h"
#include "tests/annotation_list/list_test_support.h"
#include "viewer/session/commands.h"

namespace ombra::test {
namespace {

class ListWindowTest : public ListTest {
 protected:
  std::string sample_;
  void OpenSample(const std::vector<SettingLine>& settings = {}) {
    Load(settings);
    sample_ = Write(fixtures::SampleDocument(), "sample.pdf");
    Run("open " + sample_ + "\n");
  }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The list window's place on screens of 96 and 120 dots per inch, as it
// opens and as it stays when dragged smaller (its size is its minimum
// tracking size).
struct DpiPlace {
  const char* dpi;
  const char* place;
};
constexpr DpiPlace kSavedPlaceAtDpi[] = {{"96", "(100,100 482x204)"}, {"120", "(100,100 602x255)"}};

TEST_F(ListWindowTest, OpensAtTheSavedPlaceInPixelsOfTheScreen) {
  for (const DpiPlace& c : kSavedPlaceAtDpi) {
    SCOPED_TRACE(c.dpi);
    ResetViewerForCase();
    OpenSample();
    const std::string out = Run(std::string("host dpi ") + c.dpi + "\nmenu Extensions/Ombra/Glintlist\nwindows\n");
    EXPECT_TRUE(Contains(out, std::string("\"Glint Window 1.2\" at ") + c.place +
                                   " visible, owner the main window\n"
                                   "  host window 2 1 0 of glintlist32.api, Op200 calls 0\n"))
        << out;
    EXPECT_EQ(Window().status1, "Item 1 of 3");
  }
}

TEST_F(ListWindowTest, TheCommandIsDisabledWhileTheWindowIsOpen) {
  OpenSample({{"button", "1"}});
  const std::string states = "menu-state Extensions/Ombra/Glintlist\nbutton-state VELK:glintroll\n";
  EXPECT_EQ(Run(states),
            "> menu-state Extensions/Ombra/Glintlist\nExtensions/Ombra/Glintlist: enabled, not marked\n"
            "> button-state VELK:glintroll\nVELK:glintroll: enabled, not marked\n");
  Run("button VELK:glintroll\n");
  EXPECT_TRUE(Contains(Run(states), "Glintlist: disabled"));
  EXPECT_TRUE(Contains(Run(states), "glintroll: disabled"));
  Run(std::string("window ") + kListTitle + " close\n");
  EXPECT_EQ(Run("windows\n"), "> windows\nno windows\n");
  EXPECT_TRUE(Contains(Run(states), "Glintlist: enabled"));
  EXPECT_TRUE(Contains(Run(states), "glintroll: enabled"));
}

TEST_F(ListWindowTest, TheCommandNeedsADocumentThatMayChange) {
  Load({{"button", "1"}});
  const std::string states = "menu-state Extensions/Ombra/Glintlist\nbutton-state VELK:glintroll\n";
  EXPECT_EQ(Run(states),
            "> menu-state Extensions/Ombra/Glintlist\nExtensions/Ombra/Glintlist: disabled, not marked\n"
            "> button-state VELK:glintroll\nVELK:glintroll: disabled, not marked\n");
  Run("open --read-only " + Write(fixtures::SampleDocument(), "sample.pdf") + "\n");
  EXPECT_FALSE(Contains(Run(states), ": enabled"));
}

// The window's frame dragged and the window closed: the section holds the
// placement in 1/96 inch.
TEST_F(ListWindowTest, ClosingStoresThePlacement) {
  const struct {
    const char* name;
    const char* dpi;
    const char* steps;
    const char* top;
    const char* left;
    const char* bottom;
    const char* right;
  } cases[] = {
      {"moved and sized", "96", "move 200 150; size 700 300", "150", "200", "450", "900"},
      {"below the minimum size", "96", "size 300 150", "100", "100", "304", "582"},
      {"at 120 dpi", "120", "size 750 375", "100", "100", "400", "700"},
      {"at 120 dpi, opened and closed", "120", "show", "100", "100", "304", "582"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetViewerForCase();
    OpenSample();
    Run(std::string("host dpi ") + c.dpi + "\nmenu Extensions/Ombra/Glintlist\nwindow " + kListTitle + " " +
        c.steps + "; close\n");
    EXPECT_EQ(SavedKey("top"), c.top);
    EXPECT_EQ(SavedKey("left"), c.left);
    EXPECT_EQ(SavedKey("bottom"), c.bottom);
    EXPECT_EQ(SavedKey("right"), c.right);
  }
}

TEST_F(ListWindowTest, TheWholeSectionIsWrittenAndTheWindowReopensThere) {
  OpenSample();
  Run(std::string("menu Extensions/Ombra/Glintlist\nwindow ") + kListTitle + " move 200 150; size 700 300; close\n");
  const std::string settings = Run("show settings\n");
  const std::string section = settings.substr(settings.find("[Glintlist 1.2]"));
  std::string keys;
  for (std::size_t at = section.find('\n'); at != std::string::npos && at + 1 < section.size() && section[at + 1] != '[';
       at = section.find('\n', at + 1)) {
    const std::string key = section.substr(at + 1, section.find('=', at) - at - 1);
    keys += key.substr(key.find_first_not_of(' ')) + " ";
  }
  EXPECT_EQ(keys,
            "version state button choice top left bottom right typeChoice onPageChoice informationChoice "
            "createdChoice frompage topage year month day hour minute second millisecond dayOfWeek gmtOffset ")
      << settings;
  const std::string out = Run("menu Extensions/Ombra/Glintlist\nwindows\n");
  EXPECT_TRUE(Contains(out, "at (200,150 700x300) visible")) << out;
}

TEST_F(ListWindowTest, TheMinimumTrackingSizeHoldsWhileDragging) {
  for (const DpiPlace& c : kSavedPlaceAtDpi) {
    SCOPED_TRACE(c.dpi);
    ResetViewerForCase();
    OpenSample();
    const std::string out = Run(std::string("host dpi ") + c.dpi + "\nmenu Extensions/Ombra/Glintlist\nwindow " +
                                kListTitle + " size 300 150\nwindows\n");
    EXPECT_TRUE(Contains(out, std::string("at ") + c.place)) << out;
  }
}

// The window is placed within its tracking sizes, as a frame drag keeps
// it: at most the screen less 20 units, at least 482 by 204 units.
TEST_F(ListWindowTest, TheTrackingSizesHoldWhenTheWindowIsPlaced) {
  const struct {
    const char* name;
    const char* dpi;
    std::vector<SettingLine> saved;
    const char* place;
  } cases[] = {
      {"larger than the screen", "96", {{"top", "10"}, {"left", "10"}, {"bottom", "1100"}, {"right", "1910"}},
       "(10,10 1004x748)"},
      {"larger than the screen at 120 dpi", "120",
       {{"top", "10"}, {"left", "10"}, {"bottom", "1100"}, {"right", "1910"}}, "(10,10 999x743)"},
      {"smaller than the minimum", "96", {{"top", "50"}, {"left", "60"}, {"bottom", "60"}, {"right", "70"}},
       "(60,50 482x204)"},
      {"within the sizes", "96", {{"top", "50"}, {"left", "60"}, {"bottom", "350"}, {"right", "760"}},
       "(60,50 700x300)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetViewerForCase();
    OpenSample(c.saved);
    const std::string out = Run(std::string("host dpi ") + c.dpi + "\nmenu Extensions/Ombra/Glintlist\nwindows\n");
    EXPECT_TRUE(Contains(out, std::string("at ") + c.place + " visible")) << out;
  }
}

TEST_F(ListWindowTest, APlacementOffTheScreenOpensAtTheDefaults) {
  const struct {
    const char* name;
    std::vector<SettingLine> saved;
  } cases[] = {
      {"top 2000", {{"top", "2000"}, {"left", "100"}, {"bottom", "2204"}, {"right", "582"}}},
      {"right 5", {{"top", "100"}, {"left", "-477"}, {"bottom", "304"}, {"right", "5"}}},
      {"top 762 with the default bottom", {{"top", "762"}}},
      {"right left of the left", {{"left", "600"}, {"right", "300"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetViewerForCase();
    OpenSample(c.saved);
    const std::string out = Run("menu Extensions/Ombra/Glintlist\nwindows\n");
    EXPECT_TRUE(Contains(out, "at (100,100 482x204) visible")) << out;
  }
}

// Dragged to a client area of 600 x 300 (the frame is 4 pixels, the tool
// caption 16): the list fills the window above the buttons and the status
// line, the Created header and the status field follow the right edge.
TEST_F(ListWindowTest, TheControlsFollowTheWindowsSize) {
  OpenSample();
  const std::string out = Run(std::string("menu Extensions/Ombra/Glintlist\nwindow ") + kListTitle +
                              " size 608 324\ndump window " + kListTitle + "\n");
  for (const char* line : {
           "  1009 listbox (7,28 586x220)",
           "  1002 ownerdraw \"\" (9,256 18x20)",
           "  1005 ownerdraw \"\" (63,256 18x20)",
           "  1006 button \"Select &All\" (105,256 68x21)",
           "  1017 button \"&Export\" (387,256 68x21)",
           "  1016 static \"Item 1 of 3\" (9,284 164x16)",
           "  1015 static \"Page item number: 1\" (176,284 407x16)",  // right edge 21 pixels from the window's
           "  1028 ownerdraw \"&Created\" (446,5 60x15)",
           "  1040 ownerdraw \"\" (586,284 18x20)",  // in the window's bottom-right corner
           "  1043 ownerdraw \"\" (2,280 596x4)",
           "  control 1040: bitblt 13x13 to (0,0) bitmap OBM#32761\n",
           "  control 1043: edge (0,0)-(596,4) etched top\n",
       }) {
    EXPECT_TRUE(Contains(out, line)) << line << " in\n" << out;
  }
}

// Enter and Escape become OK and Cancel, which do not end the list window.
TEST_F(ListWindowTest, EnterAndEscapeLeaveTheWindowOpen) {
  OpenSample();
  Run(std::string("menu Extensions/Ombra/Glintlist\nwindow ") + kListTitle + " enter; escape\n");
  EXPECT_TRUE(Contains(Run("windows\n"), "\"Glint Window 1.2\" at (100,100 482x204) visible"));
  EXPECT_FALSE(MenuItemEnabled("Extensions/Ombra/Glintlist"));
  Run(std::string("window ") + kListTitle + " close\n");
  EXPECT_TRUE(MenuItemEnabled("Extensions/Ombra/Glintlist"));
}

// The window cannot be made: no window, no host record, the command
// answers false and can be given again.
TEST_F(ListWindowTest, AFailedCreationLeavesTheListClosed) {
  OpenSample();
  Run("host window-fail 1\n");
  std::string why;
  RunMenuItem("Extensions/Ombra/Glintlist", &why);
  EXPECT_EQ(Run("windows\n"), "> windows\nno windows\n");
  EXPECT_TRUE(MenuItemEnabled("Extensions/Ombra/Glintlist"));
  EXPECT_TRUE(ShownLines().empty());
  EXPECT_TRUE(RunMenuItem("Extensions/Ombra/Glintlist", &why)) << why;
  EXPECT_EQ(Window().items, 3);
  EXPECT_TRUE(Contains(Run("windows\n"), "Op200 calls"));
}

TEST_F(ListWindowTest, ManyCyclesLeaveNoWindowRecordOrGraphicsObject) {
  OpenSample();
  Run(std::string("menu Extensions/Ombra/Glintlist\nwindow ") + kListTitle + " close\n");
  const int objects = platform::LiveGdiObjectCount();
  const int contexts = platform::LiveDCCount();
  std::string script;
  for (int i = 0; i < 20; ++i) {
    script += std::string("menu Extensions/Ombra/Glintlist\nwindow ") + kListTitle + " click 1009 1; press 1005; close\n";
  }
  Run(script);
  EXPECT_EQ(Run("windows\n"), "> windows\nno windows\n");
  EXPECT_EQ(platform::LiveGdiObjectCount(), objects);
  EXPECT_EQ(platform::LiveDCCount(), contexts);
  EXPECT_EQ(CurrentHostBalance(), HostBalance{});
}

// Unloading with the window open destroys it and writes nothing.
TEST_F(ListWindowTest, QuitWithTheWindowOpenWritesNothing) {
  OpenSample();
  Run(std::string("menu Extensions/Ombra/Glintlist\nwindow ") + kListTitle + " move 300 200\n");
  const std::string before = ReadSettingsFile();
  const SessionRun run = RunSession("quit\n", true);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadSettingsFile(), before);
  EXPECT_EQ(Run("windows\n"), "> windows\nno windows\n");
}

// A command that invalidates the list window and then fails with a script
// error: what it invalidated is painted all the same.
TEST_F(ListWindowTest, ACommandEndingInAScriptErrorStillPaints) {
  if (viewer::FindCommand("invalidate-then-fail") == nullptr) {
    viewer::RegisterCommand({"invalidate-then-fail", "invalidate-then-fail", {0, 0}, "(test) invalidates the list, fails",
                             [](const viewer::CommandArgs&, viewer::CommandContext&) {
                               ::InvalidateRect(platform::FindTopLevelWindow("Glint Window 1.2"), nullptr, TRUE);
                               throw viewer::ScriptError("failed on purpose");
                             }});
  }
  OpenSample();
  Run("menu Extensions/Ombra/Glintlist\n");
  Window();  // takes what was drawn so far
  const SessionRun run = RunSession("invalidate-then-fail\n");
  EXPECT_EQ(run.err, "test.session:1: failed on purpose\n");
  const ListWindowView view = Window();
  EXPECT_EQ(view.rowTexts.size(), 3u) << ::testing::PrintToString(view.drawn);
}

}  // namespace
}  // namespace ombra::test
