// Colours kept by a device context.
#include "platform/gdi.h"
#include "state.h"

using platform::internal::DeviceContext;
using platform::internal::FindDC;

COLORREF SetBkColor(HDC dc, COLORREF color) {
  DeviceContext* context = FindDC(dc);
  if (context == nullptr) return CLR_INVALID;
  const COLORREF previous = context->bkColor;
  context->bkColor = color;
  return previous;
}

COLORREF GetBkColor(HDC dc) {
  DeviceContext* context = FindDC(dc);
  return context != nullptr ? context->bkColor : CLR_INVALID;
}
