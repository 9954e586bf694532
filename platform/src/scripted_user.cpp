// The scripted user: queued answers, the modal run of dialogs and the
// transcript. Its steps are made and described in dialog_steps.cpp, read
// from text in dialog_step_parsing.cpp and carried out in
// dialog_step_applying.cpp; what it sees of a dialog is dialog_views.cpp.
#include "platform/scripted_user.h"

#include <algorithm>

#include "internal.h"

namespace platform {

namespace {

using namespace internal;

// A dialog counts as open while its window exists, has dialog state and has not ended.
bool IsOpen(HWND dialog) {
  Window* window = FindWindow(dialog);
  return window != nullptr && window->dialog && !window->dialog->ended;
}

std::string DialogLabel(const Window& window) {
  if (!window.dialog) return "window";
  const rc::Key& key = window.dialog->templateKey;
  return key.named ? QuoteText(key.name) : std::to_string(key.id);
}

}  // namespace

// Each modal run takes one queued answer, the earliest queued first.
void QueueDialogAnswer(std::vector<DialogStep> steps) {
  internal::Live().user.dialogAnswers.push_back(std::move(steps));
}

void QueueMessageBoxAnswer(int button) { internal::Live().user.messageBoxAnswers.push_back(button); }

std::size_t PendingDialogAnswers() { return internal::Live().user.dialogAnswers.size(); }
std::size_t PendingMessageBoxAnswers() { return internal::Live().user.messageBoxAnswers.size(); }

void ClearPendingAnswers() {
  internal::Live().user.dialogAnswers.clear();
  internal::Live().user.messageBoxAnswers.clear();
  internal::Live().user.popupAnswers.clear();
  internal::Live().user.fileAnswers.clear();
}

// ---------------------------------------------------------------------------
// Runs and transcript
// ---------------------------------------------------------------------------

std::vector<DialogRun> DialogRuns() { return internal::Live().user.runs; }
std::vector<MessageBoxRun> MessageBoxRuns() { return internal::Live().user.messageBoxes; }

// Counts runs that ended with the dialog still open after the steps, where the platform had to
// cancel it; runs still in progress are not counted.
std::size_t UnansweredDialogCount() {
  const auto& runs = internal::Live().user.runs;
  return static_cast<std::size_t>(
      std::count_if(runs.begin(), runs.end(), [](const DialogRun& run) { return run.ended && !run.answered; }));
}

std::vector<std::string> TranscriptLines() { return internal::Live().user.transcript; }

// Answers only the lines added since the last take. The transcript itself stays whole, so
// TranscriptLines still returns every line.
std::vector<std::string> TakeTranscriptLines() {
  ScriptedUserState& user = internal::Live().user;
  std::vector<std::string> lines(user.transcript.begin() + static_cast<std::ptrdiff_t>(user.taken),
                                 user.transcript.end());
  user.taken = user.transcript.size();
  return lines;
}

}  // namespace platform

namespace platform::internal {

void RecordLine(const std::string& line) {
  ScriptedUserState& user = Live().user;
  // Indents two spaces for each open modal dialog. The line also goes into the log of every active
  // run, so a nested dialog's lines appear in its outer dialogs' logs too.
  std::string indented = std::string(static_cast<std::size_t>(2 * user.depth), ' ') + line;
  user.transcript.push_back(indented);
  for (std::size_t index : user.activeRuns) {
    if (index < user.runs.size()) user.runs[index].log.push_back(indented);
  }
}

INT_PTR RunModalDialog(HWND dialog) {
  Window* window = FindWindow(dialog);
  if (window == nullptr || !window->dialog) return -1;
  const std::string label = DialogLabel(*window);
  std::size_t index = 0;
  {
    ScriptedUserState& user = Live().user;
    index = user.runs.size();
    DialogRun run;
    run.shown = ViewDialog(dialog);
    user.runs.push_back(std::move(run));
    // The run's index is stored in the dialog, and the view is recorded before depth rises, so the
    // shown view sits at the outer dialog's indentation.
    window->dialog->run = index;
    user.activeRuns.push_back(index);
    for (const std::string& line : ShowDialogView(user.runs[index].shown)) RecordLine(line);
    ++user.depth;
  }
  std::vector<DialogStep> steps;
  bool hadAnswer = false;
  {
    ScriptedUserState& user = Live().user;
    if (!user.dialogAnswers.empty()) {
      steps = std::move(user.dialogAnswers.front());
      user.dialogAnswers.pop_front();
      hadAnswer = true;
    }
  }
  // Steps are applied in order. Once the dialog has closed, the remaining steps are only recorded
  // as not done, and any refusal text is recorded under its step.
  for (const DialogStep& step : steps) {
    if (!IsOpen(dialog)) {
      RecordLine("step " + step.Describe() + ": not done, the dialog is closed");
      continue;
    }
    RecordLine("step " + step.Describe());
    std::string refusal = ApplyDialogStep(dialog, step);
    if (!refusal.empty()) RecordLine("  refused: " + refusal);
  }
  bool answered = !IsOpen(dialog);
  if (!answered) {
    RecordLine(hadAnswer ? "unanswered: the steps ended with the dialog open; cancelled"
                         : "unanswered: no answer was queued; cancelled");
    // The cancel is sent as a click on the IDCANCEL control so the dialog's own handler runs
    // first. EndDialog ends it only if that handler left it open.
    HWND cancel = ::GetDlgItem(dialog, IDCANCEL);
    ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
    if (IsOpen(dialog)) ::EndDialog(dialog, IDCANCEL);
  }
  // The result is IDCANCEL if the window is gone; otherwise it is the result the dialog stored
  // when it ended.
  INT_PTR result = IDCANCEL;
  if (Window* still = FindWindow(dialog); still != nullptr && still->dialog) result = still->dialog->result;
  ScriptedUserState& user = Live().user;
  // Depth drops before the ended line is written, so that line lines up with the dialog's shown
  // view.
  --user.depth;
  RecordLine("dialog " + label + " ended: " + ButtonName(result) + (answered ? "" : " (unanswered)"));
  // Runs nest, so the run ending now is the last one started.
  user.activeRuns.pop_back();
  if (index < user.runs.size()) {
    user.runs[index].result = result;
    user.runs[index].answered = answered;
    user.runs[index].ended = true;
  }
  return result;
}

}  // namespace platform::internal
