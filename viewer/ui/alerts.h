// What the host shows the user: alerts (AcroView.ShowAlert), notes
// (AcroView.ShowMessage) and the reports of failures that plug-ins left
// unhandled. Every one is recorded in order; a session prints each one as it
// is shown (SetShownSink).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/host/host_api.h"

namespace ombra::viewer {

struct ShownRecord {
  enum Kind { kAlert, kMessage, kFailure, kProperties };
  Kind kind = kAlert;
  Int16 icon = 0;
  std::string text;
  std::vector<std::string> buttons;  // alerts only
  Int32 answer = 0;                  // the button pressed (alerts), else 0
};

const std::vector<ShownRecord>& ShownAlerts();

// One line of UTF-8 (the texts converted from Windows-1252): alert icon=1
// "text" [OK] -> 1 / message "text" / failure "text" / the properties'
// description as it stands.
std::string FormatShown(const ShownRecord& record);

// Shows the host's properties window of a selection, described by `what`
// ("properties of the Text annotation 0 on page 1"), printed as it stands.
void ShowPropertiesOf(const std::string& what);

// Reports a failure that the dispatcher caught: an alert naming the call.
void ReportHostFailure(const std::string& what, const std::string& failure);

// Called with every record as it is shown (null: none). For the session.
void SetShownSink(std::function<void(const ShownRecord&)> sink);

// Alert answers still queued, and the buttons they press, the next alert's first.
std::size_t PendingAlertAnswers();
std::vector<Int32> QueuedAlertAnswers();

}  // namespace ombra::viewer
