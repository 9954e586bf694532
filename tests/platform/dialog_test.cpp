// Dialogs from templates: data exchange both ways, the class library's
// refusal, the dialog manager's rules, unanswered dialogs, nesting and
// placement.
#include "platform/classlib.h"
#include "platform/scripted_user.h"
#include "platform_test.h"
#include "test_dialogs.h"

namespace {

using platform::DialogStep;

class DialogTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // Events() is a log shared across the dialogs, so it is cleared to leave only this test's
    // notifications.
    Events().clear();
  }

  // If the control is missing, the test is marked failed and a static empty ControlView is
  // returned, so the caller can still read its fields without a null dereference.
  static const platform::ControlView& Control(const platform::DialogView& view, int id) {
    if (const platform::ControlView* control = platform::FindControl(view, id)) return *control;
    static platform::ControlView none;
    ADD_FAILURE() << "no control " << id;
    return none;
  }
};

TEST_F(DialogTest, ShowsTheMembersInTheControls) {
  CTestPrefsDlg dialog;
  // No answer is queued, so the dialog ends as an unanswered Cancel; only the snapshot taken when
  // it was shown is checked.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  auto runs = platform::DialogRuns();
  ASSERT_EQ(runs.size(), 1u);
  const platform::DialogView& shown = runs[0].shown;
  EXPECT_EQ(shown.caption, "Test Preferences");
  EXPECT_EQ(Control(shown, IDC_SHOW_BUTTON).check, 1);
  EXPECT_EQ(Control(shown, IDC_TITLE).text, "User 1");
  EXPECT_EQ(Control(shown, IDC_WIDTH).text, "3");
  EXPECT_EQ(Control(shown, IDC_COLOR).selection, 2);
  EXPECT_EQ(Control(shown, IDC_COLOR).items, (std::vector<std::string>{"Black", "White", "Custom..."}));
  EXPECT_EQ(Control(shown, IDC_START).check, 0);
  EXPECT_EQ(Control(shown, IDC_END).check, 1);
  // The first control with a tab stop has the focus.
  EXPECT_EQ(shown.focusId, IDC_SHOW_BUTTON);
}

TEST_F(DialogTest, ReadsTheControlsBackAtOk) {
  platform::QueueDialogAnswer({DialogStep::Check(IDC_SHOW_BUTTON, false), DialogStep::SetText(IDC_TITLE, "Ann"),
                               DialogStep::SetText(IDC_WIDTH, " 42 "), DialogStep::PickCombo(IDC_COLOR, 0),
                               DialogStep::PickRadio(IDC_ALL), DialogStep::Press(IDOK)});
  CTestPrefsDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_showButton, 0);
  EXPECT_EQ(dialog.m_title, "Ann");
  EXPECT_EQ(dialog.m_width, 42);
  EXPECT_EQ(dialog.m_color, 0);
  // Picking IDC_ALL reads back as index 2 of its radio group.
  EXPECT_EQ(dialog.m_location, 2);
  EXPECT_TRUE(platform::DialogRuns()[0].answered);
  // Only the user's own picks notify; the data exchange's do not.
  EXPECT_EQ(Events(), (std::vector<std::string>{"width set-focus", "width kill-focus", "color 0",
                                                "location 1011", "OnOK"}));
}

TEST_F(DialogTest, NoneSelectedReadsAsMinusOne) {
  CTestPrefsDlg dialog;
  dialog.m_location = 7;  // no such button: the group shows none
  dialog.m_color = -1;
  platform::QueueDialogAnswer({DialogStep::Press(IDOK)});
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_location, -1);
  EXPECT_EQ(dialog.m_color, -1);
}

struct RefusalCase {
  const char* name;
  const char* typed;
  const char* prompt;
};

class RefusalTest : public DialogTest, public ::testing::WithParamInterface<RefusalCase> {};

