// Printing: AcroView.PrintPages and the log of print jobs.
//
// The viewer has no printer. Each PrintPages call becomes one job in a log
// that tests and `dump print-jobs` read: the document's window title, the
// first and last page (0-based here, 1-based when printed), the three option
// values as the caller passed them (none of them is applied), and the crop
// box of the first page at the moment of the call. When a print folder is
// set (`--print-dir DIR`, `host print-dir DIR`), each job is also written
// there as job-N.pdf: the printed pages with their crop and media boxes,
// contents and resources (not their annotations), so that what came out can
// be looked at.
//
// PrintPages raises kErrBadPage for pages outside the document (or a last
// page before the first), kErrNotPermitted when the document's permissions
// lack the print bit (value 4), and kErrWriteFailed when the job file cannot
// be written; no job is logged then.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/host/host_api.h"
#include "viewer/doc/documents.h"

namespace ombra::viewer {

struct PrintJob {
  int number = 0;          // 1, 2, ... since the viewer was reset
  std::string title;       // the document's window title (Windows-1252)
  Int32 firstPage = 0;     // 0-based
  Int32 lastPage = 0;
  Int32 level = 0;         // as passed
  Bool16 binary = 0;
  Bool16 shrinkToFit = 0;
  PageRect box{};          // the first page's crop box
  std::string file;        // the job file written, or ""
};

const std::vector<PrintJob>& PrintJobs();

// "job 1: sample.pdf pages 3-3 level 0 binary 1 shrink 1 box [60 672 270 702]"
// (UTF-8).
std::string FormatPrintJob(const PrintJob& job);

// The folder job files are written to (made when missing); nullopt: none.
void SetPrintFolder(std::optional<std::string> folder);
const std::optional<std::string>& PrintFolder();

}  // namespace ombra::viewer
