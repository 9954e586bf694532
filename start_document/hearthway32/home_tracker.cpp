#include "start_document/hearthway32/home_tracker.h"

#include <cstring>
#include <utility>

#include "frame/host/binding.h"
#include "frame/host/guarded_call.h"
#include "frame/scope/give_back.h"
#include "start_document/hearthway32/home_tracker_settings.h"
#include "start_document/home_mark.h"

namespace ombra::hearthway {

HomePageTracker gHomePageTracker = {};

namespace {

using start_document::FirstPageHasHomeMark;
using start_document::PageHasHomeMark;

FileSystem DefaultFileSystem() { return AcroSupport::GetDefaultFileSystem(); }

// Gives a path of the caller's back and sets it to null, so that it is
// given back once: the handle is forgotten only once the file system is
// known, just before the release (a failure before that leaves it to give
// back); a release the host refuses is not tried again, the host keeps the
// path (frame/scope/give_back.h). Nothing for null.
void ReleaseOnce(PathHandle& path) {
  if (path == nullptr) return;
  const FileSystem fileSystem = DefaultFileSystem();
  AcroSupport::ReleasePath(fileSystem, std::exchange(path, nullptr));
}

// After a guarded capture failed: gives back the two paths it left (null:
// none), each once, the second whatever the release of the first does. A
// host error goes on to the caller once both were tried; a path whose
// release was not reached then (the file system not given) is tried once
// more on the way out, and the error of that is dropped.
void ReleaseLeftOnce(PathHandle& first, PathHandle& second) {
  const frame::UndoOnUnwind firstOnError([&first] { ReleaseOnce(first); });
  const frame::UndoOnUnwind secondOnError([&second] { ReleaseOnce(second); });
  ReleaseOnce(first);
  ReleaseOnce(second);
}

// Forgets the remembered path when the document's path text equals it
// byte for byte, inside an exception frame: a host error keeps the path
// remembered and gives back the document's path.
void ForgetIfRemembered(Doc document) {
  // Set by the guarded steps, read after a failure.
  PathHandle acquired = nullptr;
  const Int32 error = frame::RunGuarded([&] {
    acquired = AcroSupport::AcquireFilePath(PDModel::GetDocFile(document));
    if (acquired != nullptr && gHomePageTracker.homePath != nullptr) {
      const char* text = AcroSupport::PathToString(DefaultFileSystem(), acquired, 0);
      const char* remembered =
          AcroSupport::PathToString(DefaultFileSystem(), gHomePageTracker.homePath, 0);
      if (text != nullptr && remembered != nullptr && std::strcmp(text, remembered) == 0) {
        ForgetHomePath();
      }
    }
    ReleaseOnce(acquired);
  });
  if (error != frame::kNoHostError) ReleaseOnce(acquired);
}

}  // namespace

void StartWithNothingRemembered() { gHomePageTracker.homePath = nullptr; }

void ForgetHomePath() {
  if (gHomePageTracker.homePath == nullptr) return;
  AcroSupport::ReleasePath(DefaultFileSystem(), gHomePageTracker.homePath);
  gHomePageTracker.homePath = nullptr;
}

void RememberHomeDocument(Doc document) {
  // Set by the guarded steps, read after a failure.
  PathHandle acquired = nullptr;
  PathHandle made = nullptr;
  const Int32 error = frame::RunGuarded([&] {
    acquired = AcroSupport::AcquireFilePath(PDModel::GetDocFile(document));
    if (acquired == nullptr) return;
    // The text belongs to the acquired path: the new path is made from it
    // before that path is given back.
    const char* text = AcroSupport::PathToString(DefaultFileSystem(), acquired, 0);
    made = AcroSupport::PathFromString(DefaultFileSystem(), text, 0);
    ReleaseOnce(acquired);
    if (made != nullptr) {
      ForgetHomePath();
      gHomePageTracker.homePath = made;
      made = nullptr;
    }
  });
  if (error != frame::kNoHostError) ReleaseLeftOnce(acquired, made);
}

void OnTrackerFrontDocChanged(ViewDoc, void*) {
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return;
  const Doc document = AcroView::GetDocModel(front);
  if (FirstPageHasHomeMark(document)) RememberHomeDocument(document);
}

void OnTrackerAppQuit(void*) { WriteHomeTrackerSettings(&gHomeTrackerSettings); }

void OnTrackerAnnotAdded(Page page, Annot, Int32, void*) {
  // Any page counts here, not only page 1.
  const Doc document = PDModel::GetPageDoc(page);
  if (PageHasHomeMark(page)) RememberHomeDocument(document);
}

void OnTrackerAnnotRemoved(Page page, Int32, Int32, void*) {
  if (PDModel::GetPageNumber(page) != 0) return;
  const Doc document = PDModel::GetPageDoc(page);
  if (PageHasHomeMark(page)) {
    RememberHomeDocument(document);
  } else {
    ForgetIfRemembered(document);
  }
}

Bool16 GoHome(void*) {
  if (gHomePageTracker.homePath == nullptr) return AcroView::Op158(0) != nullptr ? 1 : 0;
  // The open raises the front-document notification, which may replace
  // (and release) homePath while the host still reads it; the host copies
  // the path's text before it opens.
  return AcroView::OpenDocumentFromPath(gHomePageTracker.homePath, DefaultFileSystem(), 0) !=
                 nullptr
             ? 1
             : 0;
}

Bool16 IsHomeKnown(void*) { return gHomePageTracker.homePath != nullptr ? 1 : 0; }

Bool16 RegisterHomeTrackerNotifications() {
  const ExtensionId id = frame::GetExtensionId();
  AcroView::RegisterNotification(kNotifyFrontDocChanged, id,
                                 frame::MakeCallback(&OnTrackerFrontDocChanged), nullptr);
  AcroView::RegisterNotification(kNotifyAppQuit, id, frame::MakeCallback(&OnTrackerAppQuit),
                                 nullptr);
  AcroView::RegisterNotification(kNotifyAnnotAdded, id,
                                 frame::MakeCallback(&OnTrackerAnnotAdded), nullptr);
  AcroView::RegisterNotification(kNotifyAnnotRemoved, id,
                                 frame::MakeCallback(&OnTrackerAnnotRemoved), nullptr);
  return 1;
}

}  // namespace ombra::hearthway
