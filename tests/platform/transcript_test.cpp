// What the scripted user records and prints, and the text form of steps.
#include "platform/classlib.h"
#include "platform/scripted_user.h"
#include "platform/transcript_text.h"
#include "platform_test.h"
#include "test_dialogs.h"

namespace {

using platform::DialogStep;

class TranscriptTest : public PlatformTest {};

TEST_F(TranscriptTest, PrintsTheDialogTheStepsAndTheEnd) {
  // The queued steps answer the next dialog run. The transcript gives a header line with the
  // template id, caption, rectangle, focus and colours, then one control line and one step line,
  // each indented by two spaces, and then the line that ends the dialog.
  platform::QueueDialogAnswer({DialogStep::Press(IDCANCEL)});
  CDialog dialog(IDD_PLACED);
  dialog.DoModal();
  EXPECT_EQ(platform::TranscriptLines(),
            (std::vector<std::string>{
                "dialog 102 \"Placed\" at (12,26 156x90) focus=0 colors=C0C0C0/000000",
                "  2 button \"Cancel\" (6,7 60x23) font \"MS Sans Serif\" -11",
                "  step press 2",
                "dialog 102 ended: Cancel",
            }));
}

TEST_F(TranscriptTest, IconStaticsNameTheirIcon) {
  platform::QueueDialogAnswer({DialogStep::Press(IDCANCEL)});
  CDialog dialog(IDD_QUESTION);
  dialog.DoModal();
  const std::vector<std::string> lines = platform::TranscriptLines();
  ASSERT_GE(lines.size(), 4u);
  // An icon static that has id -1 names its icon by number, and one that has an id names it by its
  // quoted name; the second is listed with a 0x0 size.
  EXPECT_EQ(lines[1], "  -1 icon 105 (6,7 27x33) font \"MS Sans Serif\" -11");
  EXPECT_EQ(lines[2], "  7 icon \"WINICON\" (45,7 0x0) font \"MS Sans Serif\" -11");
  EXPECT_EQ(lines[3], "  1007 static \"Sure?\" (90,7 75x16) font \"MS Sans Serif\" -11");
}

TEST_F(TranscriptTest, NestedDialogsAndMessageBoxesAreIndented) {
  // Answers are used in queue order: this one goes to the About dialog, whose press of 1002 opens
  // the preferences dialog, and that dialog takes the next one.
  platform::QueueDialogAnswer({DialogStep::Press(IDC_PREFS)});
  // A width of "0" fails the 1 to 100 check, so OK raises a message box and the dialog stays open.
  // When the steps run out, the dialog is cancelled and marked unanswered.
  platform::QueueDialogAnswer({DialogStep::SetText(IDC_WIDTH, "0"), DialogStep::Press(IDOK)});
  CTestAboutDlg about;
  about.DoModal();
  std::vector<std::string> lines = platform::TranscriptLines();
  // The lines are looked up anywhere in the transcript, so these checks do not test their order.
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("  step press 1002"));
  // A nested dialog's lines are indented by two more spaces; focus=1013 is the "Show button" check
  // box.
  EXPECT_TRUE(has("  dialog 100 \"Test Preferences\" at (30,49 398x309) focus=1013 colors=C0C0C0/000000"));
  EXPECT_TRUE(has("    1001 combobox (264,122 98x146) items [\"Black\",\"White\",\"Custom...\"] sel 2 font "
                  "\"MS Sans Serif\" -11"));
  EXPECT_TRUE(has("    1009 radio \"&Start of line\" (23,85 120x16) unchecked font \"MS Sans Serif\" -11"));
  EXPECT_TRUE(has("    step set 1000 \"0\""));
  EXPECT_TRUE(has("    message box \"platform tests\": \"Please enter an integer between 1 and 100.\" "
                  "[exclamation, OK] -> OK (unanswered)"));
  EXPECT_TRUE(has("    unanswered: the steps ended with the dialog open; cancelled"));
  EXPECT_TRUE(has("  dialog 100 ended: Cancel (unanswered)"));
  // The About dialog still ends with OK, because OnPrefs calls EndDialog(IDOK) whatever the nested
  // dialog returned.
  EXPECT_EQ(lines.back(), "dialog 101 ended: OK");
}

