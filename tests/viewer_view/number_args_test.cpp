// Numeric arguments of session commands: read whole and range-checked by
// the one reader; anything else is a script error with the line number, and
// nothing happens (no wrapped page, no cut value).
#include <gtest/gtest.h>

#include <string>

#include "tests/viewer_view/view_test_fixture.h"
#include "viewer/core/host_error.h"
#include "viewer/view/page_text.h"
#include "viewer/view/page_views.h"

namespace ombra::test {
namespace {

class NumberArgsTest : public ViewTest {};

TEST_F(NumberArgsTest, OutOfRangeOrNotANumberIsAScriptErrorAndChangesNothing) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Each line runs as the session's second line, after a comment, so every error must carry
  // "test.session:2: ". The values sit just past the edges of each range. For example, 4294967298
  // is 2^32 + 2, so a reader that kept only the low 32 bits would turn it into page 2 and accept
  // it. 2147483648 is one past Int32's highest value, and 1e400 overflows a double, so it counts
  // as "not a number" rather than "out of range".
  const Case cases[] = {
      {"page 4294967298", "page: \"4294967298\" is out of range (1 to 2147483647)"},
      {"page 2147483648", "page: \"2147483648\" is out of range (1 to 2147483647)"},
      {"page -2147483648", "page: \"-2147483648\" is out of range (1 to 2147483647)"},
      {"page 0", "page: \"0\" is out of range (1 to 2147483647)"},
      {"page 2x", "page: \"2x\" is not a whole number"},
      {"dump words 4294967297", "page: \"4294967297\" is out of range (1 to 2147483647)"},
      {"dump words 2147483648", "page: \"2147483648\" is out of range (1 to 2147483647)"},
      {"select-text 4294967297 0 0 1 1", "\"4294967297\" is out of range (1 to 2147483647)"},
      {"select-text 2147483648 0 0 1 1", "\"2147483648\" is out of range (1 to 2147483647)"},
      {"select-text 1 nan 0 1 1", "left: \"nan\" is not a number"},
      {"select-text 1 1e400 0 1 1", "left: \"1e400\" is not a number"},
      {"select-text 1 40000 0 1 1", "left: \"40000\" is out of range"},
      {"zoom inf", "zoom: \"inf\" is not a number"},
      {"click 40000 1", "\"40000\" is out of range (-32768 to 32767)"},
      {"modifiers 4294967296", "modifiers: \"4294967296\" is out of range (-2147483648 to 2147483647)"},
      {"alert-answer 4", "alert-answer: \"4\" is out of range (1 to 3)"},
      {"messagebox-answer 8", "messagebox-answer: \"8\" is out of range (1 to 7)"},
      {"host toolbar-room 4294967297", "\"4294967297\" is out of range (0 to 1000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The leading comment line shows that the line number counts comment lines too.
    const SessionRun run = RunSession(std::string("# a comment first\n") + c.line + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("test.session:2: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    // No dump or selection output shows the command was refused before it did anything.
    EXPECT_EQ(run.out.find("words of page"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("select-text:"), std::string::npos) << run.out;
    // The view starts on the first page, stored as 0, so any turn to another page would change
    // this.
    EXPECT_EQ(viewer::PageViewFor(doc_).pageNumber, 0);
  }
}

TEST_F(NumberArgsTest, NumbersInRangeStillWork) {
  // "0x2" is read as hex for page 2, so prefixes are allowed and only trailing junk, as in "2x",
  // is refused. Negative values pass where the range allows them, as with modifiers -1.
  const SessionRun run = RunSession("page 0x2\ndump words 2\nalert-answer 3\nmodifiers -1\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // The view keeps pages counted from zero, so session page 2 becomes 1.
  EXPECT_EQ(viewer::PageViewFor(doc_).pageNumber, 1);
  EXPECT_NE(run.out.find("words of page 2: "), std::string::npos) << run.out;
}

// What a plug-in may pass: page numbers at the ends of Int32 are refused with
// the page named as a person counts it, without overflowing on the way.
TEST_F(NumberArgsTest, PageNumbersAtTheEndsOfInt32AreRefused) {
  struct Case {
    const char* name;
    Int32 page;
    const char* named;
  };
  // The message names the page counted from one, that is index + 1. For INT32_MAX that is
  // 2147483648, which does not fit in Int32, so it must be worked out in a wider type. INT32_MIN +
  // 1 gives -2147483647.
  const Case cases[] = {
      {"highest", INT32_MAX, "page 2147483648 is not in the document"},
      {"lowest", INT32_MIN, "page -2147483647 is not in the document"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the page turn and the word reader must refuse the same numbers with the same wording.
    for (int path = 0; path < 2; ++path) {
      try {
        if (path == 0) viewer::TurnToPage(viewer::PageViewFor(doc_), c.page);
        if (path == 1) viewer::PageWords(model_, c.page);
        // This is reached only when the call on this path did not throw.
        ADD_FAILURE() << "no error on path " << path;
      } catch (const viewer::HostError& e) {
        EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace ombra::test
