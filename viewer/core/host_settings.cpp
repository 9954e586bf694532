/*
 * Holds the emulated host's settings in Core().settings and turns setting text into calls on the
 * viewer's other parts. Each setting is one row of kHostSettings: its info (name, form of value,
 * summary) and an apply function that parses the text and throws BadValue on a bad value.
 * ApplyHostSetting finds the row by name and rethrows BadValue as std::invalid_argument with a
 * label in front. HostSettingList copies the rows' info once, and DescribeHostSettings reads each
 * setting's current state back as "name value" lines in the same order. Texts the plug-ins read
 * are stored as Windows-1252 and shown again as UTF-8.
 */
#include "viewer/core/host_settings.h"

#include <limits>
#include <sstream>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/profile.h"
#include "platform/setup.h"
#include "platform/window.h"
#include "platform/whole_numbers.h"
#include "viewer/core/core_state.h"
#include "viewer/core/injected_errors.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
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

// A value replaces any earlier text for the key, and nullopt removes the key; removing a key that
// is not there does nothing.
void SetHostProperty(const std::string& key, std::optional<std::string> value) {
  auto& properties = Core().settings.properties;
  if (value) {
    properties[key] = std::move(*value);
  } else {
    properties.erase(key);
  }
}

// Answers a copy of the stored text, so the caller's value does not follow later changes to the
// property.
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
  // The table id's numeric value is the index. TableVersions answers a reference to this stored
  // vector, so a later call here changes what that reference shows.
  Core().settings.tableVersions[static_cast<int>(table)] = std::move(versions);
}

const std::vector<UInt32>& TableVersions(TableId table) {
  return Core().settings.tableVersions[static_cast<int>(table)];
}

void SetHostVersion(UInt32 version) { Core().settings.hostVersion = version; }
UInt32 HostVersion() { return Core().settings.hostVersion; }

