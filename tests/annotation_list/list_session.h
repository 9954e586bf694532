// A fixture for the list window's tests in the in-process viewer: glintlist32
// loaded (after settings the test may write first), documents written into
// the test's folder, session scripts run and their output cut into the parts
// a test looks at.
#pragma once

#include <string>

#include "tests/support/viewer_test.h"

namespace ombra::test {

class ListSessionTest : public ViewerTest {
 protected:
  // Loads glintlist32; `settings` (lines of its section) is written first.
  void LoadList(const std::string& settings = "");

  // A copy of the sample document, and a one-page document of `count`
  // squares, in the test's folder; answer their paths.
  std::string Sample();
  std::string Squares(int count);
  // A path in the test's folder.
  std::string PathOf(const std::string& name) const;

  // Runs the script; a script error fails the test. Answers what it printed.
  std::string Run(const std::string& script);
};

// The output of the last command of `out` whose line starts with `command`
// (up to the next command).
std::string OutputOf(const std::string& out, const std::string& command);

// The item data and selection of the list box as `dump window` prints them:
// "items 3 top 0 sel [1] data [0,1,131072]" without the top.
std::string ListState(const std::string& out);

// The annotation lines of the last `dump annotations`, each as
// "PAGE:INDEX SUBTYPE date=..." ("1:0 Text date=1997-03-05 14:07:09").
std::string Annotations(const std::string& out);

// How often `text` occurs in `out`.
int Count(const std::string& out, const std::string& text);

}  // namespace ombra::test
