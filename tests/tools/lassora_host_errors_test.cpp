// A host error in the middle of a drag of lassora32's rectangle tool leaves
// nothing behind: the text selections the tool made and the host never
// took, the word finder and its word list, the word flags and the ranges
// are all given back, and the current selection is as it was. The next drag
// works as if nothing had failed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"

namespace ombra::test {
namespace {

struct FailingDrag {
  const char* name;
  int modifiers;          // 0 replaces, 1 adds, 2 removes
  const char* operation;  // failing at the given call: "Table.Operation=N"
};

constexpr FailingDrag kCases[] = {
    {"replace: the host takes the selection", 0, "AcroView.SetSelection=1"},
    {"replace: the modifier keys", 0, "AcroView.GetModifierKeys=2"},
    {"add: the word finder", 1, "PDModel.NewWordFinder=1"},
    {"add: the word list", 1, "PDModel.AcquireWordList=1"},
    {"add: the flags block", 1, "AcroSupport.AllocMemory=1"},
    {"add: a range of the current selection", 1, "PDModel.GetTextSelectionRange=1"},
    {"add: the combined selection", 1, "PDModel.NewTextSelection=1"},
    {"add: the host takes the combined selection", 1, "AcroView.SetSelection=1"},
    {"remove: a range of the rectangle", 2, "PDModel.GetTextSelectionRange=2"},
};

class LassoraHostErrorsTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    ASSERT_EQ(LoadPlugIn("lassora32").status, viewer::PlugInStatus::kLoaded);
    sample_ = SettingsFolder() + "/sample.pdf";
    fixtures::WritePdf(fixtures::SampleDocument(), sample_);
  }

  std::string sample_;
};

// The output of the n-th (0-based) run of `command` in a session's output:
// the lines after its echo up to the next echo.
std::string OutputOf(const std::string& out, const std::string& command, int n) {
  std::size_t at = 0;
  for (int k = 0; k <= n; ++k) {
    at = out.find("> " + command + "\n", at);
    if (at == std::string::npos) return {};
    at += command.size() + 3;
  }
  std::string output = out.substr(at, out.find("\n> ", at) - at);
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

TEST_F(LassoraHostErrorsTest, AFailedDragGivesBackWhatItMadeAndKeepsTheSelection) {
  for (const FailingDrag& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const SessionRun run = RunSession("open \"" + sample_ + "\"\nmenu Extensions/Ombra/Lassora\npage 1\n"
                                      "drag 70 245 410 288\ndump held\ndump selection\n" +
                                      "modifiers " + std::to_string(c.modifiers) + "\nhost fail " + c.operation +
                                      "\ndrag 70 100 135 116\nmodifiers 0\ndump held\ndump selection\n"
                                      "drag 70 100 135 116\ndump held\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ShownLines().size(), 1u) << "one failure, then the tool works: "
                                       << testing::PrintToString(ShownLines());
    const std::string held = OutputOf(run.out, "dump held", 0);
    EXPECT_NE(held, "");
    EXPECT_EQ(OutputOf(run.out, "dump held", 1), held) << "nothing left held";
    EXPECT_EQ(OutputOf(run.out, "dump held", 2), held) << "nothing left held";
    EXPECT_EQ(OutputOf(run.out, "dump selection", 1), OutputOf(run.out, "dump selection", 0))
        << "the selection as it was";
  }
}

}  // namespace
}  // namespace ombra::test
