/*
 * CDialog runs a dialog built from a resource template named by a string or a numeric id, either
 * modally through DoModal or modelessly through CreateFrom. Both hand the dialog manager the
 * template, resource module, parent and the object itself, so the object is attached before any
 * message arrives. WM_INITDIALOG is routed to the virtual OnInitDialog, which loads member data
 * into the controls. OK and Cancel come through the message map; OnOK saves and validates through
 * UpdateData(TRUE) before ending, and EndRequested reads back the end state that EndDialog leaves
 * on the window.
 */
#include "platform/dialog.h"

#include "internal.h"

using namespace platform::internal;
namespace rc = platform::rc;

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(const char* templateName, CWnd* parent, HINSTANCE resourceModule)
    : m_pParentWnd(parent), m_hResourceModule(resourceModule) {
  if (templateName == nullptr) return;
  // A numeric id is kept as the pointer value itself, while a string is copied into m_templateName
  // so the pointer stays valid as long as the object does.
  if (IS_INTRESOURCE(templateName)) {
    m_lpszTemplateName = templateName;
  } else {
    m_templateName = templateName;
    m_lpszTemplateName = m_templateName.c_str();
  }
}

CDialog::~CDialog() = default;

// A template named by a string gives 0.
UINT CDialog::GetTemplateId() const {
  return m_lpszTemplateName != nullptr && IS_INTRESOURCE(m_lpszTemplateName)
             ? static_cast<UINT>(reinterpret_cast<std::uintptr_t>(m_lpszTemplateName))
             : 0;
}

INT_PTR CDialog::DoModal() {
  // Fails with -1 when there is no template or the object already owns a window.
  if (m_lpszTemplateName == nullptr || m_hWnd != nullptr) return -1;
  HWND parent = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
  rc::Key key = rc::Key::FromResourceName(m_lpszTemplateName);
  HWND handle = CreateDialogFromTemplate(m_hResourceModule, key, parent, this, true);
  if (handle == nullptr) {
    // The object is attached before WM_INITDIALOG, so a handle can be set even when creation then
    // reports failure; it is detached here.
    if (m_hWnd != nullptr) Detach();
    return -1;
  }
  INT_PTR result = RunModalDialog(handle);
  // The dialog may already be gone by the time the modal loop returns, so it is destroyed only if
  // it still exists.
  if (::IsWindow(handle)) ::DestroyWindow(handle);
  return result;
}

BOOL CDialog::CreateFrom(const char* templateName, CWnd* parent, HINSTANCE resourceModule) {
  if (templateName == nullptr || m_hWnd != nullptr) return FALSE;
  if (IS_INTRESOURCE(templateName)) {
    m_lpszTemplateName = templateName;
  } else {
    m_templateName = templateName;
    m_lpszTemplateName = m_templateName.c_str();
  }
  m_pParentWnd = parent;
  m_hResourceModule = resourceModule;
  HWND handle = CreateDialogFromTemplate(m_hResourceModule, rc::Key::FromResourceName(m_lpszTemplateName),
                                         parent != nullptr ? parent->m_hWnd : nullptr, this, false);
  if (handle == nullptr && m_hWnd != nullptr) Detach();
  return handle != nullptr ? TRUE : FALSE;
}

void CDialog::EndDialog(int result) { ::EndDialog(m_hWnd, result); }

bool CDialog::EndRequested(INT_PTR* result) const {
  Window* window = FindWindow(m_hWnd);
  if (window == nullptr || !window->dialog || !window->dialog->ended) return false;
  if (result != nullptr) *result = window->dialog->result;
  return true;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // When validation refuses a value the dialog stays open, and Fail has already moved the focus to
  // the offending control.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control != nullptr) DialogFocus(control->m_hWnd);
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_INITDIALOG) {
    *result = OnInitDialog();
    return TRUE;
  }
  return CWnd::OnWndMsg(message, wParam, lParam, result);
}
