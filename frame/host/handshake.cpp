// The handshake with the host and the setup procedure.
#include <string>

#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/host/library_state.h"
#include "frame/host/plug_in_entry.h"

namespace ombra::frame {

namespace {

// AcroSupport, Cos, PDModel and AcroView are requested at this version only.
constexpr UInt32 kTableVersion = 0x20002;
// Win is tried newest first; the first version the host offers is the one that is kept.
constexpr UInt32 kWinTableVersions[] = {0x20002, 0x20001, 0x20000};

// Stores the table pointer and the version it was obtained at; when the host answers null, both
// slots are left unchanged.
bool AcquireTable(TableId table, const char* name, UInt32 version) {
  const HostTable found = Core::GetTable(Core::AtomFromString(name), version);
  if (found == nullptr) return false;
  gBoundTables[static_cast<int>(table)] = found;
  Library().tableVersions[static_cast<int>(table)] = version;
  return true;
}

}  // namespace

// A null record leaves the window and module handles as they were.
void KeepHostData(const HostDataRecord* hostData) {
  if (hostData == nullptr) return;
  Library().hostMainWindow = hostData->mainWindow;
  Library().moduleInstance = hostData->instance;
}

// Rejects a wrong version in either the argument or the record. The state is reset before anything
// is stored. Any table the host refuses makes the handshake answer 0, with bound left unset, and
// the tables acquired before it stay in gBoundTables.
Bool16 HandshakeWithHost(UInt32 version, HandshakeRecord* record) {
  if (version != kHandshakeVersion || record == nullptr || record->version != kHandshakeVersion) {
    return 0;
  }
  ResetLibraryStateForHandshake();
  LibraryState& library = Library();
  library.extensionId = record->extensionId;
  // Core arrives in the record instead of through GetTable; its version slot is set to the
  // handshake version.
  gBoundTables[static_cast<int>(TableId::Core)] = record->coreTable;
  library.tableVersions[static_cast<int>(TableId::Core)] = kHandshakeVersion;

  if (!AcquireTable(TableId::AcroSupport, ops::AcroSupport::kName, kTableVersion)) return 0;
  if (!AcquireTable(TableId::Cos, ops::Cos::kName, kTableVersion)) return 0;
  if (!AcquireTable(TableId::PDModel, ops::PDModel::kName, kTableVersion)) return 0;
  if (!AcquireTable(TableId::AcroView, ops::AcroView::kName, kTableVersion)) return 0;
  bool win = false;
  for (UInt32 winVersion : kWinTableVersions) {
    if (AcquireTable(TableId::Win, ops::Win::kName, winVersion)) {
      win = true;
      break;
    }
  }
  if (!win) return 0;

  library.bound = true;
  // The setup callback is made only once every table has been bound.
  record->setupProc = MakeCallback(&FillSetupRecord);
  return 1;
}

Bool16 FillSetupRecord(UInt32 version, SetupRecord* record) {
  if (version != kHandshakeVersion || record == nullptr) return 0;
  record->name = Core::AtomFromString(PlugInName());
  record->reserved = 0;
  // The frame's own wrapper is registered only when the deliverable has a hook; otherwise the slot
  // stays 0.
  record->notifications =
      kDeliverable.notificationHook != nullptr ? CallbackOf(&RegisterPlugInNotifications) : 0;
  // CallbackOf answers 0 for a null procedure, so a missing init or unload leaves its slot 0.
  record->init = CallbackOf(kDeliverable.init);
  record->unload = CallbackOf(kDeliverable.unload);
  return 1;
}

Bool16 RegisterPlugInNotifications() {
  if (kDeliverable.notificationHook == nullptr) return 0;
  // Normalises any non-zero answer of the hook to 1.
  return kDeliverable.notificationHook() != 0 ? 1 : 0;
}

}  // namespace ombra::frame
