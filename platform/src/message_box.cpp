// Message boxes, answered by the scripted user.
#include <vector>

#include "internal.h"
#include "platform/message_box.h"

namespace {

// Gives the button IDs in the box's order; an unknown button type gives OK alone.
std::vector<int> ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

const char* IconName(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return "stop";
    case MB_ICONQUESTION: return "question";
    case MB_ICONEXCLAMATION: return "exclamation";
    case MB_ICONASTERISK: return "information";
    default: return nullptr;
  }
}

}  // namespace

int MessageBox(HWND /*owner*/, const char* text, const char* caption, UINT type) {
  using namespace platform::internal;
  std::vector<int> buttons = ButtonsOf(type);
  // The default-button bits give a position in that order: MB_DEFBUTTON2 gives 1. A position past
  // the last button falls back to the first.
  std::size_t defaultIndex = (type & MB_DEFMASK) >> 8;
  if (defaultIndex >= buttons.size()) defaultIndex = 0;
  platform::MessageBoxRun run;
  // A null caption shows as "Error".
  run.caption = caption != nullptr ? caption : "Error";
  run.text = text != nullptr ? text : "";
  run.type = type;
  run.answer = buttons[defaultIndex];
  std::string note;
  ScriptedUserState& user = Live().user;
  if (!user.messageBoxAnswers.empty()) {
    int answer = user.messageBoxAnswers.front();
    // A queued answer is used up even when it is refused; only a button the box offers is taken,
    // and only then is the run marked answered.
    user.messageBoxAnswers.pop_front();
    bool offered = false;
    for (int button : buttons) offered = offered || button == answer;
    if (offered) {
      run.answer = answer;
      run.answered = true;
    } else {
      note = " (queued " + platform::ButtonName(answer) + " is not a button of the box; default taken)";
    }
  } else {
    // With no answer queued, the default button is taken and the line says so.
    note = " (unanswered)";
  }
  std::string buttonList;
  for (int button : buttons) buttonList += (buttonList.empty() ? "" : "/") + platform::ButtonName(button);
  const char* icon = IconName(type);
  RecordLine("message box " + QuoteText(run.caption) + ": " + QuoteText(run.text) + " [" +
             (icon != nullptr ? std::string(icon) + ", " : std::string()) + buttonList + "] -> " +
             platform::ButtonName(run.answer) + note);
  // Every box is kept, whether answered, refused or unanswered.
  Live().user.messageBoxes.push_back(run);
  return run.answer;
}