namespace {

// A bad value of a setting, said without the setting's name (ApplyHostSetting
// puts the name in front).
class BadValue : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Being [[noreturn]] lets ParseFlag and ParseTableName end with a call to Bad and no return.
// Bad("9x", "is not 0 or 1") throws the message "9x" is not 0 or 1, with the quotes.
[[noreturn]] void Bad(const std::string& value, const std::string& why) {
  throw BadValue("\"" + value + "\" " + why);
}

// Decimal or 0x-hexadecimal, within [low, high] (platform/whole_numbers.h).
long long ParseNumber(const std::string& text, long long low, long long high) {
  const platform::WholeNumber number = platform::ParseWholeNumber(text, low, high);
  // The parser's own error text becomes the message, and ApplyHostSetting puts the setting's name
  // in front of it.
  if (!number.ok) throw BadValue(number.error);
  return number.value;
}

// The range is all of Int32, so any value that passes keeps its value through the cast; 0x80000000
// is above the maximum and is refused, not wrapped to a negative number.
Int32 ParseInt32(const std::string& text) {
  return static_cast<Int32>(
      ParseNumber(text, std::numeric_limits<Int32>::min(), std::numeric_limits<Int32>::max()));
}

bool ParseFlag(const std::string& text) {
  // Only these six exact spellings count; "Yes" or "true" are refused. Accepting on and off lets
  // progress-monitor use this parser too.
  if (text == "1" || text == "yes" || text == "on") return true;
  if (text == "0" || text == "no" || text == "off") return false;
  Bad(text, "is not 0 or 1");
}

// A text the plug-ins read (a host property, the printer): the setting is
// UTF-8, the plug-ins' texts Windows-1252 (viewer/doc/text_encoding.h).
std::string PlugInText(const std::string& text) {
  std::string why;
  // A text the converter cannot turn into Windows-1252 throws with the converter's reason in
  // `why`.
  std::optional<std::string> converted = Utf8To1252Exact(text, &why);
  if (!converted) throw BadValue(why);
  return std::move(*converted);
}

std::optional<std::string> ParseOptionalText(const std::string& text) {
  // The word none means no value, so product and can-edit cannot be set to the literal text
  // "none".
  if (text == "none") return std::nullopt;
  return PlugInText(text);
}

TableId ParseTableName(const std::string& text) {
#define OMBRA_TABLE_MATCH(TName, Text, Ops) \
  if (text == Text) return TableId::TName;
  // The macro expands to one exact, case-sensitive comparison per table in OMBRA_HOST_TABLES; no
  // match falls through to Bad.
  OMBRA_HOST_TABLES(OMBRA_TABLE_MATCH)
#undef OMBRA_TABLE_MATCH
  Bad(text, "is not a table name");
}

const char* TableName(TableId id) {
  switch (id) {
#define OMBRA_TABLE_TEXT(TName, Text, Ops) \
  case TableId::TName:                     \
    return Text;
    // Built from the same macro list as ParseTableName, so every name it answers is one
    // ParseTableName accepts; "?" comes only for a value outside the list.
    OMBRA_HOST_TABLES(OMBRA_TABLE_TEXT)
#undef OMBRA_TABLE_TEXT
    default:
      return "?";
  }
}

void ApplyProperty(const std::string& value) {
  const auto eq = value.find('=');
  // The split is at the first '=', so "A=b=c" sets key A to "b=c"; a value with no '=' or an empty
  // key such as "=x" is refused.
  if (eq == std::string::npos || eq == 0) Bad(value, "is not KEY=TEXT");
  const std::string text = PlugInText(value.substr(eq + 1));
  // Both the key and the text are converted for the plug-ins. "Product=Reader" sets Product, and
  // "Product=" removes it, because an empty text becomes nullopt.
  SetHostProperty(PlugInText(value.substr(0, eq)), text.empty() ? std::nullopt : std::optional(text));
}

void ApplyViewerVersion(const std::string& value) {
  const auto dot = value.find('.');
  const std::string major = value.substr(0, dot);
  // With no dot the minor is 0: "3" gives 3.0 and "3.1" gives 3.1. The range 0 to 32767 fits
  // Int16, so the casts keep the values.
  const std::string minor = dot == std::string::npos ? "0" : value.substr(dot + 1);
  SetViewerVersion(static_cast<Int16>(ParseNumber(major, 0, 32767)),
                   static_cast<Int16>(ParseNumber(minor, 0, 32767)));
}

void ApplyTable(const std::string& value) {
  const auto eq = value.find('=');
  if (eq == std::string::npos) Bad(value, "is not NAME=VERSIONS");
  const TableId table = ParseTableName(value.substr(0, eq));
  std::vector<UInt32> versions;
  const std::string list = value.substr(eq + 1);
  // "Core=none" stores an empty list, which makes Core.GetTable answer null for every version of
  // that table.
  if (list != "none") {
    std::istringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) versions.push_back(static_cast<UInt32>(ParseNumber(item, 0, 0xFFFFFFFFll)));
    // An empty list such as "Core=" yields no item from getline, and is refused here rather than
    // being taken as none.
    if (versions.empty()) Bad(value, "names no version");
  }
  SetTableVersions(table, std::move(versions));
}

void ApplyClock(const std::string& value) {
  // "system" frees the clock; any other value must parse as a local time, which then fixes the
  // clock.
  if (value == "system") {
    platform::SetClock(std::nullopt);
    return;
  }
  const std::optional<std::time_t> when = platform::ParseLocalTime(value);
  if (!when) Bad(value, "is not a local time \"YYYY-MM-DD hh:mm:ss\" or system");
  platform::SetClock(*when);
}

void ApplyScreen(const std::string& value) {
  const auto x = value.find('x');
  // The split is at the first 'x': "1280x1024" gives 1280 by 1024, while "0x500x400" splits after
  // its leading 0, and that 0 is out of range.
  if (x == std::string::npos) Bad(value, "is not WIDTHxHEIGHT");
  platform::SetScreenSize(static_cast<int>(ParseNumber(value.substr(0, x), 200, 20000)),
                          static_cast<int>(ParseNumber(value.substr(x + 1), 200, 20000)));
}

