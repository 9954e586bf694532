// Host errors: how a failing host operation reports its failure.
//
// Inside the viewer a failure is a C++ exception. At the boundary of every
// host operation the guard of tables.cpp catches it; when a plug-in's
// ExceptionFrame is on top of the frame stack, the viewer's own state is
// already unwound and the frame's restore procedure is called. Otherwise the
// exception travels on to the viewer's dispatcher (the menu, button, tool or
// notification call that entered the plug-in), which reports it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ombra::viewer {

// Error codes answered by Core::GetExceptionCode and described by
// AcroSupport::GetErrorText.
enum ErrorCode : std::int32_t {
  kErrNone = 0,
  kErrGeneral = 1,
  kErrNoMemory = 2,
  kErrBadArgument = 3,
  kErrNotImplemented = 4,
  kErrFileNotFound = 5,
  kErrBadFile = 6,
  kErrBadPage = 7,
  kErrBadAnnot = 8,
  kErrReadOnly = 9,
  kErrInjected = 10,
  kErrWriteFailed = 11,
  kErrNotPermitted = 12,
};

class HostError : public std::runtime_error {
 public:
  HostError(std::int32_t code, const std::string& what)
      : std::runtime_error(what), code_(code) {}
  std::int32_t code() const { return code_; }

 private:
  std::int32_t code_;
};

// Raises a host error from inside an operation.
[[noreturn]] void RaiseHostError(std::int32_t code, const std::string& what);

// The text of an error code, as AcroSupport::GetErrorText gives it.
const char* ErrorText(std::int32_t code);

}  // namespace ombra::viewer