// With the detail kChanges a template's first view is shown whole and every
// later one by its first line and the controls that differ from that first
// view: the check box and radio buttons the data exchange set, then an edit
// that a `show` step sees typed into; another template starts whole.
TEST_F(TranscriptTest, LaterViewsOfATemplateShowOnlyTheControlsThatDiffer) {
  platform::SetDialogViewDetail(platform::DialogViewDetail::kChanges);
  // Each run queues its steps, builds a fresh preferences dialog with the given check box and
  // radio values, and takes only the lines that this run added.
  auto run = [](int showButton, int location, std::vector<DialogStep> steps) {
    platform::QueueDialogAnswer(std::move(steps));
    CTestPrefsDlg dialog;
    dialog.m_showButton = showButton;
    dialog.m_location = location;
    dialog.DoModal();
    return platform::TakeTranscriptLines();
  };
  // The first view of template 100 under kChanges is still printed whole.
  const std::vector<std::string> first = run(1, 1, {DialogStep::Press(IDCANCEL)});
  ASSERT_EQ(platform::DialogRuns().size(), 1u);
  std::vector<std::string> whole = platform::FormatDialogView(platform::DialogRuns()[0].shown);
  whole.push_back("  step press 2");
  whole.push_back("dialog 100 ended: Cancel");
  EXPECT_EQ(first, whole);
  // The view takes 16 - 2 = 14 lines: header and controls, without the step line and the end line.
  EXPECT_EQ(first.size(), 16u);

  const std::string header = "dialog 100 \"Test Preferences\" at (30,49 398x309) focus=1013 colors=C0C0C0/000000";
  // Check box 0 and location 2 differ from the first view's values of 1 and 1, so the check box
  // and both radio buttons whose state changed are listed. The typed title appears only at the
  // `show` step, where focus has also moved to the title edit, 1004.
  EXPECT_EQ(run(0, 2, {DialogStep::SetText(IDC_TITLE, "Anna"), DialogStep::Show(), DialogStep::Press(IDCANCEL)}),
            (std::vector<std::string>{
                header + "; controls as first shown, except:",
                "  1013 checkbox \"Show button in toolbar\" (17,24 131x21) unchecked font \"MS Sans Serif\" -11",
                "  1010 radio \"&End of line\" (23,104 120x16) unchecked font \"MS Sans Serif\" -11",
                "  1011 radio \"&All Numbers\" (23,124 120x16) checked font \"MS Sans Serif\" -11",
                "  step set 1004 \"Anna\"",
                "  step show",
                "    dialog 100 \"Test Preferences\" at (30,49 398x309) focus=1004 colors=C0C0C0/000000; controls as "
                "first shown, except:",
                "      1013 checkbox \"Show button in toolbar\" (17,24 131x21) unchecked font \"MS Sans Serif\" -11",
                "      1004 edit \"Anna\" (171,41 192x20) font \"MS Sans Serif\" -11",
                "      1010 radio \"&End of line\" (23,104 120x16) unchecked font \"MS Sans Serif\" -11",
                "      1011 radio \"&All Numbers\" (23,124 120x16) checked font \"MS Sans Serif\" -11",
                "  step press 2",
                "dialog 100 ended: Cancel",
            }));
  // The same values as the first run leave nothing to list, so only the header remains.
  EXPECT_EQ(run(1, 1, {DialogStep::Press(IDCANCEL)}),
            (std::vector<std::string>{header + "; controls as first shown", "  step press 2",
                                      "dialog 100 ended: Cancel"}));

  platform::QueueDialogAnswer({DialogStep::Press(IDCANCEL)});
  CDialog placed(IDD_PLACED);
  placed.DoModal();
  // Four lines: header, one control, one step and the end line, as in the first test.
  EXPECT_EQ(platform::TakeTranscriptLines().size(), 4u) << "another template's first view is whole";

  platform::SetDialogViewDetail(platform::DialogViewDetail::kFull);
  EXPECT_EQ(run(1, 1, {DialogStep::Press(IDCANCEL)}), whole);
  platform::SetDialogViewDetail(platform::DialogViewDetail::kChanges);
  // Setting the detail again, even back to kChanges, forgets which views were seen, so the next
  // view is printed whole.
  EXPECT_EQ(run(1, 1, {DialogStep::Press(IDCANCEL)}), whole) << "setting the detail forgets the first views";
}

