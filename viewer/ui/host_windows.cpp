/*
 * Keeps the host window records that plug-ins make from their own platform windows. Each record is
 * owned by a unique_ptr in UiState's hostWindows, and its raw pointer serves as the HostWindow
 * handle. Expect checks a handle by searching the live list, so DestroyWindow and Op200 reject
 * handles that were destroyed or never made. PlatformHostWindows copies the records out in the
 * order they were made, and ForgetHostWindowsOf drops all the records of one extension.
 */
#include "viewer/ui/host_windows.h"

#include <algorithm>
#include <memory>

#include "platform/window.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/ui/ui_state.h"
#include "viewer/core/viewer_state.h"

namespace ombra::viewer {

namespace {

// A linear search by pointer, so an unknown handle is never dereferenced. An unknown handle raises
// kErrBadArgument with the operation's name.
HostWindowRec& Expect(HostWindow window, const char* operation) {
  for (const auto& record : Ui().hostWindows) {
    if (record.get() == window) return *record;
  }
  RaiseHostError(kErrBadArgument, std::string("AcroView.") + operation + ": not a window made from a platform window");
}

}  // namespace

std::vector<PlatformHostWindow> PlatformHostWindows() {
  std::vector<PlatformHostWindow> records;
  for (const auto& record : Ui().hostWindows) records.push_back(record->record);
  return records;
}

void ForgetHostWindowsOf(ExtensionId extension) {
  auto& records = Ui().hostWindows;
  records.erase(std::remove_if(records.begin(), records.end(),
                               [&](const auto& record) { return record->record.extension == extension; }),
                records.end());
}

namespace impl::AcroView {

HostWindow NewWindowFromPlatformWindow(Int32 layer, Int32 flags, void* reserved, ExtensionId extension,
                                       HWND window) {
  // The platform window must still exist when the record is made.
  if (window == nullptr || !IsWindow(window))
    RaiseHostError(kErrBadArgument, "AcroView.NewWindowFromPlatformWindow: no such platform window");
  auto record = std::make_unique<HostWindowRec>();
  // The arguments are kept as given, and the call count starts at 0.
  record->record = PlatformHostWindow{layer, flags, reserved, extension, window, 0};
  // Taken before the move. The record lives on the heap, so the handle stays valid when the vector
  // grows.
  HostWindow handle = record.get();
  Ui().hostWindows.push_back(std::move(record));
  return handle;
}

void DestroyWindow(HostWindow window) {
  // Checking first means an unknown handle raises instead of reaching erase with no match.
  HostWindowRec& record = Expect(window, "DestroyWindow");
  auto& records = Ui().hostWindows;
  records.erase(std::find_if(records.begin(), records.end(),
                             [&](const auto& held) { return held.get() == &record; }));
}

// Counts the calls on the record and does nothing else.
void Op200(HostWindow window) { ++Expect(window, "Op200").record.op200Calls; }

}  // namespace impl::AcroView

}  // namespace ombra::viewer
