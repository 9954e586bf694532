#include "start_document/hearthway32/home_tracker.h"

namespace ombra::hearthway {

HomePageTracker gHomePageTracker = {};

void StartWithNothingRemembered() { gHomePageTracker.homePath = nullptr; }

void ForgetHomePath() {
  if (gHomePageTracker.homePath == nullptr) return;
  AcroSupport::ReleasePath(AcroSupport::GetDefaultFileSystem(), gHomePageTracker.homePath);
  gHomePageTracker.homePath = nullptr;
}

Bool16 GoHome(void*) { return 0; }

Bool16 IsHomeKnown(void*) { return gHomePageTracker.homePath != nullptr ? 1 : 0; }

Bool16 RegisterHomeTrackerNotifications() { return 1; }

}  // namespace ombra::hearthway
