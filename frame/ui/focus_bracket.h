// The focus bracket around every modal dialog opened from a menu item, a
// button or a tool: the window that had the keyboard focus gets it back when
// the dialog is over, whatever the dialog answered.
//
// Giving the focus back runs the focus handlers of the window that gets it,
// which may call the host (the annotation list refreshes its status then).
// A host error raised there never leaves the destructor: it is dropped,
// unreported (frame/scope/give_back.h), and the focus is where that
// window's handler left it.
#pragma once

#include "platform/handles.h"

namespace ombra::frame {

class FocusBracket {
 public:
  FocusBracket();   // GetFocus
  ~FocusBracket();  // SetFocus (remembered window); never raises
  FocusBracket(const FocusBracket&) = delete;
  FocusBracket& operator=(const FocusBracket&) = delete;

 private:
  HWND focus_;
};

}  // namespace ombra::frame