// The bad width is refused at the first OK, after the check box was also cleared. The Inspect then
// captures the focus and selection, and the width "9" with a second OK succeeds.
TEST_P(RefusalTest, PromptsPutsTheFocusBackAndStaysOpen) {
  const RefusalCase& c = GetParam();
  int focus = 0;
  DWORD selection = 0;
  platform::QueueDialogAnswer(
      {DialogStep::SetText(IDC_WIDTH, c.typed), DialogStep::Check(IDC_SHOW_BUTTON, false),
       DialogStep::Press(IDOK), DialogStep::Inspect([&](HWND dialog) {
         focus = GetDlgCtrlID(GetFocus());
         selection = static_cast<DWORD>(SendDlgItemMessage(dialog, IDC_WIDTH, EM_GETSEL, 0, 0));
       }),
       DialogStep::SetText(IDC_WIDTH, "9"), DialogStep::Press(IDOK)});
  CTestPrefsDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  auto boxes = platform::MessageBoxRuns();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, c.prompt);
  EXPECT_EQ(boxes[0].caption, "platform tests");
  EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(focus, IDC_WIDTH);
  // The low word of EM_GETSEL is the selection start and the high word is its end. The whole typed
  // text is selected, so for "" both are 0.
  EXPECT_EQ(LOWORD(selection), 0);
  EXPECT_EQ(HIWORD(selection), std::string(c.typed).size());
  // The refused OK stored nothing; the second one stored everything.
  EXPECT_EQ(dialog.m_okCount, 1);
  EXPECT_EQ(dialog.m_width, 9);
  EXPECT_EQ(dialog.m_showButton, 0);
}

// Eleven digits do not fit in 32 bits and are refused as "not an integer", not with the range
// message that "101" and "-3" get.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(RefusalCase{"Letters", "abc", "Please enter an integer."},
                      RefusalCase{"TrailingLetters", "12abc", "Please enter an integer."},
                      RefusalCase{"Empty", "", "Please enter an integer."},
                      RefusalCase{"Beyond32Bits", "99999999999", "Please enter an integer."},
                      RefusalCase{"OutOfRange", "101", "Please enter an integer between 1 and 100."},
                      RefusalCase{"Negative", "-3", "Please enter an integer between 1 and 100."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, RefusedDialogCancelledLeavesTheMembers) {
  platform::QueueDialogAnswer({DialogStep::SetText(IDC_WIDTH, "x"), DialogStep::Press(IDOK),
                               DialogStep::Press(IDCANCEL)});
  CTestPrefsDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The refused OK stored nothing and Cancel leaves the member at its default of 3.
  EXPECT_EQ(dialog.m_width, 3);
  EXPECT_EQ(dialog.m_okCount, 0);
}

TEST_F(DialogTest, TextLimitHoldsTypingAndRefusesALongerMember) {
  // The title edit holds at most 10 characters, so the 15 typed ones are cut to "abcdefghij".
  platform::QueueDialogAnswer({DialogStep::SetText(IDC_TITLE, "abcdefghijklmno"), DialogStep::Press(IDOK)});
  CTestPrefsDlg typed;
  EXPECT_EQ(typed.DoModal(), IDOK);
  EXPECT_EQ(typed.m_title, "abcdefghij");

  platform::QueueDialogAnswer({DialogStep::Press(IDOK), DialogStep::Press(IDCANCEL)});
  CTestPrefsDlg loaded;
  // A 12-character member does get into the edit, but it is refused at OK with the length message;
  // Cancel then ends the dialog.
  loaded.m_title = "twelve chars";
  EXPECT_EQ(loaded.DoModal(), IDCANCEL);
  auto boxes = platform::MessageBoxRuns();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Please enter no more than 10 characters.");
}

TEST_F(DialogTest, DigitsOnlyEditRefusesTypedLetters) {
  // The letter is dropped as it is typed, so "4a2" reads back as 42.
  platform::QueueDialogAnswer({DialogStep::SetText(IDC_DIGITS, "4a2"), DialogStep::Press(IDOK)});
  CTestPrefsDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_digits, 42);
}

TEST_F(DialogTest, ClickMovesTheFocusBeforeTheClickButEnterDoesNot) {
  // Pressing OK moves the focus to the button first, so the width edit loses focus before OnOK.
  // Enter does not move the focus, so no kill-focus is logged.
  platform::QueueDialogAnswer({DialogStep::Focus(IDC_WIDTH), DialogStep::Press(IDOK)});
  CTestPrefsDlg clicked;
  EXPECT_EQ(clicked.DoModal(), IDOK);
  EXPECT_EQ(Events(), (std::vector<std::string>{"width set-focus", "width kill-focus", "OnOK"}));

  Events().clear();
  platform::QueueDialogAnswer({DialogStep::Focus(IDC_WIDTH), DialogStep::Enter()});
  CTestPrefsDlg entered;
  EXPECT_EQ(entered.DoModal(), IDOK);
  EXPECT_EQ(Events(), (std::vector<std::string>{"width set-focus", "OnOK"}));
}

