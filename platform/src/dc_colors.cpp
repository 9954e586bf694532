// Colours kept by a device context, read back (SetBkColor and the other
// setters are with the drawing operations).
#include "platform/gdi.h"
#include "state.h"

COLORREF GetBkColor(HDC dc) {
  const platform::internal::DeviceContext* context = platform::internal::FindDC(dc);
  return context != nullptr ? context->bkColor : CLR_INVALID;
}
