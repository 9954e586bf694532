// PlugInMain: the only export of a plug-in library. Compiled directly into
// every plug-in (it must be in the module itself, not in the frame's static
// library, to be kept and exported).
#include "frame/host/plug_in_entry.h"

extern "C" __attribute__((visibility("default"))) ombra::Bool16 PlugInMain(
    ombra::UInt32 hostVersion, ombra::UInt32* outVersion, ombra::GenericProc* outHandshake,
    const ombra::HostDataRecord* hostData) {
  ombra::frame::KeepHostData(hostData);
  if (outVersion != nullptr) {
    *outVersion = hostVersion < ombra::kHandshakeVersion ? hostVersion : ombra::kHandshakeVersion;
  }
  if (outHandshake != nullptr) {
    *outHandshake = reinterpret_cast<ombra::GenericProc>(&ombra::frame::HandshakeWithHost);
  }
  return 1;
}
