/*
 * Core().paths owns each PathRec through a unique_ptr keyed by the record's own address, so the
 * handle a plug-in holds is that raw pointer and its presence in the map is what makes it live.
 * NewPathFromText inserts a record, ReleasePath erases and so destroys it, and PathToString
 * answers the text buffer inside the record. Each host operation first checks its file system:
 * null or the one DefaultFileSystem is accepted, and anything else raises kErrBadArgument.
 */
#include "viewer/core/paths.h"

#include "viewer/core/core_state.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/documents.h"

namespace ombra::viewer {

PathHandle NewPathFromText(std::string text) {
  auto path = std::make_unique<PathRec>(PathRec{std::move(text)});
  // The raw pointer is taken before ownership moves into the map, where it becomes both the key
  // and the handle.
  PathRec* handle = path.get();
  Core().paths.emplace(handle, std::move(path));
  return handle;
}

bool IsLivePath(PathHandle path) { return Core().paths.count(path) != 0; }

const std::string& PathText(PathHandle path) {
  auto& paths = Core().paths;
  auto found = paths.find(path);
  if (found == paths.end()) RaiseHostError(kErrBadArgument, "not a path of the host");
  return found->second->text;
}

std::size_t OutstandingPathCount() { return Core().paths.size(); }

// The address of a member of the core state, answered by every call.
FileSystem DefaultFileSystem() { return &Core().fileSystem; }

namespace {

void CheckFileSystem(FileSystem fs, const char* operation) {
  // A null file system means the default one.
  if (fs != nullptr && fs != DefaultFileSystem()) {
    RaiseHostError(kErrBadArgument, std::string(operation) + ": not a file system of the host");
  }
}

}  // namespace

namespace impl::AcroSupport {

FileSystem GetDefaultFileSystem() { return DefaultFileSystem(); }

const char* PathToString(FileSystem fs, PathHandle path, Int32) {
  CheckFileSystem(fs, "AcroSupport.PathToString");
  if (!IsLivePath(path)) RaiseHostError(kErrBadArgument, "AcroSupport.PathToString: not a path");
  // The text stays the record's own until ReleasePath destroys it; the Int32 argument is not used.
  return PathText(path).c_str();
}

PathHandle PathFromString(FileSystem fs, const char* text, Int32) {
  CheckFileSystem(fs, "AcroSupport.PathFromString");
  // Both a null pointer and an empty text are refused, so a path always has text.
  if (text == nullptr || *text == '\0') {
    RaiseHostError(kErrBadArgument, "AcroSupport.PathFromString: no path text");
  }
  return NewPathFromText(text);
}

void ReleasePath(FileSystem fs, PathHandle path) {
  CheckFileSystem(fs, "AcroSupport.ReleasePath");
  auto& paths = viewer::Core().paths;
  auto found = paths.find(path);
  if (found == paths.end()) {
    RaiseHostError(kErrBadArgument, "AcroSupport.ReleasePath: not a path, or released already");
  }
  // Erasing destroys the record, so a second release or a later PathToString with the same handle
  // is refused.
  paths.erase(found);
}

PathHandle AcquireFilePath(FileHandle file) {
  // The file's path text is copied into a new path, which the caller must release.
  const char* text = FileHandlePath(file);
  if (text == nullptr) RaiseHostError(kErrBadArgument, "AcroSupport.AcquireFilePath: not a file of an open document");
  return NewPathFromText(text);
}

}  // namespace impl::AcroSupport

}  // namespace ombra::viewer
