// The fixture of the document tests: a fresh viewer whose tables the test
// calls as a plug-in does (ombra::PDModel::GetAnnot(...)), a temporary folder
// for PDF files made with the fixture builder, and a recorder of the
// document notifications.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/host/host_api.h"
#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"

namespace ombra::test {

class DocTest : public ViewerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A file name in the test's temporary folder.
  std::string PathOf(const std::string& name) const;
  // Writes a fixture into the folder; answers its path.
  std::string Write(const fixtures::DocSpec& spec, const std::string& name = "doc.pdf");
  // Writes and opens a fixture; answers the model document.
  Doc OpenSpec(const fixtures::DocSpec& spec, const std::string& name = "doc.pdf");
  // Saves the front document to `name` in the folder and opens that file
  // (after closing every document); answers the new model document.
  Doc SaveAndReopen(const std::string& name = "saved.pdf");

  template <class P>
  Callback Wrap(P* proc) {
    return Core::MakeCallback(extension_, reinterpret_cast<GenericProc>(proc));
  }
  // Registers the recorder for notifications 2, 36, 38, 39 and 41.
  void RecordNotifications();
  // What the session command `dump WHAT` prints, without the echo of the
  // command line; the command must succeed.
  static std::string Dump(const std::string& what);

  ExtensionId extension_ = 0;

 private:
  std::string folder_;
};

// What the recorder saw, one line per notification, e.g.
// "36 page 0 index 2 error 0", "41 key T error 0", "2 front doc.pdf".
std::vector<std::string>& Notified();

Atom A(const char* name);
FixedRect Rect(double left, double top, double right, double bottom);
Fixed F(double value);

// Runs a command-line tool; answers its exit status and output.
int RunTool(const std::string& command, std::string* output = nullptr);

// What readers find along the outline root's chain of a saved file: the
// titles from /First along /Next ("(loop)" where a /Next leads back into the
// chain), whether the root's /Last names the chain's last entry, and the
// root's /Count (-1 when it has none).
struct SavedChain {
  std::vector<std::string> titles;
  bool lastIsEnd = false;
  long long count = -1;
};
SavedChain ReadSavedChain(const std::string& path);

}  // namespace ombra::test
