/*
 * Shared helpers for frame tests. They provide a fixed table of deliverable facts looked up by
 * library file name, settings text that sets every deliverable's button, and searches of toolbar
 * names and registered tools. They also read single values from ombra12.ini and arm one-shot host
 * failures. BoundFrameTest resets the frame's library state and points each bound table at the
 * viewer's procedures before a test. It resets again before the base teardown.
 */
#include "tests/frame/frame_test_support.h"

#include <stdexcept>

#include "frame/host/binding.h"
#include "frame/host/library_state.h"
#include "platform/profile.h"
#include "viewer/core/injected_errors.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/core/tables.h"
#include "viewer/ui/tools.h"

namespace ombra::test {

const std::vector<DeliverableFacts>& Deliverables() {
  // A function-local static built on first use. Its order fixes the section order that
  // AllButtonsSettings writes.
  static const std::vector<DeliverableFacts> facts = {
      {"citelet32", "Citelet", "citelet", "MAPB", false, 1013,
       "Creates footnotes from selected text"},
      {"clipress32", "Clipress", "clipro", "TMBAP", false, 1013, "Prints selected area"},
      {"foldnook32", "Foldnook", "foldnook", "TMABP", true, 1006, "Marks a page for reference"},
      {"glintlist32", "Glintlist", "glintroll", "MAPB", true, 1018,
       "Shows annotation information"},
      {"hearthset32", "Hearthset", "hearthset", "MABP", true, 1013,
       "Marks a file as a Home Page"},
      {"hearthway32", "Hearthway", "hearthway", "MABP", false, 1013,
       "Returns to last Home Page encountered"},
      {"lassora32", "Lassora", "lassora", "TMBAP", false, 1002,
       "Selects text within a rectangle"},
      {"scribbet32", "Scribbet", "scribbet", "TMBAP", true, 1013, "Adds non-printing marks"},
      {"tabsmith32", "Tabsmith", "tabsmith", "MBAP", true, 1012,
       "Makes bookmarks from selected text"},
      {"threadly32", "Threadly", "threadly", "MBAP", true, 1013,
       "Makes links from selected text"},
      {"wirelamp32", "Wirelamp", "wirelamp", "MBAP", false, 1013, "Shows invisible links"},
  };
  return facts;
}

const DeliverableFacts& Facts(const std::string& file) {
  for (const DeliverableFacts& f : Deliverables()) {
    if (file == f.file) return f;
  }
  // An unknown file name throws instead of yielding some default entry.
  throw std::invalid_argument("no deliverable " + file);
}

std::string AllButtonsSettings(int value) {
  std::string text;
  for (const DeliverableFacts& f : Deliverables()) {
    // One section per deliverable, named after its product with " 1.2". For example, value 0
    // starts with "[Citelet 1.2]\nbutton=0\n".
    text += std::string("[") + f.product + " 1.2]\nbutton=" + std::to_string(value) + "\n";
  }
  return text;
}

int IndexOf(const std::vector<std::string>& list, const std::string& name) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == name) return static_cast<int>(i);
  }
  // Returns -1 when the name is absent and the first index when it repeats.
  return -1;
}

bool ToolRegistered(const std::string& word) {
  for (ToolRecord* tool : viewer::RegisteredTools()) {
    // Tools are matched by "VELK_" plus the word, so "lassora" matches "VELK_lassora".
    if (viewer::ToolName(tool) == "VELK_" + word) return true;
  }
  return false;
}

std::string SettingValue(const std::string& section, const std::string& key) {
  char buffer[1024];
  // The empty default makes a missing key read as "", unlike SectionValue's "<missing>". The
  // 1024-byte buffer limits how long a value can be.
  GetPrivateProfileString(section.c_str(), key.c_str(), "", buffer, sizeof buffer, "ombra12.ini");
  return buffer;
}

// The name must be known to FindOperation, because its result is dereferenced.
void FailNext(const char* operation) { viewer::InjectHostFailure(*viewer::FindOperation(operation), 1); }

void BoundFrameTest::SetUp() {
  ViewerTest::SetUp();
  // Clears state a previous test may have left before binding anew.
  frame::ResetLibraryStateForHandshake();
  for (int t = 0; t < kTableCount; ++t) {
    // Binds every table id from 0 up to kTableCount-1 to the viewer's procedure array for that
    // table.
    gBoundTables[t] = viewer::TableProcs(static_cast<TableId>(t)).data();
  }
  // Gives the frame a fresh extension id registered with the viewer.
  frame::Library().extensionId = viewer::NewTestExtension("frame test");
}

void BoundFrameTest::TearDown() {
  // Resets the frame before the viewer fixture tears down, the reverse of the order in SetUp.
  frame::ResetLibraryStateForHandshake();
  ViewerTest::TearDown();
}

}  // namespace ombra::test