void ApplyPrinter(const std::string& value) {
  const std::optional<std::string> device = ParseOptionalText(value);
  // For none a null value is passed, which in the Windows profile API removes the device entry;
  // DescribeHostSettings then reads that entry back as none.
  if (!WriteProfileString("windows", "device", device ? device->c_str() : nullptr)) {
    Bad(value, "cannot be written to the system profile win.ini");
  }
}

void ApplyFail(const std::string& value) {
  const auto eq = value.find('=');
  if (eq == std::string::npos) Bad(value, "is not OPERATION=N or OPERATION=none");
  const auto operation = FindOperation(value.substr(0, eq));
  if (!operation) Bad(value, "names no host operation (Table.Name)");
  const std::string count = value.substr(eq + 1);
  // Counts run from 1 to 1000000000, so the only way to clear an injection is "none", which passes
  // 0. "AcroView.PrintPages=3" makes the third call from now fail.
  InjectHostFailure(*operation, count == "none" ? 0 : static_cast<Int32>(ParseNumber(count, 1, 1000000000)));
}

// Every host setting: its name, its value's form, what it is, and how a
// value is applied (a bad one throws BadValue).
struct HostSetting {
  // The part HostSettingList exposes; info.name is what ApplyHostSetting compares with.
  HostSettingInfo info;
  // A plain function pointer, so the table's lambdas must capture nothing.
  void (*apply)(const std::string& value);
};

// The row order is the order of HostSettingList and of --help, and DescribeHostSettings writes its
// lines in the same order by hand, so a new row also needs its line there.
const HostSetting kHostSettings[] = {
    {{"product", "TEXT|none", "the host property \"Product\" (default Exchange)"},
     [](const std::string& v) { SetHostProperty("Product", ParseOptionalText(v)); }},
    {{"can-edit", "TEXT|none", "the host property \"CanEdit\" (default 1)"},
     [](const std::string& v) { SetHostProperty("CanEdit", ParseOptionalText(v)); }},
    {{"property", "KEY=TEXT|KEY=", "any host property; an empty text removes it"}, ApplyProperty},
    {{"viewer-version", "MAJOR.MINOR", "AcroView.GetViewerVersion (default 3.0)"}, ApplyViewerVersion},
    {{"table", "NAME=V[,V...]|NAME=none", "the versions a table is offered at"}, ApplyTable},
    {{"host-version", "V", "the host version given to PlugInMain (default 0x20000)"},
     [](const std::string& v) { SetHostVersion(static_cast<UInt32>(ParseNumber(v, 0, 0xFFFFFFFFll))); }},
    {{"toolbar-room", "N", "free toolbar slots from now on (default 16)"},
     [](const std::string& v) { SetToolbarRoom(static_cast<Int32>(ParseNumber(v, 0, 1000))); }},
    {{"alert-answer", "N", "the answer of the next host alert (default 1)"},
     [](const std::string& v) { QueueAlertAnswer(static_cast<Int32>(ParseNumber(v, 1, 3))); }},
    {{"modifiers", "N", "the modifier-key value (default 0)"},
     [](const std::string& v) { SetModifierKeys(ParseInt32(v)); }},
    {{"extensions-menu", "0|1", "whether the host has its \"Extensions\" menu"},
     [](const std::string& v) { SetHostMenuPresent(HostMenuPart::kExtensionsMenu, ParseFlag(v)); }},
    {{"prefs-item", "0|1", "whether the \"Edit\" menu has its \"Prefs\" item"},
     [](const std::string& v) { SetHostMenuPresent(HostMenuPart::kPrefsItem, ParseFlag(v)); }},
    {{"tools-menu", "0|1", "whether the host has its \"Tools\" menu"},
     [](const std::string& v) { SetHostMenuPresent(HostMenuPart::kToolsMenu, ParseFlag(v)); }},
    {{"clock", "\"YYYY-MM-DD hh:mm:ss\"|system", "the local time the plug-ins read (default system)"}, ApplyClock},
    {{"notification-error", "N", "the error code of notifications 36, 38 and 41 (default 0)"},
     [](const std::string& v) { SetNotificationErrorCode(ParseInt32(v)); }},
    {{"screen", "WxH", "the screen's size in pixels (default 1024x768)"}, ApplyScreen},
    {{"dpi", "N", "the screen's dots per inch (default 96)"},
     [](const std::string& v) { platform::SetScreenDpi(static_cast<int>(ParseNumber(v, 48, 480))); }},
    {{"printer", "TEXT|none", "the system profile's default printer (win.ini [windows] device)"}, ApplyPrinter},
    // A folder's name is the system's, kept as written.
    {{"print-dir", "DIR|none", "a folder where each print job is also written as job-N.pdf"},
     [](const std::string& v) { SetPrintFolder(v == "none" ? std::nullopt : std::optional(v)); }},
    {{"clipboard-held", "0|1", "whether another program holds the clipboard open"},
     [](const std::string& v) { SetClipboardHeldByOtherProgram(ParseFlag(v)); }},
    {{"progress-monitor", "on|off", "whether AcroView.GetProgressMonitor answers a monitor"},
     [](const std::string& v) { SetProgressMonitorAvailable(ParseFlag(v)); }},
    {{"window-fail", "N|none", "the N-th top-level window made from now on (1 the next) is not made"},
     [](const std::string& v) {
       // The setting counts from 1 and the platform counts windows before the failure, so "1"
       // passes 0 (the next window fails) and none passes -1. DescribeHostSettings adds the 1
       // back.
       platform::FailTopLevelWindowAfter(v == "none" ? -1 : static_cast<int>(ParseNumber(v, 1, 1000)) - 1);
     }},
    {{"fail", "OPERATION=N|OPERATION=none",
      "the N-th call of a host operation (Table.Name) from now raises \"Injected error\""},
     ApplyFail},
};

}  // namespace

