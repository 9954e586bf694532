// The host's settings: what kind of host the emulated viewer pretends to be.
//
// Tests set them through these functions (after ResetViewer, before loading
// plug-ins); ombra-viewer sets them from its options (--product Reader ...)
// and from the session command `host NAME VALUE`. Both go through
// ApplyHostSetting, so every setting has one name everywhere:
//
//   product TEXT|none        Core.GetHostProperty("Product"), default "Exchange"
//   can-edit TEXT|none       Core.GetHostProperty("CanEdit"), default "1"
//   property KEY=TEXT|KEY=   any other host property (empty text: none)
//   viewer-version M.m       AcroView.GetViewerVersion, default 3.0
//   table NAME=V[,V...]|NAME=none
//                            the versions at which a table is offered
//   host-version V           the host version given to PlugInMain, default 0x20000
//   toolbar-room N           free toolbar slots from now on, default 16
//   alert-answer N           queues the answer of the next AcroView.ShowAlert
//   modifiers N              AcroView.GetModifierKeys, default 0
//   extensions-menu 0|1      whether the host has its "Extensions" menu
//   prefs-item 0|1           whether the "Edit" menu has its "Prefs" item
//   tools-menu 0|1           whether the host has its "Tools" menu
//   clock "YYYY-MM-DD hh:mm:ss"|system
//                            the local time the plug-ins read (platform/clock.h)
//   notification-error N     the error code of notifications 36, 38, 41
//   screen WxH               the screen's size in pixels (platform::SetScreenSize)
//   dpi N                    the screen's dots per inch (platform::SetScreenDpi)
//   printer TEXT|none        writes (or removes) the entry "device" of the
//                            section "windows" of the system profile win.ini
//   print-dir DIR|none       where print jobs are also written (print_jobs.h)
//   clipboard-held 0|1       another program holds the clipboard open
//   progress-monitor on|off  whether AcroView.GetProgressMonitor answers one
//                            (viewer/ui/progress.h)
//   fail OPERATION=N|OPERATION=none
//                            injected host errors (viewer/core/injected_errors.h)
//
// Numbers may be decimal or 0x-hexadecimal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/host/host_api.h"

namespace ombra::viewer {

// Host properties answered by Core.GetHostProperty (nullopt: no value).
void SetHostProperty(const std::string& key, std::optional<std::string> value);
std::optional<std::string> HostProperty(const std::string& key);

void SetViewerVersion(Int16 major, Int16 minor);

// The versions at which Core.GetTable offers a table. A request for version
// V is answered when the table is offered at V or at a higher version (a
// higher version of a table only ever appends operations); otherwise the
// answer is null. Default: every table at 0x20002, "Core" at 0x20000.
void SetTableVersions(TableId table, std::vector<UInt32> versions);
const std::vector<UInt32>& TableVersions(TableId table);

// The host version passed to PlugInMain (default 0x20000). The host then
// uses the version the plug-in answered for the handshake and the setup.
void SetHostVersion(UInt32 version);
UInt32 HostVersion();

// Free toolbar slots from now on (a button or a separator takes one).
void SetToolbarRoom(Int32 freeSlots);

// Answers of the next AcroView.ShowAlert calls, in order; when the queue is
// empty an alert is answered with 1.
void QueueAlertAnswer(Int32 button);

// The value AcroView.GetModifierKeys answers.
void SetModifierKeys(Int32 value);

// Parts of the host's menus that the plug-ins look for; present by default.
enum class HostMenuPart { kExtensionsMenu, kPrefsItem, kToolsMenu };
void SetHostMenuPresent(HostMenuPart part, bool present);

// One setting by its name (see the list above). Throws std::invalid_argument
// with a message for an unknown name or a bad value.
void ApplyHostSetting(const std::string& name, const std::string& value);

struct HostSettingInfo {
  const char* name;
  const char* value;    // e.g. "TEXT|none"
  const char* summary;
};
const std::vector<HostSettingInfo>& HostSettingList();

// "3.0", "0x20002", "none": the settings as text, one "name value" per line.
std::string DescribeHostSettings();

}  // namespace ombra::viewer
