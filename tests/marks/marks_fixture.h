// The fixture of the ink mark and corner fold tests: a fresh viewer with one
// of the two real plug-ins loaded, a document open as the front document,
// and helpers that read back what the plug-ins left in it and drew.
#pragma once

#include <string>
#include <vector>

#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"
#include "viewer/view/input.h"

namespace ombra::test {

// What a test holds the plug-in to give back after a gesture (the host
// block of an "Annotation" selection, which the host keeps with the
// selection, is not counted).
struct Resources {
  int gdiObjects = 0;
  int dcs = 0;
  std::size_t ports = 0;
  HostBalance host;
  friend bool operator==(const Resources&, const Resources&) = default;
};
std::ostream& operator<<(std::ostream& out, const Resources& r);

class MarksTest : public ViewerTest {
 protected:
  // Loads `plugIn`, opens `spec` (the sample document when none is given)
  // and makes the plug-in's tool active through its command item
  // ("Extensions/Ombra/<title>").
  void Start(const std::string& plugIn, const std::string& commandTitle,
             const fixtures::DocSpec& spec = fixtures::SampleDocument());

  // Runs session lines; fails the test on a script error. Answers the output.
  std::string Run(const std::string& script);

  // A gesture through the viewer with a modifier value held.
  viewer::PressResult Press(const std::vector<viewer::DevicePoint>& path, Int32 modifiers = 0);

  // The annotation at an index of a 1-based page, its rectangle as
  // "left,top,right,bottom" and the numbers of a key's array (a non-number
  // element is NaN).
  Annot AnnotAt(int page, int index) const;
  std::string RectOf(int page, int index) const;
  std::vector<double> ArrayOf(int page, int index, const char* key) const;
  int AnnotCount(int page) const;

  // What the page view drew since the last call, as `dump drawing` prints
  // it (the viewer's fills and redraws and the GDI drawing on its window, in
  // the order drawn); empty when nothing was drawn.
  std::vector<std::string> Drawing();

  // "none", or "Annotation page P index I".
  std::string Selection() const;

  Resources Held() const;

  std::string docPath_;
  ViewDoc doc_ = nullptr;
  PageView view_ = nullptr;
};

// The lines of `out` that start with `prefix`.
std::vector<std::string> LinesStartingWith(const std::string& out, const std::string& prefix);

}  // namespace ombra::test
