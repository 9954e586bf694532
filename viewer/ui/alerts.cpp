/*
 * Records everything the host shows the user, in order, in UiState's shown list, and passes each
 * new record to the session's sink when one is set. ShowAlert, ShowMessage, ReportHostFailure and
 * ShowPropertiesOf each build a ShownRecord of their own kind and hand it to Show. FormatShown
 * turns a stored record into one UTF-8 line. ShowAlert takes its answer from the front of the
 * queue that QueueAlertAnswer fills, so an answer must be queued before the alert it is meant for.
 */
#include "viewer/ui/alerts.h"

#include <algorithm>

#include "platform/scripted_user.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/ui/ui_state.h"
#include "viewer/doc/text_encoding.h"

namespace ombra::viewer {

namespace {

void Show(ShownRecord record) {
  UiState& ui = Ui();
  // The record is stored before the sink runs, so the sink gets the stored element and ShownAlerts
  // already includes it.
  ui.shown.push_back(std::move(record));
  if (ui.shownSink) {
    // A copy: the sink may show something itself.
    auto sink = ui.shownSink;
    sink(ui.shown.back());
  }
}

}  // namespace

const std::vector<ShownRecord>& ShownAlerts() { return Ui().shown; }

// The record's texts are the plug-ins' (Windows-1252); the line is UTF-8.
std::string FormatShown(const ShownRecord& record) {
  std::string line;
  switch (record.kind) {
    case ShownRecord::kMessage:
      line = "message " + platform::QuoteText(record.text);
      break;
    case ShownRecord::kFailure:
      line = "failure " + platform::QuoteText(record.text);
      break;
    case ShownRecord::kProperties:
      line = record.text;
      break;
    case ShownRecord::kAlert:
      line = "alert icon=" + std::to_string(record.icon) + " " + platform::QuoteText(record.text);
      // Button titles are added bare, without QuoteText, each in brackets after the quoted text.
      for (const std::string& button : record.buttons) line += " [" + button + "]";
      line += " -> " + std::to_string(record.answer);
      break;
  }
  // Converted once at the end: the ASCII prefixes come through unchanged, and only the plug-in
  // texts are re-encoded.
  return Cp1252ToUtf8(line);
}

void ShowPropertiesOf(const std::string& what) {
  ShownRecord record;
  record.kind = ShownRecord::kProperties;
  record.text = what;
  Show(std::move(record));
}

void ReportHostFailure(const std::string& what, const std::string& failure) {
  ShownRecord record;
  record.kind = ShownRecord::kFailure;
  // For example, what "the execute procedure of menu item "Foo"" and failure "bad" give "An error
  // occurred in the execute procedure of menu item "Foo": bad".
  record.text = "An error occurred in " + what + ": " + failure;
  Show(std::move(record));
}

void SetShownSink(std::function<void(const ShownRecord&)> sink) { Ui().shownSink = std::move(sink); }

void QueueAlertAnswer(Int32 button) { Ui().alertAnswers.push_back(button); }

std::size_t PendingAlertAnswers() { return Ui().alertAnswers.size(); }

std::vector<Int32> QueuedAlertAnswers() { return {Ui().alertAnswers.begin(), Ui().alertAnswers.end()}; }

namespace impl::AcroView {

// The last argument is ignored. A null button is skipped without ending the list, so button1 null
// and button2 "Yes" give the buttons ["Yes"].
Int32 ShowAlert(Int16 icon, const char* message, const char* button1, const char* button2,
                const char* button3, Int32) {
  ShownRecord record;
  record.kind = ShownRecord::kAlert;
  record.icon = icon;
  record.text = message == nullptr ? "" : message;
  for (const char* button : {button1, button2, button3}) {
    if (button != nullptr) record.buttons.push_back(button);
  }
  if (record.buttons.empty()) record.buttons.push_back("OK");
  UiState& ui = Ui();
  // With nothing queued, the first button is pressed.
  Int32 answer = 1;
  if (!ui.alertAnswers.empty()) {
    answer = ui.alertAnswers.front();
    ui.alertAnswers.pop_front();
  }
  // The user can only press a button that is there.
  record.answer = std::clamp<Int32>(answer, 1, static_cast<Int32>(record.buttons.size()));
  // Read before the record is moved into Show. For example, a queued 5 with two buttons becomes 2,
  // and a queued 0 becomes 1.
  const Int32 pressed = record.answer;
  Show(std::move(record));
  return pressed;
}

void ShowMessage(const char* message) {
  ShownRecord record;
  record.kind = ShownRecord::kMessage;
  record.text = message == nullptr ? "" : message;
  Show(std::move(record));
}

}  // namespace impl::AcroView

}  // namespace ombra::viewer
