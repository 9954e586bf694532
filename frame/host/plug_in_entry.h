// The entry of a plug-in: PlugInMain, the handshake, the setup procedure and
// the notification-registration procedure.
#pragma once

#include "frame/host/host_api.h"

extern "C" ombra::Bool16 PlugInMain(ombra::UInt32 hostVersion, ombra::UInt32* outVersion,
                                    ombra::GenericProc* outHandshake,
                                    const ombra::HostDataRecord* hostData);

namespace ombra::frame {

// Handed to the host by PlugInMain as a plain address.
Bool16 HandshakeWithHost(UInt32 version, HandshakeRecord* record);

// The setup procedure (wrapped by the handshake).
Bool16 FillSetupRecord(UInt32 version, SetupRecord* record);

// Runs the deliverable's notification hook; true when it answered non-zero.
Bool16 RegisterPlugInNotifications();

// Keeps the host data record's two handles (step 1 of PlugInMain).
void KeepHostData(const HostDataRecord* hostData);

}  // namespace ombra::frame
