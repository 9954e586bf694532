// Buttons of the class library: CButton and CBitmapButton.
//
// A CBitmapButton shows bitmaps instead of a face: the up image (required)
// and the pressed (down), focused and disabled images (optional).
// AutoLoad(id, parent) attaches the object to the owner-drawn button `id`
// of the parent and loads the images named after the button's text with the
// suffixes U, D, F and X (a button "MYBMP" uses "MYBMPU", "MYBMPD", ...),
// then sizes the button to the up image. The images come from the parent
// dialog's resource module.
#pragma once

#include "platform/api.h"
#include "platform/gdi_objects.h"
#include "platform/module.h"
#include "platform/wnd.h"

class PLATFORM_API CButton : public CWnd {
 public:
  int GetCheck() const;
  void SetCheck(int check);
};

class PLATFORM_API CBitmapButton : public CButton {
 public:
  // From the resources of the calling module; null names are skipped.
  BOOL LoadBitmaps(const char* up, const char* down = nullptr, const char* focus = nullptr,
                   const char* disabled = nullptr) {
    return LoadBitmapsFrom(platform::ThisModule(), up, down, focus, disabled);
  }
  BOOL LoadBitmaps(UINT up, UINT down = 0, UINT focus = 0, UINT disabled = 0);
  BOOL LoadBitmapsFrom(HINSTANCE module, const char* up, const char* down, const char* focus,
                       const char* disabled);
  BOOL AutoLoad(UINT id, CWnd* parent);
  // Resizes the button to the up image, keeping its top-left corner.
  void SizeToContent();

  CBitmap m_bitmap;          // up
  CBitmap m_bitmapSel;       // down
  CBitmap m_bitmapFocus;     // focused
  CBitmap m_bitmapDisabled;  // disabled
};