TEST_F(TranscriptTest, ControlLinesOfNamedControls) {
  platform::QueueDialogAnswer({DialogStep::Press(IDCANCEL)});
  CTestPrefsDlg dialog;
  dialog.DoModal();
  const platform::DialogView view = platform::DialogRuns()[0].shown;
  // Lines follow the view's order, not the order asked for: the check box comes before Cancel, and
  // id 4711, which no control has, gives no line.
  EXPECT_EQ(platform::FormatDialogControls(view, {IDCANCEL, IDC_SHOW_BUTTON, 4711}),
            (std::vector<std::string>{
                "  1013 checkbox \"Show button in toolbar\" (17,24 131x21) checked font \"MS Sans Serif\" -11",
                "  2 button \"&Cancel\" (194,231 75x23) font \"MS Sans Serif\" -11",
            }));
}

TEST_F(TranscriptTest, TakeAnswersOnlyTheNewLines) {
  // With no answer queued, the box answers by itself and adds one line.
  MessageBox(nullptr, "one", "A", MB_OK);
  EXPECT_EQ(platform::TakeTranscriptLines().size(), 1u);
  platform::QueueMessageBoxAnswer(IDNO);
  EXPECT_EQ(MessageBox(nullptr, "two", "B", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(platform::TakeTranscriptLines(),
            (std::vector<std::string>{"message box \"B\": \"two\" [question, Yes/No] -> No"}));
  // A take right after another returns nothing, since no line was added in between.
  EXPECT_TRUE(platform::TakeTranscriptLines().empty());
}

TEST_F(TranscriptTest, MessageBoxAnswersTheDefaultButtonWhenUnanswered) {
  struct Case {
    UINT type;
    int queued;  // 0: none
    int expected;
    bool answered;
  };
  // Cases: no answer gives the default button (the second one with MB_DEFBUTTON2). A queued answer
  // among the box's buttons is used. A queued IDYES on an OK box is not used, so the box answers
  // OK as unanswered.
  for (const Case& c : {Case{MB_OK, 0, IDOK, false}, Case{MB_YESNO | MB_DEFBUTTON2, 0, IDNO, false},
                        Case{MB_OKCANCEL, IDCANCEL, IDCANCEL, true}, Case{MB_OK, IDYES, IDOK, false}}) {
    // Each case starts from a reset, so the one run checked below is its own and no queued answer
    // carries over.
    platform::ResetForTest();
    if (c.queued != 0) platform::QueueMessageBoxAnswer(c.queued);
    EXPECT_EQ(MessageBox(nullptr, "text", nullptr, c.type), c.expected);
    auto runs = platform::MessageBoxRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].answered, c.answered);
    // A null caption is recorded as "Error".
    EXPECT_EQ(runs[0].caption, "Error");
  }
}

