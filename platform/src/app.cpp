/*
 * Keeps the application object: a private copy of its name, the module it belongs to, the dialog
 * colours, and profile reads and writes routed to the file named by m_pszProfileName. The
 * constructor registers the object for its module and the destructor unregisters it with the same
 * module. Every profile call first checks m_pszProfileName; when it is null, reads answer the
 * caller's default and writes answer FALSE.
 */
#include "platform/app.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "internal.h"
#include "platform/profile.h"

CWinApp::CWinApp(const char* appName, HINSTANCE module) {
  // strdup gives the object its own copy, so the caller's string may go away; the destructor frees
  // it with std::free.
  if (appName != nullptr) m_pszAppName = strdup(appName);
  m_hInstance = module;
  platform::internal::RegisterApp(module, this);
}

CWinApp::~CWinApp() {
  platform::internal::UnregisterApp(m_hInstance, this);
  std::free(const_cast<char*>(m_pszAppName));
  std::free(const_cast<char*>(m_pszProfileName));
  m_pszAppName = nullptr;
  m_pszProfileName = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

void CWinApp::SetDialogBkColor(COLORREF background, COLORREF text) {
  m_dialogBackground = background;
  m_dialogText = text;
}

std::string CWinApp::GetProfileString(const char* section, const char* key, const char* defaultValue) const {
  std::string fallback = defaultValue != nullptr ? defaultValue : "";
  if (m_pszProfileName == nullptr || section == nullptr || key == nullptr) return fallback;
  // Values are read whole, however long.
  std::vector<char> buffer(1024);
  for (;;) {
    DWORD copied = ::GetPrivateProfileString(section, key, fallback.c_str(), buffer.data(),
                                             static_cast<DWORD>(buffer.size()), m_pszProfileName);
    // The reader answers at most size - 1 characters, so a count that reaches size - 1 may have
    // been cut. For example, with 1024 bytes a count of 1023 retries with 4096, and a count of 40
    // is taken whole.
    if (copied + 1 < buffer.size()) return std::string(buffer.data(), copied);
    buffer.resize(buffer.size() * 4);
  }
}

BOOL CWinApp::WriteProfileString(const char* section, const char* key, const char* value) const {
  if (m_pszProfileName == nullptr) return FALSE;
  return ::WritePrivateProfileString(section, key, value, m_pszProfileName);
}

UINT CWinApp::GetProfileInt(const char* section, const char* key, int defaultValue) const {
  if (m_pszProfileName == nullptr) return static_cast<UINT>(defaultValue);
  return ::GetPrivateProfileInt(section, key, defaultValue, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* key, int value) const {
  // Sixteen bytes hold any int written with %d, the longest being eleven characters with the sign.
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return WriteProfileString(section, key, text);
}
