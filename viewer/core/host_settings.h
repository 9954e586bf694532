// The host's settings: what kind of host the emulated viewer pretends to be.
//
// Tests set them through these functions (after ResetViewer, before loading
// plug-ins); ombra-viewer sets them from its options (--product Reader ...)
// and from the session command `host NAME VALUE`. Both go through
// ApplyHostSetting, so every setting has one name everywhere. The settings
// are one table (host_settings.cpp): a name, the form of its value ("TEXT|none",
// "0|1", "N"), what it is and how a value is applied; HostSettingList answers
// it (`ombra-viewer --help` prints it), docs/session-commands.md explains it.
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

// One setting by its name. Throws std::invalid_argument for an unknown name
// ("unknown host setting \"frobs\"") or a bad value ("host setting dpi:
// \"9\" is out of range (48 to 480)"; with `what`, "WHAT: ..." instead, as a
// command of the setting's own name says it).
void ApplyHostSetting(const std::string& name, const std::string& value, const char* what = nullptr);

struct HostSettingInfo {
  const char* name;
  const char* value;    // e.g. "TEXT|none"
  const char* summary;
};
const std::vector<HostSettingInfo>& HostSettingList();

// "3.0", "0x20002", "none": every setting as text, in the order of
// HostSettingList, one "name value" per line; a setting that holds several
// values (property, table, alert-answer, fail) has a line a value, and
// "name none" when it holds none.
std::string DescribeHostSettings();

}  // namespace ombra::viewer
