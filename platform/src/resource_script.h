// The resource script language: parsing a module's .rc script into its
// resources. Shared by the ombra-rc build tool (which validates scripts and
// embeds them) and the platform library (which registers the embedded
// scripts at load). The language is described in docs/resource-scripts.md.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace platform::rc {

// A resource's name: a number or a text (kept in upper case: names match
// ignoring case).
struct Key {
  bool named = false;
  unsigned id = 0;
  std::string name;

  static Key Number(unsigned id);
  static Key Name(const std::string& name);
  // From a Win32 resource name argument (MAKEINTRESOURCE or text; a text
  // "#123" is the number 123).
  static Key FromResourceName(const char* name);
  std::string Describe() const;  // "1543" or "MYBMPU"
  bool operator<(const Key& other) const;
  bool operator==(const Key& other) const;
};

struct ControlTemplate {
  std::string keyword;    // the statement that made it (LTEXT, CONTROL, ...)
  std::string className;  // Button, Static, Edit, ComboBox, ListBox
  std::string text;
  int id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  int line = 0;
};

struct DialogTemplate {
  Key key;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::string caption;
  int pointSize = 8;
  std::string face = "MS Sans Serif";
  std::vector<ControlTemplate> controls;
  // Initial strings of combo and list boxes, in order: (control id, text).
  std::vector<std::pair<int, std::string>> initStrings;
};

struct FileResource {
  Key key;
  std::string file;  // as the script names it
  int line = 0;
};

struct Script {
  std::vector<DialogTemplate> dialogs;
  std::vector<FileResource> bitmaps;
  std::vector<FileResource> cursors;
  std::vector<FileResource> icons;
  std::map<unsigned, std::string> strings;
  std::vector<std::string> includes;  // header files read, as named

  const DialogTemplate* FindDialog(const Key& key) const;
  const FileResource* FindBitmap(const Key& key) const;
  const FileResource* FindCursor(const Key& key) const;
  const FileResource* FindIcon(const Key& key) const;
};

// Reads a file named as the script names it (the script itself, headers it
// includes); answers false when there is no such file.
using FileLoader = std::function<bool(const std::string& name, std::string* contents)>;

// Parses the script; on a fault answers false with "file:line: message".
bool ParseScript(const std::string& scriptName, const FileLoader& load, Script* script,
                 std::string* error);

}  // namespace platform::rc
