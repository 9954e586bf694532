// Session commands for the plug-ins' own windows (the annotation list's
// floating window): listing them, printing one, how much of a dialog the
// transcript shows, the user acting on one, and a user's edit of the
// settings file.
#include <ostream>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/modeless.h"
#include "platform/profile.h"
#include "platform/scripted_user.h"
#include "platform/transcript_text.h"
#include "platform/window.h"
#include "viewer/core/main_window.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/session/commands.h"
#include "viewer/session/settings_file.h"
#include "viewer/ui/host_windows.h"
#include "viewer/doc/text_encoding.h"

namespace ombra::viewer {

namespace {

// A window's caption as printed (UTF-8).
std::string Caption(HWND window) {
  // The caption is cut short by the 256-byte buffer; it is Windows-1252 text and is converted for
  // printing.
  char text[256];
  GetWindowText(window, text, sizeof text);
  return Cp1252ToUtf8(text);
}

std::string DescribeRecord(const PlatformHostWindow& record) {
  // Layer and flags are printed as numbers, reserved only as 0 or set, then the extension's label
  // and how many Op200 calls the record counted.
  return "host window " + std::to_string(record.layer) + " " + std::to_string(record.flags) + " " +
         (record.reserved == nullptr ? "0" : "set") + " of " + ExtensionLabel(record.extension) +
         ", Op200 calls " + std::to_string(record.op200Calls);
}

// Who a drawing record was drawn on: the window itself or one of its
// controls by id.
std::string DrawnOn(HWND window, HWND drawnOn) {
  // A drawing record names the window it was drawn on; anything other than the window itself is
  // one of its controls, named by its dialog id.
  if (drawnOn == window) return "window";
  return "control " + std::to_string(GetDlgCtrlID(drawnOn));
}

// The window a script names by its caption (UTF-8, as the script has it).
HWND WindowNamed(const std::string& title, const std::string& what) {
  // The title is converted to plug-in text so that it matches captions as the plug-ins set them;
  // the main window is refused, so these commands act only on other windows.
  HWND window = platform::FindTopLevelWindow(PlugInTextArg(title, what));
  if (window == nullptr || window == HostMainWindow()) throw ScriptError("no window \"" + title + "\"");
  return window;
}

const CommandRegistrar kWindows{{"windows", "windows", {0, 0},
    "lists the open top-level windows besides the main window and the host window records made from them",
    [](const CommandArgs&, CommandContext& c) {
      // Windows come first, each with its host records under it; records whose window no longer
      // exists follow, and shown counts both, so "no windows" means there is neither.
      const HWND main = HostMainWindow();
      const std::vector<PlatformHostWindow> records = PlatformHostWindows();
      int shown = 0;
      for (HWND window : platform::TopLevelWindows()) {
        if (window == main) continue;
        ++shown;
        RECT rect{};
        GetWindowRect(window, &rect);
        // The owner is printed as none, as the main window, or by its quoted caption.
        HWND owner = GetParent(window);
        c.out << platform::QuoteText(Caption(window)) << " at " << platform::RectText(rect)
              << (IsWindowVisible(window) ? " visible" : " hidden") << ", owner "
              << (owner == nullptr ? "none" : owner == main ? "the main window" : platform::QuoteText(Caption(owner))) << '\n';
        for (const PlatformHostWindow& record : records) {
          if (record.window == window) c.out << "  " << DescribeRecord(record) << '\n';
        }
      }
      for (const PlatformHostWindow& record : records) {
        // IsWindow is false once the platform window is destroyed, so this record has outlived its
        // window.
        if (!IsWindow(record.window)) {
          ++shown;
          c.out << DescribeRecord(record) << " (its platform window is gone)\n";
        }
      }
      if (shown == 0) c.out << "no windows\n";
    }}};

const CommandRegistrar kDumpWindow{{"dump window", "dump window TITLE [ID...]", {1, kAnyCount},
    "prints a window: caption, place, focus, controls, list state, what was drawn and the texts its "
    "controls were given since the last dump; with ids only those controls' lines",
    [](const CommandArgs& args, CommandContext& c) {
      const HWND window = WindowNamed(args[0], "dump window");
      // With ids only those controls' lines are printed, and the drawing and texts records are not
      // taken: they wait for the next full dump.
      if (args.size() > 1) {
        std::vector<int> ids;
        // Every id is parsed and then checked against the window before anything is printed, so
        // one bad id prints nothing at all.
        for (std::size_t i = 1; i < args.size(); ++i)
          ids.push_back(static_cast<int>(ParseIntArg(args[i], "dump window", -1, 65535)));
        for (const int id : ids) {
          if (GetDlgItem(window, id) == nullptr) throw ScriptError("dump window: no control " + std::to_string(id));
        }
        for (const std::string& line : platform::FormatDialogControls(platform::ViewDialog(window), ids))
          c.out << Cp1252ToUtf8(line) << '\n';
        return;
      }
      for (const std::string& line : platform::DescribeWindow(window)) c.out << Cp1252ToUtf8(line) << '\n';
      std::size_t dropped = 0;
      // The records are taken, so the next dump shows only later drawing; dropped counts the
      // earlier records a window did not keep past kDrawingRecordLimit.
      const std::vector<platform::DrawingRecord> drawn = platform::TakeDrawing(window, true, &dropped);
      if (dropped != 0) {
        c.out << "drawn: " << dropped << " earlier records not kept (a window keeps the last "
              << platform::kDrawingRecordLimit << ")\n";
      }
      c.out << "drawn: " << (drawn.empty() ? "nothing" : std::to_string(drawn.size())) << '\n';
      for (const platform::DrawingRecord& record : drawn) {
        c.out << "  " << DrawnOn(window, record.window) << ": " << Cp1252ToUtf8(platform::FormatDrawing(record))
              << '\n';
      }
      // The texts given are taken as well, so each one is printed by one dump only.
      const std::vector<std::string> texts = platform::TakeControlTexts(window);
      c.out << "texts given: " << (texts.empty() ? "none" : std::to_string(texts.size())) << '\n';
      for (const std::string& text : texts) c.out << "  " << Cp1252ToUtf8(text) << '\n';
    }}};

const CommandRegistrar kDialogViews{{"dialog-views", "dialog-views full|changes", {1, 1},
    "how much of a dialog the transcript and dump window show: every control, or after a template's first "
    "view only the controls that differ from it",
    [](const CommandArgs& args, CommandContext&) {
      // Any word but full or changes is refused before the setting changes.
      if (args[0] != "full" && args[0] != "changes") throw ScriptError("dialog-views: full or changes");
      platform::SetDialogViewDetail(args[0] == "full" ? platform::DialogViewDetail::kFull
                                                      : platform::DialogViewDetail::kChanges);
    }}};

const CommandRegistrar kWindow{{"window", "window TITLE STEP[; STEP...]", {2, kAnyCount},
    "the user acts on a window now (click, dblclick, key, size, move and the dialog steps)",
    [](const CommandArgs& args, CommandContext& c) {
      const HWND window = WindowNamed(args[0], "window");
      // The steps are the rest of the line after the title.
      std::string rest = c.rest;
      // The steps are cut from the raw rest of the line after the first occurrence of the title, a
      // closing quote included: rest "Glint list" click 3 gives " click 3", since the title is
      // found at 1, ends at 11, and the quote there moves the cut to 12.
      const std::size_t title = rest.find(args[0]);
      // If the title is not found as written, e.g. it held an escaped quote, the whole rest of the
      // line is taken as the steps.
      std::size_t after = title == std::string::npos ? 0 : title + args[0].size();
      if (after < rest.size() && rest[after] == '"') ++after;
      platform::ActOnWindow(window, DialogStepsArg(rest.substr(after), "window"));
    }}};

const CommandRegistrar kSetting{{"setting", "setting SECTION KEY VALUE", {3, 3},
    "writes one key of the settings file, as a user editing the file would",
    [](const CommandArgs& args, CommandContext&) {
      // Each argument is converted to plug-in text; the key is written to the file named
      // frame::kOmbraSettingsFile, as the plug-ins name it, and a false answer from
      // WritePrivateProfileString is a script error.
      const std::string section = PlugInTextArg(args[0], "setting");
      const std::string key = PlugInTextArg(args[1], "setting");
      const std::string value = PlugInTextArg(args[2], "setting");
      if (!WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), frame::kOmbraSettingsFile))
        throw ScriptError("setting: the settings file could not be written");
    }}};

}  // namespace

}  // namespace ombra::viewer
