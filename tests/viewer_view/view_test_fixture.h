// The fixture of the page view tests: a fresh viewer with the view fixture
// PDF (view_fixture_pdf.h) open as the front document, and helpers that
// play the part of a plug-in (callbacks of a test extension).
#pragma once

#include <string>

#include "tests/support/viewer_test.h"
#include "tests/viewer_view/view_fixture_pdf.h"
#include "viewer/core/atoms.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"

namespace ombra::test {

// A number of points as Fixed.
constexpr Fixed F(double v) { return static_cast<Fixed>(v * 65536.0); }

// The type procedure of a test's handler of Square annotations.
inline Atom SquareType(AnnotHandlerRecord*) { return viewer::AtomOf("Square"); }

class ViewTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    path_ = SettingsFolder() + "/view-fixture.pdf";
    WriteViewFixturePdf(path_);
    doc_ = viewer::OpenDocument(path_);
    model_ = viewer::ModelOf(doc_);
    view_ = viewer::impl::AcroView::GetPageView(doc_);
  }

  // A callback of the test's own extension for a procedure.
  template <class Proc>
  static Callback MakeCallback(Proc proc) {
    return viewer::NewCallback(kTestExtension, reinterpret_cast<GenericProc>(proc));
  }

  static constexpr ExtensionId kTestExtension = 0x7E57;

  std::string path_;
  ViewDoc doc_ = nullptr;
  Doc model_ = nullptr;
  PageView view_ = nullptr;
};

}  // namespace ombra::test
