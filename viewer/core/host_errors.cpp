// Host errors: raising them inside operations and their texts.
#include <algorithm>
#include <cstring>
#include <string>

#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"

namespace ombra::viewer {

// The HostError carries the code that GetExceptionCode later answers.
void RaiseHostError(std::int32_t code, const std::string& what) { throw HostError(code, what); }

// Every text is a string literal that never goes away. A code without its own case gives "Unknown
// error".
const char* ErrorText(std::int32_t code) {
  switch (code) {
    case kErrNone: return "No error";
    case kErrGeneral: return "General error";
    case kErrNoMemory: return "Out of memory";
    case kErrBadArgument: return "Bad argument";
    case kErrNotImplemented: return "Operation not provided by this viewer";
    case kErrFileNotFound: return "File not found";
    case kErrBadFile: return "The file is damaged or not a PDF file";
    case kErrBadPage: return "Bad page number";
    case kErrBadAnnot: return "Bad annotation";
    case kErrReadOnly: return "The document cannot be changed";
    case kErrInjected: return "Injected error";
    case kErrWriteFailed: return "The file could not be written";
    case kErrNotPermitted: return "The document's permissions do not allow this";
    default: return "Unknown error";
  }
}

namespace impl::AcroSupport {

char* GetErrorText(Int32 code, char* buffer, Int32 size) {
  // A null buffer or a size of zero or less is handed back untouched.
  if (buffer == nullptr || size <= 0) return buffer;
  const char* text = ErrorText(code);
  // At most size - 1 characters are copied, and the text always ends with a terminator. For
  // example, size 5 with code 3 gives "Bad ".
  const std::size_t length = std::min<std::size_t>(std::strlen(text), static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return buffer;
}

}  // namespace impl::AcroSupport

}  // namespace ombra::viewer