TEST_F(DialogTest, EnterOnAFocusedPushButtonPressesThatButton) {
  // Enter goes to the focused push button, here Cancel, and not to the default OK.
  platform::QueueDialogAnswer({DialogStep::Focus(IDCANCEL), DialogStep::Enter()});
  CTestPrefsDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, CloseBoxAndEscapeAreCancel) {
  for (const DialogStep& step : {DialogStep::Close(), DialogStep::Escape()}) {
    Events().clear();
    // The typed width is dropped, because Close and Escape both end in OnCancel.
    platform::QueueDialogAnswer({DialogStep::SetText(IDC_WIDTH, "50"), step});
    CTestPrefsDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_width, 3);
    EXPECT_EQ(Events().back(), "OnCancel");
  }
}

TEST_F(DialogTest, UnansweredDialogIsCancelledAndReported) {
  CTestPrefsDlg nobody;
  EXPECT_EQ(nobody.DoModal(), IDCANCEL);
  // This answer has no closing step, so once it runs out the dialog is cancelled as unanswered,
  // just like the one with no answer at all.
  platform::QueueDialogAnswer({DialogStep::SetText(IDC_WIDTH, "50")});
  CTestPrefsDlg unfinished;
  EXPECT_EQ(unfinished.DoModal(), IDCANCEL);
  EXPECT_EQ(unfinished.m_width, 3);
  auto runs = platform::DialogRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_FALSE(runs[0].answered);
  EXPECT_FALSE(runs[1].answered);
  EXPECT_EQ(platform::UnansweredDialogCount(), 2u);
  EXPECT_EQ(runs[0].log.back(), "dialog 100 ended: Cancel (unanswered)");
  EXPECT_EQ(Events().back(), "OnCancel");
}

TEST_F(DialogTest, RefusedStepsAreReportedAndDoNothing) {
  // The steps are an unknown id, text set on a check box, and combo entry 3 of only 3 entries (0
  // to 2). Each is logged as refused and changes nothing, so the final OK still succeeds.
  platform::QueueDialogAnswer({DialogStep::Press(4242), DialogStep::SetText(IDC_SHOW_BUTTON, "x"),
                               DialogStep::PickCombo(IDC_COLOR, 3), DialogStep::Press(IDOK)});
  CTestPrefsDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  std::vector<std::string> log = platform::DialogRuns()[0].log;
  std::vector<std::string> refusals;
  for (const std::string& line : log) {
    if (line.find("refused:") != std::string::npos) refusals.push_back(line);
  }
  EXPECT_EQ(refusals, (std::vector<std::string>{"    refused: no control 4242",
                                                "    refused: control 1013 is not an edit",
                                                "    refused: combo box 1001 has no entry 3 (it has 3)"}));
}

TEST_F(DialogTest, DisabledControlsCannotBeUsed) {
  // Both controls are disabled from inside the running dialog, before the steps that try to use
  // them.
  platform::QueueDialogAnswer({DialogStep::Inspect([](HWND dialog) {
                                 EnableWindow(GetDlgItem(dialog, IDC_WIDTH), FALSE);
                                 EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
                               }),
                               DialogStep::SetText(IDC_WIDTH, "50"), DialogStep::Enter(), DialogStep::Show()});
  CTestPrefsDlg dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.m_okCount, 0);
  std::vector<std::string> log = platform::DialogRuns()[0].log;
  EXPECT_NE(std::find(log.begin(), log.end(), "    refused: control 1000 is disabled"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "    refused: the default button is disabled"), log.end());
}

TEST_F(DialogTest, NestedDialogTakesTheNextAnswerAndClosesItsParent) {
  // The button opens the nested Preferences dialog, which takes the second queued answer. The
  // About dialog then returns IDOK with the nested result kept.
  platform::QueueDialogAnswer({DialogStep::Press(IDC_PREFS)});
  platform::QueueDialogAnswer({DialogStep::SetText(IDC_WIDTH, "8"), DialogStep::Press(IDCANCEL)});
  CTestAboutDlg about;
  EXPECT_EQ(about.DoModal(), IDOK);
  EXPECT_EQ(about.m_prefsResult, IDCANCEL);
  auto runs = platform::DialogRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].shown.caption, "About Test");
  EXPECT_EQ(runs[1].shown.caption, "Test Preferences");
  EXPECT_TRUE(runs[0].answered);
  EXPECT_TRUE(runs[1].answered);
  // Both queued answers were used up, one by each dialog.
  EXPECT_EQ(platform::PendingDialogAnswers(), 0u);
}

