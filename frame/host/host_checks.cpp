/*
 * Answers the host tests that the init procedures make; only the version test speaks to the user,
 * and only when it fails.
 */
#include "frame/host/host_checks.h"

#include <cstdio>
#include <cstring>

#include "frame/deliverable.h"

namespace ombra::frame {

bool CheckProduct() {
  // A missing property comes back null, which strcmp must not see, so it counts as a mismatch.
  const char* product = Core::GetHostProperty(Core::AtomFromString("Product"));
  return product != nullptr && std::strcmp(product, "Exchange") == 0;
}

bool CheckViewerVersion() {
  Int16 major = 0;
  Int16 minor = 0;
  AcroView::GetViewerVersion(&major, &minor);
  // Only the major number counts: 3.0 passes, 2.9 fails.
  if (major >= 3) return true;
  char message[256];
  std::snprintf(message, sizeof message, "%s%s%s", "Sorry, his version of the ",
                kDeliverable.productName,
                " plug-in has requires at least Acrobat 3.0. It will now fail to load.");
  AcroView::ShowMessage(message);
  return false;
}

bool CheckCanEdit() {
  return Core::GetHostProperty(Core::AtomFromString("CanEdit")) != nullptr;
}

}  // namespace ombra::frame
