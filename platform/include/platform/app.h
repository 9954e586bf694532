// CWinApp: a module's application object.
//
// A library has one static application object. Its constructor registers
// it with the platform for the module it lives in; platform::AttachModule
// (called by the loader after loading the library) sets m_hInstance and a
// default profile name (the module's file name with ".INI", a heap copy)
// and runs InitInstance; platform::DetachModule runs ExitInstance.
//
// The profile name m_pszProfileName is the object's own heap copy (malloc /
// strdup): code that changes it frees the old one and stores a new copy,
// and the destructor frees it (free), as the class library does. The
// profile functions of the object use that file (a bare name lives in the
// settings folder).
#pragma once

#include <string>

#include "platform/api.h"
#include "platform/message_map.h"
#include "platform/module.h"
#include "platform/types.h"

class PLATFORM_API CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(const char* appName = nullptr) : CWinApp(appName, platform::ThisModule()) {}
  CWinApp(const char* appName, HINSTANCE module);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  virtual int ExitInstance();

  // Dialog background and text colours of this application's dialogs.
  void SetDialogBkColor(COLORREF background = RGB(192, 192, 192),
                        COLORREF text = RGB(0, 0, 0));
  COLORREF GetDialogBkColor() const { return m_dialogBackground; }
  COLORREF GetDialogTextColor() const { return m_dialogText; }

  // The application's profile: the value (or the default), and the writer
  // (answers whether the file was written).
  std::string GetProfileString(const char* section, const char* key,
                               const char* defaultValue = nullptr) const;
  BOOL WriteProfileString(const char* section, const char* key, const char* value) const;
  UINT GetProfileInt(const char* section, const char* key, int defaultValue) const;
  BOOL WriteProfileInt(const char* section, const char* key, int value) const;

  const char* m_pszAppName = nullptr;      // heap copy; the module's name when not given
  const char* m_pszProfileName = nullptr;  // heap copy (see above)
  HINSTANCE m_hInstance = nullptr;

 private:
  COLORREF m_dialogBackground = RGB(192, 192, 192);
  COLORREF m_dialogText = RGB(0, 0, 0);
};

namespace platform {
// The application object registered for the module, or null.
PLATFORM_API CWinApp* AppOfModule(HINSTANCE module);
// A message box captioned with the module's application name.
PLATFORM_API int AppMessageBox(HINSTANCE module, const char* text, UINT type);
}  // namespace platform

// The class library's message box of the calling module's application.
inline int AfxMessageBox(const char* text, UINT type = 0) {
  return platform::AppMessageBox(platform::ThisModule(), text, type);
}
