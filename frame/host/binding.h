// The binding of this library to the host: what PlugInMain and the handshake
// kept, the callback helpers, and the small procedures every plug-in hands
// to the host.
#pragma once

#include "frame/host/host_api.h"
#include "platform/handles.h"

namespace ombra::frame {

// The host's main window and this library's module handle, from the
// HostDataRecord given to PlugInMain (null before it ran).
HWND HostMainWindow();
HINSTANCE ModuleInstance();

// The extension identifier kept by the handshake (0 before it).
ExtensionId GetExtensionId();

// Core.MakeCallback (ExtensionId, proc): a new callback handle each call.
Callback MakeCallback(GenericProc proc);

template <class Proc>
Callback MakeCallback(Proc* proc) {
  return MakeCallback(reinterpret_cast<GenericProc>(proc));
}

// The callback handle of a procedure, made with Core.MakeCallback the first
// time it is asked for and kept for the life of the library, so that a
// procedure shared by several registrations (a menu item and a toolbar
// button, the items and the tool record) has one handle. 0 for null.
Callback CallbackOf(GenericProc proc);

template <class Proc>
Callback CallbackOf(Proc* proc) {
  return CallbackOf(reinterpret_cast<GenericProc>(proc));
}

// Answer true: unload procedure of ten deliverables, the tool record's
// persistence procedure.
Bool16 ReturnTrue();
Bool16 ReturnTrue(ToolRecord* tool);

// Answer false: the marked procedure of items where nothing is ever marked.
Bool16 ReturnFalse(void* clientData);
Bool16 ReturnFalse();

// "VELK_" + word and "VELK:" + word of this deliverable.
const char* PlugInName();    // "VELK_glintroll": plug-in, items, tool
const char* ButtonName();    // "VELK:glintroll": toolbar button

// The restore procedure of the exception frames this library pushes
// (frame/host/guarded_call.h): resumes at the frame's setjmp, which then
// answers 1.
[[noreturn]] void ResumeAtExceptionFrame(ExceptionFrame* frame, Int32 errorCode);

}  // namespace ombra::frame
