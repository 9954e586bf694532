// CDialog: dialogs made from a template of the module's resources.
//
// The template is found in the resources of the module that constructs the
// dialog object (the plug-in, the test program), as the class library finds
// it through the module's resource handle.
//
// Modal run (DoModal): the window is created at the template's position
// (relative to the parent's client area, or to the screen without a
// parent), with its controls and the template's font; the combo boxes get
// their initial strings; then OnInitDialog runs (the base version shows the
// members in the controls with UpdateData(FALSE)); when it answers TRUE the
// focus goes to the first control with a tab stop. The dialog then shows
// itself to the scripted user (platform/scripted_user.h) and runs until
// EndDialog; DoModal answers the value given to EndDialog (-1 when the
// template does not exist).
//
// Commands: the base message map sends IDOK to OnOK (UpdateData(TRUE) and,
// when nothing was refused, EndDialog(IDOK)) and IDCANCEL to OnCancel
// (EndDialog(IDCANCEL)). The close box sends IDCANCEL.
//
// Modeless: Create makes the window (visible when the template says so);
// the dialog lives until DestroyWindow.
#pragma once

#include "platform/api.h"
#include "platform/module.h"
#include "platform/wnd.h"

class PLATFORM_API CDialog : public CWnd {
 public:
  CDialog() : CDialog(nullptr, nullptr, platform::ThisModule()) {}
  explicit CDialog(UINT templateId, CWnd* parent = nullptr)
      : CDialog(MAKEINTRESOURCE(templateId), parent, platform::ThisModule()) {}
  explicit CDialog(const char* templateName, CWnd* parent = nullptr)
      : CDialog(templateName, parent, platform::ThisModule()) {}
  // With an explicit resource module.
  CDialog(const char* templateName, CWnd* parent, HINSTANCE resourceModule);
  ~CDialog() override;

  virtual INT_PTR DoModal();

  BOOL Create(UINT templateId, CWnd* parent = nullptr) {
    return CreateFrom(MAKEINTRESOURCE(templateId), parent, platform::ThisModule());
  }
  BOOL Create(const char* templateName, CWnd* parent = nullptr) {
    return CreateFrom(templateName, parent, platform::ThisModule());
  }
  BOOL CreateFrom(const char* templateName, CWnd* parent, HINSTANCE resourceModule);

  void EndDialog(int result);
  // Whether EndDialog has run (the base OnOK ends the dialog only when the
  // data exchange refused nothing); the result it was given.
  bool EndRequested(INT_PTR* result = nullptr) const;

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  // Moves the focus to a control as the dialog manager does (an edit gets
  // its whole text selected).
  void GotoDlgCtrl(CWnd* control);

  UINT GetTemplateId() const;
  HINSTANCE GetResourceModule() const { return m_hResourceModule; }

  CWnd* m_pParentWnd = nullptr;

 protected:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  HINSTANCE m_hResourceModule = nullptr;
  const char* m_lpszTemplateName = nullptr;  // a number packed as a pointer, or m_templateName
  std::string m_templateName;

  DECLARE_MESSAGE_MAP()
};