const std::vector<HostSettingInfo>& HostSettingList() {
  // The function-local static is built once, on the first call, so the answered reference stays
  // valid for every caller.
  static const std::vector<HostSettingInfo> list = [] {
    std::vector<HostSettingInfo> infos;
    for (const HostSetting& setting : kHostSettings) infos.push_back(setting.info);
    return infos;
  }();
  return list;
}

// A linear search by exact name. Only BadValue is rewrapped; any other exception from an apply
// function passes through unchanged.
void ApplyHostSetting(const std::string& name, const std::string& value, const char* what) {
  for (const HostSetting& setting : kHostSettings) {
    if (name != setting.info.name) continue;
    try {
      setting.apply(value);
    } catch (const BadValue& bad) {
      // For name dpi and value 9 the message starts "host setting dpi: ", or "dpi: " when `what`
      // is "dpi". BadValue is itself an invalid_argument, so callers need to catch only that type.
      throw std::invalid_argument((what != nullptr ? std::string(what) : "host setting " + name) + ": " +
                                  bad.what());
    }
    return;
  }
  throw std::invalid_argument("unknown host setting \"" + name + "\"");
}

// Reads state back from each subsystem rather than from texts once applied, so it also shows
// changes made by calling the setters directly.
std::string DescribeHostSettings() {
  const HostSettingsState& s = Core().settings;
  std::ostringstream out;
  auto property = [&](const char* label, const char* key) {
    auto found = s.properties.find(key);
    out << label << ' ' << (found == s.properties.end() ? "none" : Cp1252ToUtf8(found->second)) << '\n';
  };
  property("product", "Product");
  property("can-edit", "CanEdit");
  // Product and CanEdit have their own lines above, so they are left out of the property lines.
  bool otherProperty = false;
  for (const auto& [key, text] : s.properties) {
    if (key != "Product" && key != "CanEdit") {
      out << "property " << Cp1252ToUtf8(key) << '=' << Cp1252ToUtf8(text) << '\n';
      otherProperty = true;
    }
  }
  if (!otherProperty) out << "property none\n";
  out << "viewer-version " << s.viewerMajor << '.' << s.viewerMinor << '\n';
  // Every table gets a line, and one offered at no version shows as "NAME=none".
  for (int t = 0; t < kTableCount; ++t) {
    out << "table " << TableName(static_cast<TableId>(t)) << '=';
    const auto& versions = s.tableVersions[t];
    if (versions.empty()) out << "none";
    for (std::size_t i = 0; i < versions.size(); ++i) out << (i ? "," : "") << platform::HexText(versions[i]);
    out << '\n';
  }
  out << "host-version " << platform::HexText(s.hostVersion) << '\n';
  out << "toolbar-room " << ToolbarFreeSlots() << '\n';
  // One line for each queued answer, in queue order, and a single "alert-answer none" when the
  // queue is empty.
  const std::vector<Int32> alertAnswers = QueuedAlertAnswers();
  if (alertAnswers.empty()) out << "alert-answer none\n";
  for (const Int32 button : alertAnswers) out << "alert-answer " << button << '\n';
  out << "modifiers " << CurrentModifierKeys() << '\n';
  out << "extensions-menu " << HostMenuPresent(HostMenuPart::kExtensionsMenu) << '\n';
  out << "prefs-item " << HostMenuPresent(HostMenuPart::kPrefsItem) << '\n';
  out << "tools-menu " << HostMenuPresent(HostMenuPart::kToolsMenu) << '\n';
  out << "clock " << (platform::IsClockFixed() ? "\"" + platform::FormatLocalTime(platform::ClockNow()) + "\""
                                                : std::string("system"))
      << '\n';
  out << "notification-error " << NotificationErrorCode() << '\n';
  // Read back through GetSystemMetrics, the same way the plug-ins see the size.
  out << "screen " << GetSystemMetrics(SM_CXSCREEN) << 'x' << GetSystemMetrics(SM_CYSCREEN) << '\n';
  out << "dpi " << platform::ScreenDpi() << '\n';
  char device[256];
  // The default "\x01" tells a missing device entry apart from any real device text; the buffer
  // holds 255 characters and the terminator.
  GetProfileString("windows", "device", "\x01", device, sizeof device);
  out << "printer " << (std::string(device) == "\x01" ? "none" : Cp1252ToUtf8(device)) << '\n';
  out << "print-dir " << PrintFolder().value_or("none") << '\n';
  out << "clipboard-held " << ClipboardHeldByOtherProgram() << '\n';
  out << "progress-monitor " << (ProgressMonitorAvailable() ? "on" : "off") << '\n';
  const int windowsBeforeFailure = platform::TopLevelWindowsBeforeFailure();
  // The stored value counts windows made before the failure, so 0 shows as 1, matching the form of
  // the setting.
  out << "window-fail " << (windowsBeforeFailure < 0 ? "none" : std::to_string(windowsBeforeFailure + 1)) << '\n';
  const std::vector<std::string> injected = DescribeInjectedFailures();
  if (injected.empty()) out << "fail none\n";
  for (const std::string& failure : injected) out << "fail " << failure << '\n';
  return out.str();
}

namespace impl::AcroView {

void GetViewerVersion(Int16* major, Int16* minor) {
  const HostSettingsState& s = viewer::Core().settings;
  // Each pointer may be null, and only the non-null ones are written.
  if (major != nullptr) *major = s.viewerMajor;
  if (minor != nullptr) *minor = s.viewerMinor;
}

}  // namespace impl::AcroView

}  // namespace ombra::viewer
