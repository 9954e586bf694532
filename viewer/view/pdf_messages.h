// poppler's messages about the files it reads (a link whose destination is
// not a destination, a damaged stream, a font it cannot use).
//
// poppler prints each message on the error output by default: on a manual
// whose contents page holds hundreds of bad links that was hundreds of lines
// for every read of the page. The viewer takes them through poppler's error
// callback instead. Each message is counted in the log of the document whose
// text is being read (PdfMessagesTo, around every call into poppler for a
// document), and a session prints one line per document, once, at the end of
// the command during which the document's first message came
// (PdfMessageReport):
//
//   ombra-viewer: poppler: FILE: 3 messages reading its text, the first: "Bad annotation destination"; later ones are not printed
//
// ("the first, at byte N:" when poppler names a position). Messages that come
// while no document is being read (poppler used directly, as the benchmarks'
// baselines use it) are counted for the process and never printed.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace ombra::viewer {

// The messages about one document. A log whose messages were not reported
// when it goes (its document closed within the command) is reported at once
// where a session reports, and dropped outside a session.
struct PdfMessageLog {
  PdfMessageLog() = default;
  ~PdfMessageLog();
  PdfMessageLog(const PdfMessageLog&) = delete;
  PdfMessageLog& operator=(const PdfMessageLog&) = delete;

  std::string file;        // as the line names the document
  std::size_t count = 0;   // every message since the document opened
  std::string first;       // the first message, with its position
};

// While it lives, poppler's messages are counted in `log` (the previous
// log again after it; scopes may nest). `file` names the document.
class PdfMessagesTo {
 public:
  PdfMessagesTo(PdfMessageLog& log, const std::string& file);
  ~PdfMessagesTo();
  PdfMessagesTo(const PdfMessagesTo&) = delete;
  PdfMessagesTo& operator=(const PdfMessagesTo&) = delete;

 private:
  PdfMessageLog* previous_;
};

// A session command's report: while it lives, a document closed with
// messages not yet reported is reported to `err` at once; when it ends, one
// line for every document whose first messages came since the last report.
class PdfMessageReport {
 public:
  explicit PdfMessageReport(std::ostream& err);
  ~PdfMessageReport();
  PdfMessageReport(const PdfMessageReport&) = delete;
  PdfMessageReport& operator=(const PdfMessageReport&) = delete;

 private:
  std::ostream* previous_;
};

// The messages that came while no document was read.
const PdfMessageLog& ProcessPdfMessages();

}  // namespace ombra::viewer
