// Popup menus: building, the scripted user's pick and what it prints.
#include "platform/classlib.h"
#include "platform/menu.h"
#include "platform_test.h"

namespace {

// A window object that records the commands its window receives.
class CommandRecorder : public CWnd {
 public:
  // Holds the wParam of each command the attached window gets, in order.
  std::vector<WPARAM> commands;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(wParam);
    return TRUE;
  }
};

class PopupMenuTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    owner_ = CreateWindowEx(0, "#32770", "Owner", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner_, nullptr);
    // Attaching routes the window's commands to OnCommand. TearDown detaches before the base
    // reset.
    recorder_.Attach(owner_);
  }
  void TearDown() override {
    recorder_.Detach();
    PlatformTest::TearDown();
  }
  // Builds three items: 40000 grayed, a separator, and 40003, as GetMenuItemCount confirms below.
  HMENU Build() {
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 40000, "All Types");
    EnableMenuItem(menu, 40000, MF_GRAYED);
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, 40003, "Note");
    return menu;
  }
  HWND owner_ = nullptr;
  CommandRecorder recorder_;
};

TEST_F(PopupMenuTest, APickReachesTheOwnerAsACommandBeforeTrackingReturns) {
  HMENU menu = Build();
  // Queued before tracking, so the scripted user picks 40003.
  platform::QueuePopupAnswer(40003);
  EXPECT_TRUE(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, 12, 40, 0, owner_, nullptr));
  // The command, with the id in the low word and 0 in the high word, was delivered before
  // TrackPopupMenu returned.
  EXPECT_EQ(recorder_.commands, (std::vector<WPARAM>{MAKEWPARAM(40003, 0)}));
  EXPECT_TRUE(DestroyMenu(menu));
  // The transcript lists the position, the owner's caption, each item with its state, and then the
  // pick.
  EXPECT_EQ(platform::TakeTranscriptLines(), (std::vector<std::string>{
                                                 "popup menu at (12,40) owner \"Owner\"",
                                                 "  40000 \"All Types\" grayed",
                                                 "  separator",
                                                 "  40003 \"Note\"",
                                                 "  picked 40003",
                                             }));
  EXPECT_EQ(platform::LiveMenuCount(), 0);
}

TEST_F(PopupMenuTest, WhatCannotBePickedIsRefusedAndTheMenuDismissed) {
  const struct {
    const char* name;
    bool queue;
    UINT answer;
    const char* last;
  } cases[] = {
      {"grayed", true, 40000, "  refused: item 40000 is grayed; dismissed"},
      {"no such item", true, 41000, "  refused: no item 41000; dismissed"},
      {"none", true, 0, "  dismissed"},
      {"unanswered", false, 0, "  dismissed (unanswered)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HMENU menu = Build();
    if (c.queue) platform::QueuePopupAnswer(c.answer);
    // With TPM_RETURNCMD, a refused pick, an answer of 0 or no answer at all each give 0 and send
    // no command.
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner_, nullptr), 0);
    EXPECT_EQ(platform::TakeTranscriptLines().back(), c.last);
    EXPECT_TRUE(recorder_.commands.empty());
    DestroyMenu(menu);
  }
  // Each queued answer was used by its own tracking, so none are left for later tests.
  EXPECT_EQ(platform::PendingPopupAnswers(), 0u);
  EXPECT_EQ(platform::LiveMenuCount(), 0);
}

TEST_F(PopupMenuTest, EnableMenuItemAnswersThePreviousStateAndMissingItems) {
  HMENU menu = Build();
  // EnableMenuItem answers the state before the change, and -1 as UINT for an id that is not in
  // the menu.
  EXPECT_EQ(EnableMenuItem(menu, 40000, MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(EnableMenuItem(menu, 40003, MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(EnableMenuItem(menu, 1, MF_GRAYED), static_cast<UINT>(-1));
  EXPECT_EQ(GetMenuItemCount(menu), 3);
  DestroyMenu(menu);
  // A destroyed handle is no longer a menu and refuses new items.
  EXPECT_FALSE(IsMenu(menu));
  EXPECT_FALSE(AppendMenu(menu, MF_STRING, 1, "x"));
}

}  // namespace
