/*
 * Drives one run of the host's progress monitor and writes progress texts and a gray band into the
 * list window's status line. ProgressRun does nothing on Step or End until Start obtains a monitor
 * record and sets begun_, and End clears begun_, so a destructor after an explicit End does
 * nothing. The status helpers act only while ListWindow is set.
 */
#include "annotation_list/progress.h"

#include <string>

#include "annotation_list/list_ids.h"
#include "annotation_list/list_module.h"
#include "annotation_list/list_window.h"
#include "frame/scope/gdi_holders.h"
#include "frame/scope/give_back.h"
#include "platform/win32.h"

namespace ombra::glintlist {

ProgressRun::~ProgressRun() {
  if (begun_) frame::GiveBack([this] { End(); });
}

void ProgressRun::Start(Int32 total) {
  procs_ = AcroView::GetProgressMonitor(&clientData_);
  if (procs_ == nullptr) return;
  begun_ = true;
  if (procs_->Begin != nullptr) procs_->Begin(clientData_);
  if (procs_->SetDuration != nullptr) procs_->SetDuration(total, clientData_);
  if (procs_->SetCurrentValue != nullptr) procs_->SetCurrentValue(0, clientData_);
}

void ProgressRun::Step(Int32 value) {
  // begun_ is tested first because procs_ stays null until Start obtains a record.
  if (begun_ && procs_->SetCurrentValue != nullptr) procs_->SetCurrentValue(value, clientData_);
}

void ProgressRun::End() {
  if (!begun_) return;
  // Cleared before the call: if the host's End breaks off, the destructor does not try it again.
  begun_ = false;
  if (procs_->End != nullptr) procs_->End(clientData_);
}

void ShowProgressText(ProgressText kind, Int32 n) {
  if (ListWindow == nullptr) return;
  // The previous focus is given back at the end, so writing progress does not leave the list
  // window focused.
  const HWND previous = ::GetFocus();
  ::SetFocus(ListWindow->m_hWnd);
  std::string text;
  switch (kind) {
    case ProgressText::kCounting: text = "Counting: " + std::to_string(n); break;
    case ProgressText::kGathering: text = "Gathering Info: " + std::to_string(n); break;
    case ProgressText::kNoAnnotations: text = "No annotations found."; break;
  }
  ::SetDlgItemText(ListWindow->m_hWnd, kFirstStatusId, text.c_str());
  ::SetDlgItemText(ListWindow->m_hWnd, kSecondStatusId, "");
  ::SetFocus(previous);
}

void PaintStatusBand() {
  if (ListWindow == nullptr) return;
  const HWND window = ListWindow->m_hWnd;
  // The holder releases the brush when the function returns.
  const frame::HeldGdiObject<HBRUSH> brush(::CreateSolidBrush(RGB(0x80, 0x80, 0x80)));
  const HWND list = ::GetDlgItem(window, kListId);
  ::SetFocus(list);
  ::InvalidateRect(list, nullptr, TRUE);
  RECT windowRect{};
  RECT field{};
  ::GetWindowRect(window, &windowRect);
  ::GetWindowRect(::GetDlgItem(window, kSecondStatusId), &field);
  // The whole-window device context has its origin at the window's
  // top-left corner.
  RECT band{field.left - windowRect.left, field.top - windowRect.top, windowRect.right - windowRect.left,
            field.bottom - windowRect.top};
  // For a window at left 100, top 50, right 600 and a field at left 300, top 400, bottom 420, the
  // band runs from (200, 350) to (500, 370), reaching the window's right edge.
  const HDC dc = ::GetWindowDC(window);
  ::FillRect(dc, &band, brush.Get());
  ::ReleaseDC(window, dc);
}

}  // namespace ombra::glintlist
