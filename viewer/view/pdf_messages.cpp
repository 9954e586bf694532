#include "viewer/view/pdf_messages.h"

#include <Error.h>

#include <algorithm>
#include <vector>

namespace ombra::viewer {

namespace {

struct MessageState {
  PdfMessageLog process;                  // messages while no document is read
  PdfMessageLog* current = nullptr;       // the document being read
  std::vector<PdfMessageLog*> unreported; // logs whose first messages came since the last report
  std::ostream* report = nullptr;         // the running session command's error output
};

// Kept to the end of the process: logs of documents left open at exit go
// after it would have.
MessageState& Messages() {
  static MessageState* const state = new MessageState;
  return *state;
}

void Count(ErrorCategory, Goffset position, const char* message) {
  MessageState& state = Messages();
  PdfMessageLog& log = state.current != nullptr ? *state.current : state.process;
  if (log.count++ == 0) {
    log.first = position >= 0 ? "the first, at byte " + std::to_string(position) + ": " : "the first: ";
    log.first += '"';
    log.first += message != nullptr ? message : "";
    log.first += '"';
    if (&log != &state.process) state.unreported.push_back(&log);
  }
}

void PrintLine(std::ostream& err, const PdfMessageLog& log) {
  err << "ombra-viewer: poppler: " << log.file << ": " << log.count
      << (log.count == 1 ? " message" : " messages") << " reading its text, " << log.first
      << "; later ones are not printed\n";
}

}  // namespace

PdfMessageLog::~PdfMessageLog() {
  MessageState& state = Messages();
  if (state.current == this) state.current = nullptr;
  auto it = std::find(state.unreported.begin(), state.unreported.end(), this);
  if (it == state.unreported.end()) return;
  state.unreported.erase(it);
  if (state.report != nullptr) PrintLine(*state.report, *this);
}

PdfMessagesTo::PdfMessagesTo(PdfMessageLog& log, const std::string& file) : previous_(Messages().current) {
  // One callback for the process; setting it again costs a store.
  setErrorCallback(&Count);
  log.file = file;
  Messages().current = &log;
}

PdfMessagesTo::~PdfMessagesTo() { Messages().current = previous_; }

PdfMessageReport::PdfMessageReport(std::ostream& err) : previous_(Messages().report) {
  Messages().report = &err;
}

PdfMessageReport::~PdfMessageReport() {
  MessageState& state = Messages();
  for (const PdfMessageLog* log : state.unreported) PrintLine(*state.report, *log);
  state.unreported.clear();
  state.report = previous_;
}

const PdfMessageLog& ProcessPdfMessages() { return Messages().process; }

}  // namespace ombra::viewer
