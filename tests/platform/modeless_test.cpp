// Modeless windows: item height asked at creation, painting of owner-drawn
// items that fit, scrolling into view, the user's clicks with the
// extended-selection rules, dragging the frame, Enter and Escape, and the
// host's guard around a failing handler.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/classlib.h"
#include "platform/modeless.h"
#include "platform_test.h"
#include "test_ids.h"

namespace {

using platform::DialogStep;

// A window that logs what it is asked to draw and what it is told.
class CRowsDlg : public CDialog {
 public:
  CRowsDlg() : CDialog(IDD_MODELESS) {}
  std::vector<std::string> log;
  bool failDrawing = false;

 protected:
  void OnMeasureItem(int, LPMEASUREITEMSTRUCT item) { item->itemHeight = 10; }
  void OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
    if (failDrawing) throw std::runtime_error("drawing failed");
    const char* action = item->itemAction == ODA_DRAWENTIRE ? "entire" : item->itemAction == ODA_SELECT ? "select" : "focus";
    log.push_back("draw " + std::to_string(id) + " " + std::to_string(static_cast<int>(item->itemID)) + " " +
                  action + ((item->itemState & ODS_SELECTED) ? " selected" : "") +
                  ((item->itemState & ODS_FOCUS) ? " focus" : "") + " top " + std::to_string(item->rcItem.top));
  }
  void OnGetMinMaxInfo(MINMAXINFO* info) { info->ptMinTrackSize = POINT{300, 150}; }
  void OnSelChange() { log.push_back("selchange"); }
  void OnOK() override { log.push_back("ok"); }
  void OnCancel() override { log.push_back("cancel"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRowsDlg, CDialog)
  ON_WM_MEASUREITEM()
  ON_WM_DRAWITEM()
  ON_WM_GETMINMAXINFO()
  ON_LBN_SELCHANGE(IDC_ROWS, &CRowsDlg::OnSelChange)
END_MESSAGE_MAP()

class ModelessTest : public PlatformTest {
 protected:
  void Open(int items) {
    ASSERT_TRUE(dialog_.Create(IDD_MODELESS));
    list_ = ::GetDlgItem(dialog_.m_hWnd, IDC_ROWS);
    for (int i = 0; i < items; ++i) ::SendMessage(list_, LB_ADDSTRING, 0, 100 + i);
    dialog_.ShowWindow(SW_SHOW);
    platform::PaintPendingWindows();
    dialog_.log.clear();
  }
  CRowsDlg dialog_;
  HWND list_ = nullptr;
};

TEST_F(ModelessTest, PaintsOnlyTheItemsThatFitWithTheMeasuredHeight) {
  // 42 dialog units are 68 pixels, 66 inside the border: six items of 10.
  ASSERT_NO_FATAL_FAILURE(Open(20));
  EXPECT_EQ(::SendMessage(list_, LB_GETITEMHEIGHT, 0, 0), 10);
  ::InvalidateRect(list_, nullptr, TRUE);
  platform::PaintPendingWindows();
  ASSERT_EQ(dialog_.log.size(), 6u);
  EXPECT_EQ(dialog_.log.front(), "draw 1040 0 entire focus top 0");
  EXPECT_EQ(dialog_.log.back(), "draw 1040 5 entire top 50");
}

TEST_F(ModelessTest, RedrawOffKeepsTheListUnpaintedAndSelectingScrollsIntoView) {
  ASSERT_NO_FATAL_FAILURE(Open(20));
  ::SendMessage(list_, WM_SETREDRAW, FALSE, 0);
  ::SendMessage(list_, LB_SETSEL, TRUE, 12);
  platform::PaintPendingWindows();
  EXPECT_TRUE(dialog_.log.empty());
  ::SendMessage(list_, WM_SETREDRAW, TRUE, 0);
  platform::PaintPendingWindows();
  EXPECT_EQ(::SendMessage(list_, LB_GETTOPINDEX, 0, 0), 7);
  ASSERT_EQ(dialog_.log.size(), 6u);
  EXPECT_EQ(dialog_.log.back(), "draw 1040 12 entire selected focus top 50");
}

TEST_F(ModelessTest, ClicksFollowTheExtendedSelectionRules) {
  ASSERT_NO_FATAL_FAILURE(Open(10));
  struct Case {
    const char* name;
    std::vector<DialogStep> steps;
    std::vector<int> selected;
  };
  const std::vector<Case> cases = {
      {"plain", {DialogStep::Click(IDC_ROWS, 2), DialogStep::Click(IDC_ROWS, 4)}, {4}},
      {"ctrl adds", {DialogStep::Click(IDC_ROWS, 2), DialogStep::Click(IDC_ROWS, 3, DialogStep::kCtrl)}, {2, 3}},
      {"ctrl removes", {DialogStep::Click(IDC_ROWS, 2), DialogStep::Click(IDC_ROWS, 2, DialogStep::kCtrl)}, {}},
      {"shift range", {DialogStep::Click(IDC_ROWS, 5), DialogStep::Click(IDC_ROWS, 2, DialogStep::kShift)}, {2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog_.log.clear();
    platform::ActOnWindow(dialog_.m_hWnd, c.steps);
    std::vector<int> selected(10);
    selected.resize(static_cast<std::size_t>(
        ::SendMessage(list_, LB_GETSELITEMS, 10, reinterpret_cast<LPARAM>(selected.data()))));
    EXPECT_EQ(selected, c.selected);
    EXPECT_EQ(std::count(dialog_.log.begin(), dialog_.log.end(), "selchange"), 2);
  }
  // A selection made by the program is not a user's: no notification.
  dialog_.log.clear();
  ::SendMessage(list_, LB_SETSEL, TRUE, 0);
  EXPECT_EQ(dialog_.log, (std::vector<std::string>{"draw 1040 0 select selected top 0",
                                                   "draw 1040 2 focus selected top 20",
                                                   "draw 1040 0 focus selected focus top 0"}));
}

TEST_F(ModelessTest, WindowStepsSizeWithinTheTrackingSizeAndEnterEscapeAreCommands) {
  ASSERT_NO_FATAL_FAILURE(Open(3));
  platform::ActOnWindow(dialog_.m_hWnd, {DialogStep::Size(200, 100), DialogStep::Move(40, 50), DialogStep::Enter(),
                                         DialogStep::Key(27), DialogStep::Press(IDC_NAV)});
  RECT rect{};
  ::GetWindowRect(dialog_.m_hWnd, &rect);
  EXPECT_EQ(rect.left, 40);
  EXPECT_EQ(rect.top, 50);
  EXPECT_EQ(rect.right - rect.left, 300);
  EXPECT_EQ(rect.bottom - rect.top, 150);
  EXPECT_NE(std::find(dialog_.log.begin(), dialog_.log.end(), "ok"), dialog_.log.end());
  EXPECT_NE(std::find(dialog_.log.begin(), dialog_.log.end(), "cancel"), dialog_.log.end());
  // The owner-drawn button is drawn held down, then let go.
  EXPECT_NE(std::find(dialog_.log.begin(), dialog_.log.end(), "draw 1041 0 select selected focus top 0"),
            dialog_.log.end());
  EXPECT_TRUE(::IsWindowVisible(dialog_.m_hWnd));
}

std::vector<std::string> gGuarded;

bool TestGuard(const std::string& what, void (*call)(void*), void* context) {
  try {
    call(context);
    return true;
  } catch (const std::exception& e) {
    gGuarded.push_back(what + ": " + e.what());
    return false;
  }
}

TEST_F(ModelessTest, TheHostsGuardRunsPaintingAndSteps) {
  ASSERT_NO_FATAL_FAILURE(Open(3));
  gGuarded.clear();
  platform::SetMessageGuard(&TestGuard);
  dialog_.failDrawing = true;
  ::InvalidateRect(dialog_.m_hWnd, nullptr, TRUE);
  platform::PaintPendingWindows();
  platform::ActOnWindow(dialog_.m_hWnd, {DialogStep::Click(IDC_ROWS, 1)});
  platform::SetMessageGuard(nullptr);
  // Each drawing of an item is a message to the dialog's object, delivered
  // inside the guard: each drawing of the painting, of the click and of the
  // painting after the step (the button was never painted) fails on its
  // own, and the rest goes on.
  ASSERT_EQ(gGuarded.size(), 6u);
  for (const std::string& failure : gGuarded) {
    EXPECT_EQ(failure, "the window \"Rows\" (message 43): drawing failed");  // WM_DRAWITEM
  }
}

}  // namespace

namespace {

// The window-creation hook: the top-level window after n more successful
// ones is not made, once; controls do not count.
TEST_F(ModelessTest, TheCreationHookFailsOneTopLevelWindow) {
  auto topLevel = [] {
    return CreateWindowEx(0, "Window", "top", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  };
  platform::FailTopLevelWindowAfter(1);
  const HWND first = topLevel();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(CreateWindowEx(0, "Button", "child", WS_CHILD, 0, 0, 5, 5, first, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(platform::TopLevelWindowsBeforeFailure(), 0);
  CRowsDlg dialog;
  EXPECT_FALSE(dialog.Create(IDD_MODELESS));
  EXPECT_EQ(::GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_EQ(platform::TopLevelWindowsBeforeFailure(), -1);
  EXPECT_NE(topLevel(), nullptr) << "once";

  platform::FailTopLevelWindowAfter(0);
  platform::FailTopLevelWindowAfter(-1);
  EXPECT_NE(topLevel(), nullptr) << "lifted";
  platform::FailTopLevelWindowAfter(0);
  platform::ResetForTest();
  EXPECT_EQ(platform::TopLevelWindowsBeforeFailure(), -1) << "lifted by a reset";
}

}  // namespace
