// CPlugInApp: the application object of a plug-in library. One static
// instance per library (app/app_instance.cpp, compiled into every plug-in);
// its profile file is the shared settings file "ombra12.ini".
#pragma once

#include "platform/app.h"

namespace ombra::frame {

class CPlugInApp : public CWinApp {
 public:
  CPlugInApp();
  ~CPlugInApp() override;

  // Dialog colours (white background; black text, light grey 0xC0C0C0 in
  // glintlist32, from the descriptor) and the profile name, as the
  // application's own heap copy of "ombra12.ini". Answers true.
  BOOL InitInstance() override;
  int ExitInstance() override;
};

// This library's application object.
CPlugInApp& ThePlugInApp();

}  // namespace ombra::frame
