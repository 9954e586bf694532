/*
 * Drives the host's optional progress procedures. Begin must come first: until it finds a monitor,
 * Step and End do nothing.
 */
#include "page_number_links/scan/scan_progress.h"

namespace ombra::scan {

void ScanProgress::Begin(Int32 total) {
  clientData_ = nullptr;
  processed_ = 0;
  // The host fills clientData_, and every later procedure call gets it back.
  procs_ = AcroView::GetProgressMonitor(&clientData_);
  if (procs_ == nullptr) return;
  if (procs_->Begin != nullptr) procs_->Begin(clientData_);
  if (procs_->SetDuration != nullptr) procs_->SetDuration(total, clientData_);
  if (procs_->SetCurrentValue != nullptr) procs_->SetCurrentValue(0, clientData_);
}

void ScanProgress::Step() {
  if (procs_ == nullptr) return;
  ++processed_;
  if (procs_->SetCurrentValue != nullptr) procs_->SetCurrentValue(processed_, clientData_);
}

void ScanProgress::End() {
  if (procs_ == nullptr) return;
  if (procs_->End != nullptr) procs_->End(clientData_);
  // Clearing the record makes a second End, such as the destructor's, do nothing.
  procs_ = nullptr;
}

}  // namespace ombra::scan