TEST(StepTextTest, ParsesAndDescribesSteps) {
  std::vector<DialogStep> steps;
  std::string error;
  // Steps are separated by ";" or a line break, and quoted text keeps escaped quotes and a ";"
  // inside it. "OK" and "cancel" are read as ids 1 and 2, so Describe prints the numbers.
  ASSERT_TRUE(platform::ParseDialogSteps(
      "set 1154 \"a \\\"b\\\";c\"; check 1013 off\ncombo 1001 2; radio 1062; focus 1000; press OK; "
      "press cancel; enter; escape; close; show",
      &steps, &error))
      << error;
  std::vector<std::string> described;
  for (const DialogStep& step : steps) described.push_back(step.Describe());
  EXPECT_EQ(described, (std::vector<std::string>{"set 1154 \"a \\\"b\\\";c\"", "check 1013 off", "combo 1001 2",
                                                  "radio 1062", "focus 1000", "press 1", "press 2", "enter",
                                                  "escape", "close", "show"}));
}

TEST(StepTextTest, RefusesBadSteps) {
  struct Case {
    const char* text;
    const char* error;
  };
  // A wrong form gives "step N (name): expected: " and the step's usage, counting steps from 1.
  // Unclosed text and an unknown step name carry no such prefix, and a bad combo index passes on
  // the whole-number reader's message.
  for (const Case& c : {Case{"press", "step 1 (press): expected: press ID"},
                        Case{"check 5 maybe", "step 1 (check): expected: check ID on|off"},
                        Case{"enter; set 5 unquoted", "step 2 (set): expected: set ID \"text\""},
                        Case{"set 5 \"open", "unterminated text"}, Case{"jump 5", "unknown step 'jump'"},
                        Case{"combo 5 x", "step 1 (combo): bad entry index: \"x\" is not a whole number"},
                        Case{"click 1009 4 alt", "step 1 (click): expected: click ID ITEM [shift|ctrl]"},
                        Case{"size 300", "step 1 (size): expected: size W H"},
                        Case{"key 999", "step 1 (key): expected: key VK"}}) {
    std::vector<DialogStep> steps;
    std::string error;
    EXPECT_FALSE(platform::ParseDialogSteps(c.text, &steps, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(TranscriptText, TextsPointsRectanglesAndColours) {
  constexpr auto kLiteral = platform::QuoteEscapes::kSourceLiteral;
  struct Case {
    const char* name;
    std::string shown;
    const char* expected;
  } cases[] = {
      {"plain text", platform::QuoteText("Glint Window 1.2"), "\"Glint Window 1.2\""},
      {"quote and backslash", platform::QuoteText("say \"C:\\x\""), "\"say \\\"C:\\\\x\\\"\""},
      {"line breaks and tab", platform::QuoteText("a\r\nb\tc"), "\"a\\r\\nb\\tc\""},
      {"other control bytes", platform::QuoteText(std::string("\x01\x1f", 2)), "\"\\x01\\x1F\""},
      {"bytes from 0x80 up", platform::QuoteText("caf\xc3\xa9"), "\"caf\xc3\xa9\""},
      {"byte 0x7F", platform::QuoteText("a\x7f"), "\"a\x7f\""},
      // ombra-rc's C++ literals: plain ASCII, three octal digits a byte.
      {"literal: quote and backslash", platform::QuoteText("say \"C:\\x\"", kLiteral), "\"say \\\"C:\\\\x\\\"\""},
      {"literal: control bytes", platform::QuoteText("a\r\nb\tc\x01", kLiteral), "\"a\\015\\012b\\011c\\001\""},
      {"literal: bytes from 0x7F up", platform::QuoteText("caf\xc3\xa9\x7f", kLiteral), "\"caf\\303\\251\\177\""},
      {"literal: a digit after an escape", platform::QuoteText("\x01" "7", kLiteral), "\"\\0017\""},
      {"point", platform::PointText({-3, 7}), "(-3,7)"},
      {"place and size", platform::RectText({100, 150, 800, 450}), "(100,150 700x300)"},
      {"corners", platform::CornersText({583, -3, 620, 33}), "(583,-3)-(620,33)"},
      {"colour", platform::ColorHex(RGB(0xC0, 0x0A, 0xFF)), "C00AFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.shown, c.expected);
  }
}

}  // namespace
