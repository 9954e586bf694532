// A small plug-in for the loader's tests. It binds like the real ones and
// records every call the host makes into it; tests read the record through
// the exported ProbeLog and ProbeMainCalls (found with dlsym on the library).
//
// What it refuses is asked of the host: the host property "probe.refuse"
// naming "handshake", "setup", "notifications" or "init" makes that step
// answer false. Built twice, as probe_a.api and probe_b.api (PROBE_NAME).
#include <cstdio>
#include <cstring>

#include "frame/host/host_api.h"

using namespace ombra;

namespace {

// Zero-initialised static storage, so the record starts empty on each fresh mapping of the library
// and strlen begins at 0.
char gLog[4096];
int gMainCalls = 0;
// Set by Handshake from the host's record and passed back on every callback and registration.
ExtensionId gExtension = 0;
HostTable gCore = nullptr;
// Stays null until Handshake gets the table at 0x20002; every later step reads it.
HostTable gAcroView = nullptr;

// Appends text, with a space before it unless the record is empty; once the buffer is full
// snprintf truncates, so the record never overruns.
void Log(const char* text) {
  const std::size_t used = std::strlen(gLog);
  std::snprintf(gLog + used, sizeof gLog - used, "%s%s", used ? " " : "", text);
}

// A host table is an array of procedure pointers indexed by selector; the caller names the
// procedure type to cast to.
template <class Proc>
Proc Op(HostTable table, int selector) {
  return reinterpret_cast<Proc>(table[selector]);
}

Atom AtomOf(const char* text) {
  return Op<ops::Core::AtomFromString_Proc>(gCore, ops::Core::AtomFromString_Selector)(text);
}

// Turns a local function into a host callback tied to this extension through the core table, so
// gCore must already be set.
Callback Wrap(GenericProc proc) {
  return Op<ops::Core::MakeCallback_Proc>(gCore, ops::Core::MakeCallback_Selector)(gExtension, proc);
}

template <class P>
Callback Wrap(P* proc) {
  return Wrap(reinterpret_cast<GenericProc>(proc));
}

// Asks the host for property "probe.refuse" on each call and refuses a step only on an exact
// match; a missing property refuses nothing.
bool Refuses(const char* step) {
  const char* refuse = Op<ops::Core::GetHostProperty_Proc>(gCore, ops::Core::GetHostProperty_Selector)(
      AtomOf("probe.refuse"));
  return refuse != nullptr && std::strcmp(refuse, step) == 0;
}

// Also shown as a host note, which outlives the library.
void Note(const char* text) {
  Log(text);
  Op<ops::AcroView::ShowMessage_Proc>(gAcroView, ops::AcroView::ShowMessage_Selector)(text);
}

// PROBE_NAME is joined to the literal at compile time, giving "quit A" or "quit B".
void OnQuit(void*) { Note("quit " PROBE_NAME); }

// Always reports success; the log line lets tests see that the menu item's procedure ran.
Bool16 Execute(void*) {
  Log("execute");
  return 1;
}

// The quit handler is registered before the refusal check, so it stays registered even when this
// step answers false.
Bool16 RegisterNotifications() {
  Log("notifications");
  Op<ops::AcroView::RegisterNotification_Proc>(gAcroView, ops::AcroView::RegisterNotification_Selector)(
      kNotifyAppQuit, gExtension, Wrap(&OnQuit), nullptr);
  return !Refuses("notifications");
}

Bool16 Init() {
  Log("init");
  // An init refusal returns before any menu item is made.
  if (Refuses("init")) return 0;
  Menubar bar = Op<ops::AcroView::GetMenubar_Proc>(gAcroView, ops::AcroView::GetMenubar_Selector)();
  // Without an Extensions menu there is nowhere to put the item, and init fails.
  Menu extensions = Op<ops::AcroView::AcquireMenuByName_Proc>(gAcroView, ops::AcroView::AcquireMenuByName_Selector)(
      bar, "Extensions");
  if (extensions == nullptr) return 0;
  // The item's title is PROBE_NAME and its name is "Probe_" PROBE_NAME, which the loader reports
  // as the plug-in's name.
  MenuItem item = Op<ops::AcroView::NewMenuItem_Proc>(gAcroView, ops::AcroView::NewMenuItem_Selector)(
      PROBE_NAME, "Probe_" PROBE_NAME, nullptr, 0, 0, 0, nullptr, gExtension);
  Op<ops::AcroView::SetMenuItemExecuteProc_Proc>(gAcroView, ops::AcroView::SetMenuItemExecuteProc_Selector)(
      item, Wrap(&Execute), nullptr);
  Op<ops::AcroView::AddMenuItem_Proc>(gAcroView, ops::AcroView::AddMenuItem_Selector)(extensions, item, 9999);
  // The menu acquired above is released once the item has been added.
  Op<ops::AcroView::ReleaseMenu_Proc>(gAcroView, ops::AcroView::ReleaseMenu_Selector)(extensions);
  return 1;
}

Bool16 Unload() {
  Note("unload " PROBE_NAME);
  return 1;
}

// Answers false for any version other than kHandshakeVersion; otherwise it fills the record with
// the name and the three later steps, each wrapped as a callback.
Bool16 Setup(UInt32 version, SetupRecord* record) {
  char text[64];
  std::snprintf(text, sizeof text, "setup(%#x)", version);
  Log(text);
  if (version != kHandshakeVersion || Refuses("setup")) return 0;
  record->name = AtomOf("Probe_" PROBE_NAME);
  record->notifications = Wrap(&RegisterNotifications);
  record->init = Wrap(&Init);
  record->unload = Wrap(&Unload);
  return 1;
}

// Both the version argument and the record's version must equal kHandshakeVersion.
Bool16 Handshake(UInt32 version, HandshakeRecord* record) {
  char text[64];
  std::snprintf(text, sizeof text, "handshake(%#x)", version);
  Log(text);
  if (version != kHandshakeVersion || record->version != kHandshakeVersion) return 0;
  // Stored before the refusal check, because Refuses reads the host property through gCore.
  gExtension = record->extensionId;
  gCore = record->coreTable;
  if (Refuses("handshake")) return 0;
  auto getTable = Op<ops::Core::GetTable_Proc>(gCore, ops::Core::GetTable_Selector);
  // A host whose AcroView table is older than 0x20002 answers null here, and the handshake fails.
  gAcroView = getTable(AtomOf("AcroView"), 0x20002);
  if (gAcroView == nullptr) return 0;
  // The setup procedure is handed back only after every check has passed.
  record->setupProc = Wrap(&Setup);
  return 1;
}

}  // namespace

extern "C" {

// Counts each call, logs whether host data with an instance came in, then reports the lower of the
// host's version and kHandshakeVersion along with the handshake procedure; it always returns 1.
Bool16 PlugInMain(UInt32 hostVersion, UInt32* outVersion, GenericProc* outHandshake,
                  const HostDataRecord* hostData) {
  ++gMainCalls;
  char text[64];
  std::snprintf(text, sizeof text, "main(%#x,%s)", hostVersion,
                hostData != nullptr && hostData->instance != nullptr ? "instance" : "no instance");
  Log(text);
  *outVersion = hostVersion < kHandshakeVersion ? hostVersion : kHandshakeVersion;
  *outHandshake = reinterpret_cast<GenericProc>(&Handshake);
  return 1;
}

const char* ProbeLog() { return gLog; }
int ProbeMainCalls() { return gMainCalls; }

}  // extern "C"
