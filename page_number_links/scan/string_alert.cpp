/*
 * Both routines load into a zeroed 256-byte buffer, so the text is empty when nothing is loaded.
 */
#include "page_number_links/scan/string_alert.h"

#include "frame/host/binding.h"
#include "platform/resources.h"

namespace ombra::scan {

void ShowStringAlert(int id) {
  char text[256] = {};
  // A limit of 250 keeps the alert text at 249 characters or fewer.
  LoadString(frame::ModuleInstance(), static_cast<UINT>(id), text, 250);
  AcroView::ShowAlert(3, text, "OK", nullptr, nullptr, 0);
}

std::string ModuleString(int id) {
  char text[256] = {};
  LoadString(frame::ModuleInstance(), static_cast<UINT>(id), text, sizeof text);
  return text;
}

}  // namespace ombra::scan