TEST_F(DialogTest, AnEmptyMessageMapPassesCommandsToTheBaseClass) {
  platform::QueueDialogAnswer({DialogStep::Press(IDC_PREFS)});
  platform::QueueDialogAnswer({DialogStep::Press(IDOK)});
  // Its message map is empty, so IDC_PREFS reaches the base class handler, which still opens the
  // nested dialog.
  CPlainAboutDlg about;
  EXPECT_EQ(about.DoModal(), IDOK);
  EXPECT_EQ(about.m_prefsResult, IDOK);
  EXPECT_EQ(platform::DialogRuns().size(), 2u);
}

TEST_F(DialogTest, ModalDialogIsPlacedAtItsTemplatePosition) {
  struct Case {
    int dpi;
    RECT expected;
  };
  // 100 x 40 units at (8, 16), plus a dialog frame (3 pixels each side)
  // and a caption (19 pixels).
  for (const Case& c : {Case{96, RECT{12, 26, 12 + 150 + 6, 26 + 65 + 25}},
                        Case{120, RECT{16, 32, 16 + 200 + 6, 32 + 80 + 25}}}) {
    // The reset is done before the dpi is set, so each case starts clean before its placement.
    platform::ResetForTest();
    platform::SetScreenDpi(c.dpi);
    RECT rect{};
    platform::QueueDialogAnswer({DialogStep::Inspect([&](HWND dialog) { GetWindowRect(dialog, &rect); }),
                                 DialogStep::Press(IDCANCEL)});
    CDialog dialog(IDD_PLACED);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(rect.left, c.expected.left) << c.dpi;
    EXPECT_EQ(rect.top, c.expected.top) << c.dpi;
    EXPECT_EQ(rect.right, c.expected.right) << c.dpi;
    EXPECT_EQ(rect.bottom, c.expected.bottom) << c.dpi;
  }
}

TEST_F(DialogTest, DialogWithAParentIsPlacedInItsClientArea) {
  HWND parent = CreateWindowEx(0, "Window", "Host", WS_POPUP | WS_CAPTION, 100, 50, 600, 400, nullptr,
                               nullptr, nullptr, nullptr);
  CWnd* parentWnd = CWnd::FromHandle(parent);
  RECT rect{};
  platform::QueueDialogAnswer({DialogStep::Inspect([&](HWND dialog) { GetWindowRect(dialog, &rect); }),
                               DialogStep::Press(IDCANCEL)});
  CDialog dialog(IDD_PLACED, parentWnd);
  dialog.DoModal();
  // The host's client area starts inside its border (3) and caption (19).
  EXPECT_EQ(rect.left, 100 + 3 + 12);
  EXPECT_EQ(rect.top, 50 + 3 + 19 + 26);
  DestroyWindow(parent);
}

TEST_F(DialogTest, CentredTemplateIsCentredOnTheScreen) {
  RECT rect{};
  // There is no closing step, so the dialog ends as unanswered once the size has been captured.
  platform::QueueDialogAnswer({DialogStep::Inspect([&](HWND dialog) { GetWindowRect(dialog, &rect); })});
  CDialog dialog(IDD_CENTERED);
  dialog.DoModal();
  // The screen is 1024 × 768, and the dialog's top-left corner is half of the remaining space on
  // each axis.
  EXPECT_EQ(rect.left, (1024 - (rect.right - rect.left)) / 2);
  EXPECT_EQ(rect.top, (768 - (rect.bottom - rect.top)) / 2);
}

TEST_F(DialogTest, MissingTemplateAnswersMinusOne) {
  CDialog dialog(4321u);
  // With no template, no window is created and no run is recorded.
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_TRUE(platform::DialogRuns().empty());
}

TEST_F(DialogTest, NamedTemplateIsFoundIgnoringCase) {
  CDialog dialog("named");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The lookup ignores case, and the run records the template's name in upper case.
  EXPECT_EQ(platform::DialogRuns()[0].shown.templateName, "NAMED");
}

TEST_F(DialogTest, DialogWindowIsGoneAfterTheRunAndNothingLeaks) {
  int objects = platform::LiveGdiObjectCount();
  HWND seen = nullptr;
  platform::QueueDialogAnswer({DialogStep::Inspect([&](HWND dialog) { seen = dialog; })});
  CTestPrefsDlg dialog;
  dialog.DoModal();
  // After DoModal returns, the window is destroyed, the focus is cleared, and the GDI object count
  // is back to where it started.
  EXPECT_FALSE(IsWindow(seen));
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(platform::LiveGdiObjectCount(), objects);
}

}  // namespace
