#include "viewer/core/host_settings.h"

#include <limits>
#include <sstream>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/setup.h"
#include "platform/window.h"
#include "platform/whole_numbers.h"
#include "viewer/core/core_state.h"
#include "viewer/core/injected_errors.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "platform/profile.h"
#include "viewer/doc/print_jobs.h"
#include "viewer/doc/text_encoding.h"
#include "viewer/ui/alerts.h"
#include "viewer/ui/clipboard.h"
#include "viewer/ui/menus.h"
#include "viewer/ui/modifier_keys.h"
#include "viewer/ui/notifications.h"
#include "viewer/ui/progress.h"
#include "viewer/ui/toolbar.h"

namespace ombra::viewer {

void SetHostProperty(const std::string& key, std::optional<std::string> value) {
  auto& properties = Core().settings.properties;
  if (value) {
    properties[key] = std::move(*value);
  } else {
    properties.erase(key);
  }
}

std::optional<std::string> HostProperty(const std::string& key) {
  const auto& properties = Core().settings.properties;
  auto found = properties.find(key);
  if (found == properties.end()) return std::nullopt;
  return found->second;
}

void SetViewerVersion(Int16 major, Int16 minor) {
  Core().settings.viewerMajor = major;
  Core().settings.viewerMinor = minor;
}

void SetTableVersions(TableId table, std::vector<UInt32> versions) {
  Core().settings.tableVersions[static_cast<int>(table)] = std::move(versions);
}

const std::vector<UInt32>& TableVersions(TableId table) {
  return Core().settings.tableVersions[static_cast<int>(table)];
}

void SetHostVersion(UInt32 version) { Core().settings.hostVersion = version; }
UInt32 HostVersion() { return Core().settings.hostVersion; }

namespace {

[[noreturn]] void Bad(const std::string& name, const std::string& value, const std::string& why) {
  throw std::invalid_argument("host setting " + name + ": \"" + value + "\" " + why);
}

// Decimal or 0x-hexadecimal, within [low, high] (platform/whole_numbers.h).
long long ParseNumber(const std::string& name, const std::string& text, long long low,
                      long long high) {
  const platform::WholeNumber number = platform::ParseWholeNumber(text, low, high);
  if (!number.ok) throw std::invalid_argument("host setting " + name + ": " + number.error);
  return number.value;
}

bool ParseFlag(const std::string& name, const std::string& text) {
  if (text == "1" || text == "yes" || text == "on") return true;
  if (text == "0" || text == "no" || text == "off") return false;
  Bad(name, text, "is not 0 or 1");
}

// A text the plug-ins read (a host property, the printer): the setting is
// UTF-8, the plug-ins' texts Windows-1252 (viewer/doc/text_encoding.h).
std::string PlugInText(const std::string& name, const std::string& text) {
  std::string why;
  std::optional<std::string> converted = Utf8To1252Exact(text, &why);
  if (!converted) throw std::invalid_argument("host setting " + name + ": " + why);
  return std::move(*converted);
}

std::optional<std::string> ParseOptionalText(const std::string& name, const std::string& text) {
  if (text == "none") return std::nullopt;
  return PlugInText(name, text);
}

TableId ParseTableName(const std::string& name, const std::string& text) {
#define OMBRA_TABLE_MATCH(TName, Text, Ops) \
  if (text == Text) return TableId::TName;
  OMBRA_HOST_TABLES(OMBRA_TABLE_MATCH)
#undef OMBRA_TABLE_MATCH
  Bad(name, text, "is not a table name");
}

const char* TableName(TableId id) {
  switch (id) {
#define OMBRA_TABLE_TEXT(TName, Text, Ops) \
  case TableId::TName:                     \
    return Text;
    OMBRA_HOST_TABLES(OMBRA_TABLE_TEXT)
#undef OMBRA_TABLE_TEXT
    default:
      return "?";
  }
}

}  // namespace

const std::vector<HostSettingInfo>& HostSettingList() {
  static const std::vector<HostSettingInfo> list = {
      {"product", "TEXT|none", "the host property \"Product\" (default Exchange)"},
      {"can-edit", "TEXT|none", "the host property \"CanEdit\" (default 1)"},
      {"property", "KEY=TEXT|KEY=", "any host property; an empty text removes it"},
      {"viewer-version", "MAJOR.MINOR", "AcroView.GetViewerVersion (default 3.0)"},
      {"table", "NAME=V[,V...]|NAME=none", "the versions a table is offered at"},
      {"host-version", "V", "the host version given to PlugInMain (default 0x20000)"},
      {"toolbar-room", "N", "free toolbar slots from now on (default 16)"},
      {"alert-answer", "N", "the answer of the next host alert (default 1)"},
      {"modifiers", "N", "the modifier-key value (default 0)"},
      {"extensions-menu", "0|1", "whether the host has its \"Extensions\" menu"},
      {"prefs-item", "0|1", "whether the \"Edit\" menu has its \"Prefs\" item"},
      {"tools-menu", "0|1", "whether the host has its \"Tools\" menu"},
      {"clock", "\"YYYY-MM-DD hh:mm:ss\"|system", "the local time the plug-ins read (default system)"},
      {"notification-error", "N", "the error code of notifications 36, 38 and 41 (default 0)"},
      {"screen", "WxH", "the screen's size in pixels (default 1024x768)"},
      {"dpi", "N", "the screen's dots per inch (default 96)"},
      {"printer", "TEXT|none", "the system profile's default printer (win.ini [windows] device)"},
      {"print-dir", "DIR|none", "a folder where each print job is also written as job-N.pdf"},
      {"clipboard-held", "0|1", "whether another program holds the clipboard open"},
      {"progress-monitor", "on|off", "whether AcroView.GetProgressMonitor answers a monitor"},
      {"window-fail", "N|none", "the N-th top-level window made from now on (1 the next) is not made"},
      {"fail", "OPERATION=N|OPERATION=none",
       "the N-th call of a host operation (Table.Name) from now raises \"Injected error\""},
  };
  return list;
}

void ApplyHostSetting(const std::string& name, const std::string& value) {
  if (name == "product") {
    SetHostProperty("Product", ParseOptionalText(name, value));
  } else if (name == "can-edit") {
    SetHostProperty("CanEdit", ParseOptionalText(name, value));
  } else if (name == "property") {
    const auto eq = value.find('=');
    if (eq == std::string::npos || eq == 0) Bad(name, value, "is not KEY=TEXT");
    const std::string text = PlugInText(name, value.substr(eq + 1));
    SetHostProperty(PlugInText(name, value.substr(0, eq)), text.empty() ? std::nullopt : std::optional(text));
  } else if (name == "viewer-version") {
    const auto dot = value.find('.');
    const std::string major = value.substr(0, dot);
    const std::string minor = dot == std::string::npos ? "0" : value.substr(dot + 1);
    SetViewerVersion(static_cast<Int16>(ParseNumber(name, major, 0, 32767)),
                     static_cast<Int16>(ParseNumber(name, minor, 0, 32767)));
  } else if (name == "table") {
    const auto eq = value.find('=');
    if (eq == std::string::npos) Bad(name, value, "is not NAME=VERSIONS");
    const TableId table = ParseTableName(name, value.substr(0, eq));
    std::vector<UInt32> versions;
    const std::string list = value.substr(eq + 1);
    if (list != "none") {
      std::istringstream in(list);
      std::string item;
      while (std::getline(in, item, ',')) {
        versions.push_back(static_cast<UInt32>(ParseNumber(name, item, 0, 0xFFFFFFFFll)));
      }
      if (versions.empty()) Bad(name, value, "names no version");
    }
    SetTableVersions(table, std::move(versions));
  } else if (name == "host-version") {
    SetHostVersion(static_cast<UInt32>(ParseNumber(name, value, 0, 0xFFFFFFFFll)));
  } else if (name == "toolbar-room") {
    SetToolbarRoom(static_cast<Int32>(ParseNumber(name, value, 0, 1000)));
  } else if (name == "alert-answer") {
    QueueAlertAnswer(static_cast<Int32>(ParseNumber(name, value, 1, 3)));
  } else if (name == "modifiers") {
    SetModifierKeys(static_cast<Int32>(
        ParseNumber(name, value, std::numeric_limits<Int32>::min(), std::numeric_limits<Int32>::max())));
  } else if (name == "extensions-menu") {
    SetHostMenuPresent(HostMenuPart::kExtensionsMenu, ParseFlag(name, value));
  } else if (name == "prefs-item") {
    SetHostMenuPresent(HostMenuPart::kPrefsItem, ParseFlag(name, value));
  } else if (name == "tools-menu") {
    SetHostMenuPresent(HostMenuPart::kToolsMenu, ParseFlag(name, value));
  } else if (name == "clock") {
    if (value == "system") {
      platform::SetClock(std::nullopt);
    } else {
      const std::optional<std::time_t> when = platform::ParseLocalTime(value);
      if (!when) Bad(name, value, "is not a local time \"YYYY-MM-DD hh:mm:ss\" or system");
      platform::SetClock(*when);
    }
  } else if (name == "notification-error") {
    SetNotificationErrorCode(static_cast<Int32>(
        ParseNumber(name, value, std::numeric_limits<Int32>::min(), std::numeric_limits<Int32>::max())));
  } else if (name == "screen") {
    const auto x = value.find('x');
    if (x == std::string::npos) Bad(name, value, "is not WIDTHxHEIGHT");
    platform::SetScreenSize(static_cast<int>(ParseNumber(name, value.substr(0, x), 200, 20000)),
                            static_cast<int>(ParseNumber(name, value.substr(x + 1), 200, 20000)));
  } else if (name == "dpi") {
    platform::SetScreenDpi(static_cast<int>(ParseNumber(name, value, 48, 480)));
  } else if (name == "printer") {
    const std::optional<std::string> device = ParseOptionalText(name, value);
    if (!WriteProfileString("windows", "device", device ? device->c_str() : nullptr)) {
      Bad(name, value, "cannot be written to the system profile win.ini");
    }
  } else if (name == "print-dir") {
    // A folder's name is the system's, kept as written.
    SetPrintFolder(value == "none" ? std::nullopt : std::optional(value));
  } else if (name == "clipboard-held") {
    SetClipboardHeldByOtherProgram(ParseFlag(name, value));
  } else if (name == "progress-monitor") {
    SetProgressMonitorAvailable(ParseFlag(name, value));
  } else if (name == "window-fail") {
    platform::FailTopLevelWindowAfter(
        value == "none" ? -1 : static_cast<int>(ParseNumber(name, value, 1, 1000)) - 1);
  } else if (name == "fail") {
    const auto eq = value.find('=');
    if (eq == std::string::npos) Bad(name, value, "is not OPERATION=N or OPERATION=none");
    const auto operation = FindOperation(value.substr(0, eq));
    if (!operation) Bad(name, value, "names no host operation (Table.Name)");
    const std::string count = value.substr(eq + 1);
    InjectHostFailure(*operation,
                      count == "none" ? 0 : static_cast<Int32>(ParseNumber(name, count, 1, 1000000000)));
  } else {
    throw std::invalid_argument("unknown host setting \"" + name + "\"");
  }
}

std::string DescribeHostSettings() {
  const HostSettingsState& s = Core().settings;
  std::ostringstream out;
  auto property = [&](const char* label, const char* key) {
    auto found = s.properties.find(key);
    out << label << ' ' << (found == s.properties.end() ? "none" : Cp1252ToUtf8(found->second)) << '\n';
  };
  property("product", "Product");
  property("can-edit", "CanEdit");
  for (const auto& [key, text] : s.properties) {
    if (key != "Product" && key != "CanEdit") {
      out << "property " << Cp1252ToUtf8(key) << '=' << Cp1252ToUtf8(text) << '\n';
    }
  }
  out << "viewer-version " << s.viewerMajor << '.' << s.viewerMinor << '\n';
  for (int t = 0; t < kTableCount; ++t) {
    out << "table " << TableName(static_cast<TableId>(t)) << '=';
    const auto& versions = s.tableVersions[t];
    if (versions.empty()) out << "none";
    for (std::size_t i = 0; i < versions.size(); ++i) out << (i ? "," : "") << platform::HexText(versions[i]);
    out << '\n';
  }
  out << "host-version " << platform::HexText(s.hostVersion) << '\n';
  out << "toolbar-room " << ToolbarFreeSlots() << '\n';
  out << "modifiers " << CurrentModifierKeys() << '\n';
  out << "extensions-menu " << HostMenuPresent(HostMenuPart::kExtensionsMenu) << '\n';
  out << "prefs-item " << HostMenuPresent(HostMenuPart::kPrefsItem) << '\n';
  out << "tools-menu " << HostMenuPresent(HostMenuPart::kToolsMenu) << '\n';
  out << "clock " << (platform::IsClockFixed() ? "\"" + platform::FormatLocalTime(platform::ClockNow()) + "\""
                                                : std::string("system"))
      << '\n';
  out << "screen " << GetSystemMetrics(SM_CXSCREEN) << 'x' << GetSystemMetrics(SM_CYSCREEN) << '\n';
  out << "dpi " << platform::ScreenDpi() << '\n';
  char device[256];
  GetProfileString("windows", "device", "\x01", device, sizeof device);
  out << "printer " << (std::string(device) == "\x01" ? "none" : Cp1252ToUtf8(device)) << '\n';
  out << "print-dir " << PrintFolder().value_or("none") << '\n';
  out << "clipboard-held " << ClipboardHeldByOtherProgram() << '\n';
  out << "progress-monitor " << (ProgressMonitorAvailable() ? "on" : "off") << '\n';
  const int windowsBeforeFailure = platform::TopLevelWindowsBeforeFailure();
  out << "window-fail " << (windowsBeforeFailure < 0 ? "none" : std::to_string(windowsBeforeFailure + 1)) << '\n';
  for (const std::string& injected : DescribeInjectedFailures()) out << "fail " << injected << '\n';
  return out.str();
}

namespace impl::AcroView {

void GetViewerVersion(Int16* major, Int16* minor) {
  const HostSettingsState& s = viewer::Core().settings;
  if (major != nullptr) *major = s.viewerMajor;
  if (minor != nullptr) *minor = s.viewerMinor;
}

}  // namespace impl::AcroView

}  // namespace ombra::viewer
