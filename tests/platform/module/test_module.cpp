// A loadable module standing in for a plug-in: its own application object,
// its own resources, and a dialog class whose template comes from them.
#include "platform/classlib.h"

namespace {

int gInitCount = 0;
int gExitCount = 0;

class ModuleApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    ++gInitCount;
    SetDialogBkColor(RGB(255, 255, 255), RGB(0, 0, 0));
    return TRUE;
  }
  int ExitInstance() override {
    ++gExitCount;
    return CWinApp::ExitInstance();
  }
};

ModuleApp theApp;

class ModuleDlg : public CDialog {
 public:
  ModuleDlg() : CDialog(100) {}
  int m_value = 42;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 1000, m_value); }
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) HINSTANCE ModuleInstance() { return platform::ThisModule(); }
__attribute__((visibility("default"))) int ModuleInitCount() { return gInitCount; }
__attribute__((visibility("default"))) int ModuleExitCount() { return gExitCount; }

// Runs the module's dialog; answers DoModal's result and the value.
__attribute__((visibility("default"))) int RunModuleDialog(int* value) {
  ModuleDlg dialog;
  INT_PTR result = dialog.DoModal();
  *value = dialog.m_value;
  return static_cast<int>(result);
}

}
