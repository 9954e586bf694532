// End to end: an ombra-viewer session script picks, adds and removes words
// of a real manual page (the bzip2 manual that Debian ships) with lassora32.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/viewer_test.h"

namespace ombra::test {
namespace {

class ManualSessionTest : public ViewerTest {};

// The lines of `out` that start with `prefix` (after blanks), in order.
std::vector<std::string> LinesStartingWith(const std::string& out, const std::string& prefix) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < out.size()) {
    std::size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    std::string line = out.substr(start, end - start);
    line.erase(0, line.find_first_not_of(' '));
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

TEST_F(ManualSessionTest, DragSelectsAParagraphThenModifiersAddAndRemove) {
  const std::string manual = OMBRA_BZIP2_MANUAL;
  ASSERT_TRUE(std::filesystem::exists(manual)) << "no bzip2 manual at " << manual << " (bzip2-doc, installed by the setup)";
  ASSERT_EQ(LoadPlugIn("lassora32").status, viewer::PlugInStatus::kLoaded);

  // Page 2 of the manual: the PATENTS paragraph (two lines, words 281 to
  // 319, the last words of the page) lies between device y 350 and 367; the
  // line "by Julian Seward" (words 12 to 14) at y 105 to 114; "However, I do
  // not have the resources to" (words 297 to 304) ends the paragraph's first
  // line, from x 411.
  const SessionRun run = RunSession(
      "open \"" + manual + "\"\n"
      "menu Extensions/Ombra/Lassora\n"
      "page 2\n"
      "drag 70 346 545 370\n"
      "dump selection\n"
      "modifiers 1\n"
      "drag 70 102 145 116\n"
      "dump selection\n"
      "modifiers 2\n"
      "drag 409 348 542 358\n"
      "dump selection\n");
  ASSERT_EQ(run.status, 0) << run.err << run.out;

  EXPECT_EQ(LinesStartingWith(run.out, "page:"),
            (std::vector<std::string>{"page: 2", "page: 2", "page: 2"}));
  EXPECT_EQ(LinesStartingWith(run.out, "ranges:"),
            (std::vector<std::string>{"ranges: [281,320)", "ranges: [12,15) [281,320)",
                                      "ranges: [12,15) [281,297) [305,320)"}));
  const auto words = LinesStartingWith(run.out, "words:");
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].rfind("words: PATENTS: To the best of my knowledge, bzip2", 0), 0u) << words[0];
  EXPECT_NE(words[0].find("guarantee of the above statement."), std::string::npos) << words[0];
  EXPECT_EQ(words[1].rfind("words: by Julian Seward | PATENTS:", 0), 0u) << words[1];
  EXPECT_NE(words[2].find("algorithms. | carry out a patent search."), std::string::npos)
      << words[2];
}

}  // namespace
}  // namespace ombra::test
