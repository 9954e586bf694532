// hearthway32's start-document tracker: the remembered path of the last
// marked document met, the notification handlers that find and forget it,
// the return command and its enabled test.
//
// A document is met through four notifications: the front document changed
// (its page 1 holds a mark: remembered), an annotation added (the page that
// received it holds a mark, whatever its number: remembered), an annotation
// removed from page 1 (still a mark there: remembered again; none left and
// the document's path text equals the remembered one: forgotten), and the
// application quitting (the settings are written, with `homepath`).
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

// Makes the document's file path the remembered path, inside an exception
// frame: a host error keeps the path remembered before and gives back the
// paths made so far, each once (a release the host refused is not tried
// again; an error of the giving back goes on to the host); a document
// without a file path is not remembered.
void RememberHomeDocument(Doc document);

// The notification handlers (selectors 2, 1, 36, 38).
void OnTrackerFrontDocChanged(ViewDoc front, void* clientData);
void OnTrackerAppQuit(void* clientData);
void OnTrackerAnnotAdded(Page page, Annot annot, Int32 error, void* clientData);
void OnTrackerAnnotRemoved(Page page, Int32 index, Int32 error, void* clientData);

// Execute procedure of the menu item and the button: opens the remembered
// document (or brings it to the front); answers whether the host gave a
// document. Errors of the open are the host's to report; the path stays
// remembered. Nothing remembered: AcroView.Op158(0).
Bool16 GoHome(void* clientData);

// Enabled procedure of the menu item and the button: a path is remembered.
Bool16 IsHomeKnown(void* clientData);

// The notification hook of the setup record: registers the four handlers
// in the order 2, 1, 36, 38; answers true.
Bool16 RegisterHomeTrackerNotifications();

}  // namespace ombra::hearthway
