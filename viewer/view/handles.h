// The one-word handles that viewer/view hands to plug-ins (page views, word
// finders, words, styles, fonts, text selections) are addresses of its own
// objects. Every operation checks a handle against this registry before it
// looks inside, so a stale or foreign handle is a clear host error
// (kErrBadArgument) and never a read through a dangling pointer.
#pragma once

#include <string>

namespace ombra::viewer {

enum class ViewHandleKind { kPageView, kWordFinder, kWord, kStyle, kFont, kTextSelection };

void RegisterViewHandle(const void* handle, ViewHandleKind kind);
void ForgetViewHandle(const void* handle);
bool IsViewHandle(const void* handle, ViewHandleKind kind);

// The object behind a handle of the given kind; raises kErrBadArgument with
// a text naming `what` (e.g. "word finder") when it is not one.
void* ExpectViewHandle(const void* handle, ViewHandleKind kind, const char* what);

template <class T>
T& Expect(const void* handle, ViewHandleKind kind, const char* what) {
  return *static_cast<T*>(ExpectViewHandle(handle, kind, what));
}

}  // namespace ombra::viewer
