// The focus bracket around every modal dialog opened from a menu item, a
// button or a tool: the window that had the keyboard focus gets it back when
// the dialog is over, whatever the dialog answered.
#pragma once

#include "platform/handles.h"

namespace ombra::frame {

class FocusBracket {
 public:
  FocusBracket();   // GetFocus
  ~FocusBracket();  // SetFocus (remembered window)
  FocusBracket(const FocusBracket&) = delete;
  FocusBracket& operator=(const FocusBracket&) = delete;

 private:
  HWND focus_;
};

}  // namespace ombra::frame
