// hearthway32's start-document tracker: the remembered path of the last
// marked document met, the return command and its enabled test.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::hearthway {

struct HomePageTracker {
  // The remembered path (made on the default file system), or null. The
  // tracker owns it and gives it back with ReleasePath when it is replaced
  // or forgotten.
  PathHandle homePath;
};

extern HomePageTracker gHomePageTracker;

// Init: each load starts with nothing remembered (the path of an earlier
// host is not the tracker's to release).
void StartWithNothingRemembered();

// Gives the remembered path back to the host and remembers nothing.
void ForgetHomePath();

// Execute procedure of the menu item and the button: opens the remembered
// document. The return is not built yet: answers false.
Bool16 GoHome(void* clientData);

// Enabled procedure of the menu item and the button: a path is remembered.
Bool16 IsHomeKnown(void* clientData);

// The notification hook of the setup record. The handlers that find marked
// documents are not built yet: registers nothing and answers true.
Bool16 RegisterHomeTrackerNotifications();

}  // namespace ombra::hearthway
