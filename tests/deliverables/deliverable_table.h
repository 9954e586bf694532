// What each of the eleven deliverables shows of itself: names, items,
// button, settings section, dialogs. One row per deliverable, in load order.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/deliverables/settings_sections.h"

namespace ombra::test {

enum class HostCheck { kNone, kProduct, kProductAndViewerVersion, kCanEdit };

struct DeliverableCase {
  std::string api;      // "glintlist32"
  std::string product;  // "Glintlist"
  std::string word;     // "glintroll"
  std::string section;  // "Glintlist 1.2"
  HostCheck hostCheck = HostCheck::kNone;
  // Registration order: T tool, M command item, B button, A About, P prefs.
  std::string order;
  std::string helpText;
  bool buttonByDefault = false;
  bool ownButtonGroup = false;  // hearthway32: its button and separator
  // What the Preferences OK writes on an empty file, in order ("*": the
  // value depends on the clock).
  KeyValues defaults;
  // A section with a value of its own for every key, and what the
  // Preferences OK (the check box untouched) writes back from it.
  KeyValues custom;
  KeyValues customWritten;
  int prefsCheckId = 0;
  int aboutContactId = 0;
  int aboutDescriptionId = 0;
  std::vector<int> otherSmallFontIds = {};  // further About controls in the small font
  std::string sentence;                // ends the About description
  // Bitmaps: the picture of the command and preferences items, of the
  // button; a size (square) and bits per pixel (1 monochrome, 4 for 16
  // colours). And whether the library has the tool cursor 103.
  int menuBitmapId = 0;
  int menuBitmapSize = 0;
  int menuBitmapBits = 0;
  int buttonBitmapId = 0;
  int buttonBitmapSize = 0;
  bool toolCursor = false;

  std::string CommandPath() const { return "Extensions/Ombra/" + product; }
  std::string PrefsPath() const { return "Edit/Ombra Prefs/" + product + "..."; }
  std::string AboutPath() const { return "Help/About Plug-ins/About " + product + "..."; }
  std::string PlugInName() const { return "VELK_" + word; }
  std::string ButtonName() const { return "VELK:" + word; }
};

const std::vector<DeliverableCase>& DeliverableCases();

// For test names and messages.
std::ostream& operator<<(std::ostream& out, const DeliverableCase& c);

// The name of a parameterised test over the table: the library's ("glintlist32").
std::string DeliverableCaseName(const ::testing::TestParamInfo<DeliverableCase>& info);

}  // namespace ombra::test
