// What the frame's tests know about the eleven deliverables (their names,
// titles and ids written out again, independent of the plug-ins' own descriptors), and
// small lookups into the viewer.
#pragma once

#include <string>
#include <vector>

#include "frame/host/host_api.h"
#include "tests/support/viewer_test.h"

namespace ombra::test {

struct DeliverableFacts {
  const char* file;           // "glintlist32"
  const char* product;        // "Glintlist"
  const char* word;           // "glintroll"
  const char* order;          // registration order, e.g. "MAPB"
  bool productCheck;          // needs "Product" "Exchange"
  int prefsCheckBox;          // "Show button in toolbar"
  const char* helpText;
};

// The eleven, in file-name (load) order.
const std::vector<DeliverableFacts>& Deliverables();
const DeliverableFacts& Facts(const std::string& file);

// A settings file in which every section has `button` = value.
std::string AllButtonsSettings(int value);

// The index of a name in a list, or -1.
int IndexOf(const std::vector<std::string>& list, const std::string& name);

// Whether a tool named "VELK_" + word is registered.
bool ToolRegistered(const std::string& word);

// One value of the settings file as the profile functions read it ("" when
// missing).
std::string SettingValue(const std::string& section, const std::string& key);

// Makes the next call of the named host operation fail.
void FailNext(const char* operation);

// The frame compiled into the test program, bound to the viewer's tables as
// a plug-in's handshake binds it, with an extension of its own.
class BoundFrameTest : public ViewerTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace ombra::test
