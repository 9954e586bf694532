#include "frame/app/plugin_app.h"

#include <cstdlib>
#include <cstring>

#include "frame/deliverable.h"
#include "frame/settings/settings_file.h"

namespace ombra::frame {

namespace {
constexpr COLORREF kDialogBackground = 0xFFFFFF;
}  // namespace

CPlugInApp::CPlugInApp() = default;
CPlugInApp::~CPlugInApp() = default;

BOOL CPlugInApp::InitInstance() {
  SetDialogBkColor(kDialogBackground, kDeliverable.dialogTextColor);
  // The class library frees the profile name with the application object,
  // so it must be a heap copy of our own.
  std::free(const_cast<char*>(m_pszProfileName));
  m_pszProfileName = strdup(kOmbraSettingsFile);
  return TRUE;
}

int CPlugInApp::ExitInstance() { return CWinApp::ExitInstance(); }

}  // namespace ombra::frame
