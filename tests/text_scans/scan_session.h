// Runs a text command of threadly32 or tabsmith32 on a small fixture page in
// the viewer, as a session script does, and reads back what it made: the
// links of page 1 as the words they cover, and the outline as `dump
// outline` prints it.
#pragma once

#include <string>
#include <vector>

#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"

namespace ombra::test {

// A line of a fixture page: its baseline starts at (x, y), in points.
fixtures::TextLine Line(const std::string& text, double y, double x = 72,
                        const std::string& font = "Times-Roman", double size = 12);

// A document of `pages` pages whose first page holds `lines`.
std::string WriteLinesPdf(const std::string& folder, const std::vector<fixtures::TextLine>& lines,
                          int pages);

// The session's output lines (indentation kept) from the line that starts
// with `from` (after blanks) to the line before the next command echo
// ("> ...").
std::vector<std::string> OutputBlock(const std::string& out, const std::string& from);

// The links that `dump annotations` lists on page 1, as the words of `dump
// words 1` whose box centre lies inside each link's rectangle, joined by
// blanks, and where it leads: "12 Introduction -> page 12".
std::vector<std::string> LinksAsWords(const std::string& out);

}  // namespace ombra::test
