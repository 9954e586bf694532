// Session commands for the host itself: plug-ins, menus, toolbar, tools,
// alerts, modifier keys, host settings, echo, help and quit.
#include <filesystem>
#include <stdexcept>

#include "platform/whole_numbers.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/text_encoding.h"
#include "viewer/session/commands.h"
#include "viewer/session/session_state.h"
#include "viewer/session/settings_file.h"
#include "viewer/ui/alerts.h"
#include "viewer/ui/menus.h"
#include "viewer/ui/modifier_keys.h"
#include "viewer/ui/toolbar.h"
#include "viewer/ui/tools.h"
#include "viewer/view/annot_handlers.h"

namespace ombra::viewer {

namespace {

// One line per plug-in in PlugIns() order, numbered from 1, with its file and status; the name,
// answered version, detail and the unloaded mark are added only when they are set.
void PrintPlugIns(std::ostream& out) {
  const auto& plugIns = PlugIns();
  if (plugIns.empty()) out << "no plug-ins\n";
  for (std::size_t i = 0; i < plugIns.size(); ++i) {
    const PlugInInfo& p = plugIns[i];
    out << i + 1 << ' ' << p.file << ' ' << PlugInStatusText(p.status);
    // Plug-in names are Windows-1252 text and are converted so the output stays UTF-8.
    if (!p.name.empty()) out << " name=" << Cp1252ToUtf8(p.name);
    // A version of 0 is taken as none answered and is left out.
    if (p.answeredVersion != 0) out << " version=" << platform::HexText(p.answeredVersion);
    if (!p.detail.empty()) out << " (" << p.detail << ')';
    if (p.unloaded) out << " unloaded";
    out << '\n';
  }
}

// A menu path: one (maybe quoted) word, or the rest of the line as written,
// so that titles with blanks need no quotes: menu Edit/Ombra Prefs/Glintlist...
// (The command's count makes sure there is at least one word.)
std::string PathArgument(const CommandArgs& args, const CommandContext& c) {
  // One word is used as it is, its quotes already removed; with more words the raw rest of the
  // line is used so that blanks inside titles survive, e.g. menu File/Save As gives "File/Save
  // As".
  if (args.size() == 1) return args[0];
  std::string path = c.rest;
  while (!path.empty() && (path.back() == ' ' || path.back() == '\t')) path.pop_back();
  return path;
}

// The item a script's menu path (UTF-8) leads to; `what` names the command.
MenuItem ItemAt(const std::string& path, const std::string& what) {
  std::string why;
  // The UTF-8 path is turned into plug-in text before the lookup; the reason left in why is
  // plug-in text too, hence its conversion back in the error.
  MenuItem item = FindMenuItemByPath(PlugInTextArg(path, what), &why);
  if (item == nullptr) throw ScriptError("menu " + path + ": " + Cp1252ToUtf8(why));
  return item;
}

ToolButton ButtonNamed(const std::string& name, const std::string& what) {
  // A null button means no toolbar button has that name; the error quotes the name as the script
  // wrote it.
  ToolButton button = FindToolbarButton(PlugInTextArg(name, what));
  if (button == nullptr) throw ScriptError("no button \"" + name + "\" on the toolbar");
  return button;
}

const CommandRegistrar kPlugIns{{"plugins", "plugins", {0, 0}, "lists the plug-ins in load order with what happened",
    [](const CommandArgs&, CommandContext& c) {
      PrintPlugIns(c.out);
    }}};

// Every library the command tried that did not load is an error of the
// command, with the words `plugins` lists.
const CommandRegistrar kLoad{{"load", "load PATH", {1, 1},
    "loads a plug-in file, or every *.api of a folder; a file that does not load is an error",
    [](const CommandArgs& args, CommandContext& c) {
      // The error_code overloads keep filesystem failures from throwing: a path that cannot be
      // examined reads as no folder, then as not existing.
      std::error_code error;
      // The count before loading lets PlugInRefusals speak only of the libraries this command
      // tried, not of earlier ones.
      const std::size_t before = PlugIns().size();
      if (std::filesystem::is_directory(args[0], error)) {
        LoadPlugInFolder(args[0]);
        // An unchanged count means nothing in the folder was tried; that is reported but is no
        // error.
        if (PlugIns().size() == before) c.out << "no plug-ins in " << args[0] << '\n';
      } else {
        // A missing path is refused here with its own message before LoadPlugIn is called.
        if (!std::filesystem::exists(args[0], error)) throw ScriptError("no file or folder " + args[0]);
        LoadPlugIn(args[0]);
      }
      const std::string refused = PlugInRefusals(before);
      // Libraries that were tried and refused make the whole command fail, even when others of the
      // folder loaded.
      if (!refused.empty()) throw ScriptError("load " + args[0] + ": " + refused);
    }}};

const CommandRegistrar kMenu{{"menu", "menu PATH/OF/TITLES", {1, kAnyCount}, "runs a menu item (it must be enabled)",
    [](const CommandArgs& args, CommandContext& c) {
      const std::string path = PathArgument(args, c);
      MenuItem item = ItemAt(path, "menu");
      // An item that opens a submenu has nothing of its own to run, so it is refused before the
      // enabled check.
      if (item->submenu != nullptr) throw ScriptError("menu " + path + ": the item holds a submenu");
      if (!IsMenuItemEnabled(item)) throw ScriptError("menu " + path + ": the item is disabled");
      std::string said;
      // ExecuteMenuItem may fill said with text to print; only non-empty text gets a line.
      ExecuteMenuItem(item, &said);
      if (!said.empty()) c.out << said << '\n';
    }}};

const CommandRegistrar kMenuState{{"menu-state", "menu-state PATH/OF/TITLES", {1, kAnyCount},
    "prints whether a menu item is enabled and marked",
    [](const CommandArgs& args, CommandContext& c) {
      const std::string path = PathArgument(args, c);
      MenuItem item = ItemAt(path, "menu-state");
      c.out << path << ": " << (IsMenuItemEnabled(item) ? "enabled" : "disabled") << ", "
            << (IsMenuItemMarked(item) ? "marked" : "not marked") << '\n';
    }}};

const CommandRegistrar kButton{{"button", "button NAME", {1, 1}, "presses a toolbar button (it must be enabled)",
    [](const CommandArgs& args, CommandContext& c) {
      ToolButton button = ButtonNamed(args[0], "button");
      // A separator can be found by name like any button but cannot be pressed.
      if (button->separator) throw ScriptError("\"" + args[0] + "\" is a separator");
      if (!IsToolButtonEnabled(button)) throw ScriptError("button " + args[0] + " is disabled");
      std::string said;
      ExecuteToolButton(button, &said);
      if (!said.empty()) c.out << said << '\n';
    }}};

const CommandRegistrar kButtonState{{"button-state", "button-state NAME", {1, 1},
    "prints whether a toolbar button is enabled and marked",
    [](const CommandArgs& args, CommandContext& c) {
      ToolButton button = ButtonNamed(args[0], "button-state");
      // Prints e.g. "Save: enabled, not marked", with the name as the script gave it.
      c.out << args[0] << ": " << (IsToolButtonEnabled(button) ? "enabled" : "disabled") << ", "
            << (IsToolButtonMarked(button) ? "marked" : "not marked") << '\n';
    }}};

// A host setting changed by a command; `what` names the command in an error.
void ChangeHostSetting(const std::string& name, const std::string& value, const char* what = nullptr) {
  // ApplyHostSetting reports a bad name or value as std::invalid_argument; as a ScriptError it is
  // reported by RunScriptLine with its own message instead of under "the command failed".
  try {
    ApplyHostSetting(name, value, what);
  } catch (const std::invalid_argument& e) {
    throw ScriptError(e.what());
  }
}

// `modifiers N` and `alert-answer N` are the host settings of those names.
const CommandRegistrar kModifiers{{"modifiers", "modifiers N", {1, 1},
    "sets the modifier-key value the host answers from now on",
    [](const CommandArgs& args, CommandContext&) {
      // The command's name is passed so that an error names the command the script used.
      ChangeHostSetting("modifiers", args[0], "modifiers");
    }}};

const CommandRegistrar kAlertAnswer{{"alert-answer", "alert-answer N", {1, 1},
    "queues the button (1-based) pressed at the next host alert",
    [](const CommandArgs& args, CommandContext&) {
      ChangeHostSetting("alert-answer", args[0], "alert-answer");
    }}};

const CommandRegistrar kHost{{"host", "host NAME VALUE", {2, 2}, "changes a host setting (see docs)",
    [](const CommandArgs& args, CommandContext&) {
      // Here the script names the setting itself, so any host setting can be changed during the
      // session, not only at the start.
      ChangeHostSetting(args[0], args[1]);
    }}};

const CommandRegistrar kShow{{"show", "show menus|toolbar|alerts|tools|handlers|host|settings", {1, 1},
    "prints the menubar, the toolbar, the alerts shown, the tools, the annotation handlers, the "
    "host settings or the settings file",
    [](const CommandArgs& args, CommandContext& c) {
      const std::string& what = args[0];
      if (what == "menus") {
        // The menubar and toolbar descriptions are built from plug-in text and converted to UTF-8;
        // the other descriptions are printed as they come.
        c.out << Cp1252ToUtf8(DescribeMenubar());
      } else if (what == "toolbar") {
        c.out << Cp1252ToUtf8(DescribeToolbar());
      } else if (what == "alerts") {
        // The alerts are numbered from 1 in the order ShownAlerts keeps them, in the same format
        // the session prints them while a command runs.
        const auto& shown = ShownAlerts();
        if (shown.empty()) c.out << "no alerts\n";
        for (std::size_t i = 0; i < shown.size(); ++i) {
          c.out << i + 1 << ' ' << FormatShown(shown[i]) << '\n';
        }
      } else if (what == "tools") {
        // "(persistent)" is added when ActiveToolPersistent answers true for the active tool.
        ToolRecord* active = impl::AcroView::GetActiveTool();
        c.out << "active: " << ToolName(active) << (ActiveToolPersistent() ? " (persistent)" : "")
              << '\n';
        // Every registered tool is listed after the active one, so the active tool shows again if
        // it is registered.
        for (ToolRecord* tool : RegisteredTools()) c.out << "tool " << ToolName(tool) << '\n';
      } else if (what == "handlers") {
        c.out << DescribeAnnotHandlers();
      } else if (what == "host") {
        c.out << DescribeHostSettings();
      } else if (what == "settings") {
        c.out << SettingsFileText();
      } else {
        // Any other word is a script error that names it.
        throw ScriptError("show: nothing called \"" + what + "\"");
      }
    }}};

const CommandRegistrar kEcho{{"echo", "echo TEXT...", {0, kAnyCount}, "prints its arguments",
    [](const CommandArgs& args, CommandContext& c) {
      // Words are joined by one space: blanks inside a quoted word survive, runs of blanks between
      // words become one, and the quotes themselves are not printed.
      for (std::size_t i = 0; i < args.size(); ++i) c.out << (i ? " " : "") << args[i];
      c.out << '\n';
    }}};

const CommandRegistrar kQuit{{"quit", "quit", {0, 0},
    "quits: notification 1, then every unload procedure; the rest of the script is skipped",
    [](const CommandArgs&, CommandContext&) {
      // The quit flag makes RunScript stop reading lines and skip its own quit at the end, so the
      // viewer quits only once.
      QuitViewer();
      Session().quit = true;
    }}};

const CommandRegistrar kHelp{{"help", "help", {0, 0}, "lists the commands",
    [](const CommandArgs&, CommandContext& c) {
      // Usage and summary come from each command's registration, in the order AllCommands gives
      // them.
      for (const CommandInfo* info : AllCommands()) {
        c.out << info->usage << "\n    " << info->summary << '\n';
      }
    }}};

}  // namespace

}  // namespace ombra::viewer
